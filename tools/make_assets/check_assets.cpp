// Checks the files that make_assets wrote: the formats and sizes the program
// relies on, and the levels that make the sounds usable (audible, not
// clipped, no click at either end).

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

int failures = 0;

void fail(const QString& file, const QString& what)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(what));
    ++failures;
}

std::uint32_t le32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return u[0] | (u[1] << 8) | (u[2] << 16) | (static_cast<std::uint32_t>(u[3]) << 24);
}
std::uint16_t le16(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint16_t>(u[0] | (u[1] << 8));
}

struct ExpectedSound {
    const char* name;
    double min_seconds;
    double max_seconds;
};

void check_sound(const QDir& dir, const ExpectedSound& want)
{
    QFile f(dir.filePath(want.name));
    if (!f.open(QIODevice::ReadOnly))
        return fail(want.name, "missing");
    const QByteArray bytes = f.readAll();
    const char* d = bytes.constData();
    if (bytes.size() < 44 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0)
        return fail(want.name, "not a RIFF WAVE file");
    if (le32(d + 4) != static_cast<std::uint32_t>(bytes.size() - 8))
        fail(want.name, "RIFF size does not match the file");

    // Walk the chunks rather than assume the canonical layout.
    bool have_fmt = false;
    std::vector<std::int16_t> samples;
    for (qsizetype pos = 12; pos + 8 <= bytes.size();) {
        const std::uint32_t size = le32(d + pos + 4);
        const char* body = d + pos + 8;
        if (pos + 8 + static_cast<qsizetype>(size) > bytes.size())
            return fail(want.name, "chunk runs past the end");
        if (std::memcmp(d + pos, "fmt ", 4) == 0 && size >= 16) {
            have_fmt = true;
            if (le16(body) != 1 || le16(body + 2) != 1 || le32(body + 4) != 22050 || le16(body + 14) != 16)
                return fail(want.name, "not 16-bit mono PCM at 22050 Hz");
            if (le32(body + 8) != 44100 || le16(body + 12) != 2)
                fail(want.name, "byte rate or block align wrong");
        } else if (std::memcmp(d + pos, "data", 4) == 0) {
            samples.resize(size / 2);
            for (std::uint32_t i = 0; i < size / 2; ++i)
                samples[i] = static_cast<std::int16_t>(le16(body + 2 * i));
        }
        pos += 8 + size + (size & 1);
    }
    if (!have_fmt || samples.empty())
        return fail(want.name, "fmt or data chunk missing");

    const double seconds = static_cast<double>(samples.size()) / 22050.0;
    if (seconds < want.min_seconds || seconds > want.max_seconds)
        fail(want.name, QString("lasts %1 s, expected %2 to %3 s")
                            .arg(seconds)
                            .arg(want.min_seconds)
                            .arg(want.max_seconds));

    int peak = 0;
    double sum_sq = 0;
    int at_limit = 0;
    for (std::int16_t s : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        sum_sq += static_cast<double>(s) * s;
        if (s >= 32767 || s <= -32767)
            ++at_limit;
    }
    const double peak_db = 20.0 * std::log10(std::max(peak, 1) / 32767.0);
    const double rms_db = 10.0 * std::log10(std::max(sum_sq / static_cast<double>(samples.size()), 1.0) / (32767.0 * 32767.0));
    if (peak_db < -4.0 || peak_db > -2.0)
        fail(want.name, QString("peak %1 dBFS, expected about -3").arg(peak_db, 0, 'f', 2));
    if (at_limit > 0)
        fail(want.name, "clipped");
    if (rms_db < -36.0)
        fail(want.name, QString("nearly silent: RMS %1 dBFS").arg(rms_db, 0, 'f', 1));

    // A faded end starts and stops at (almost) zero.
    const std::size_t edge = 4;
    for (std::size_t i = 0; i < edge; ++i) {
        if (std::abs(samples[i]) > 300 || std::abs(samples[samples.size() - 1 - i]) > 300) {
            fail(want.name, "starts or ends abruptly (click)");
            break;
        }
    }
}

struct ExpectedPicture {
    const char* name;
    int width;
    int height;
    bool transparent_corners; // icons: drawn on a clear background
    bool with_2x;
};

void check_picture_file(const QDir& dir, const QString& name, int width, int height, bool transparent_corners)
{
    QImage img;
    if (!img.load(dir.filePath(name), "PNG"))
        return fail(name, "missing or not a PNG");
    if (img.width() != width || img.height() != height)
        return fail(name, QString("is %1x%2, expected %3x%4")
                              .arg(img.width())
                              .arg(img.height())
                              .arg(width)
                              .arg(height));
    img = img.convertToFormat(QImage::Format_ARGB32);
    if (transparent_corners && qAlpha(img.pixel(0, 0)) != 0)
        fail(name, "corner is not transparent");

    // A picture that came out blank or nearly so has only a handful of colours.
    std::vector<QRgb> seen;
    for (int y = 0; y < img.height() && seen.size() < 40; y += 1)
        for (int x = 0; x < img.width() && seen.size() < 40; x += 1)
            if (std::find(seen.begin(), seen.end(), img.pixel(x, y)) == seen.end())
                seen.push_back(img.pixel(x, y));
    const std::size_t wanted = name.startsWith("bar") ? 8 : 30;
    if (seen.size() < wanted)
        fail(name, QString("looks blank (%1 colours)").arg(seen.size()));
}

void check_picture(const QDir& dir, const ExpectedPicture& want)
{
    const QString base = QString(want.name);
    check_picture_file(dir, base + ".png", want.width, want.height, want.transparent_corners);
    if (want.with_2x)
        check_picture_file(dir, base + "@2x.png", 2 * want.width, 2 * want.height, want.transparent_corners);
}

// The main window draws white text and grey windows over the background, so
// it must stay a dark green.
void check_background(const QDir& dir)
{
    QImage img(dir.filePath("background.png"));
    if (img.isNull())
        return;
    double r = 0, g = 0, b = 0;
    int brightest = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
            brightest = std::max(brightest, qGray(p));
        }
    const double n = static_cast<double>(img.width()) * img.height();
    r /= n;
    g /= n;
    b /= n;
    if (std::abs(r - 0) > 12 || std::abs(g - 64) > 12 || std::abs(b - 0) > 12)
        fail("background.png", QString("average colour %1,%2,%3 is not close to 0,64,0").arg(r).arg(g).arg(b));
    if (brightest > 80)
        fail("background.png", "too bright for white text");
}

// The bar is stretched sideways, so every column must be the same, and it
// reads as raised only when the top is lighter than the bottom.
void check_bar(const QDir& dir)
{
    QImage img(dir.filePath("bar.png"));
    if (img.isNull())
        return;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 1; x < img.width(); ++x)
            if (img.pixel(x, y) != img.pixel(0, y))
                return fail("bar.png", "columns differ");
    if (qGray(img.pixel(0, 0)) <= qGray(img.pixel(0, img.height() - 1)) + 40)
        fail("bar.png", "no highlight above a shadow");
    if (std::abs(qGray(img.pixel(0, img.height() / 2)) - 0xef) > 16)
        fail("bar.png", "middle is not window grey");
}

// The host maps are small sixteen-colour pictures on the window's grey, in
// the colours of their flags.
void check_host_map(const QDir& dir, const QString& name)
{
    QImage img;
    if (!img.load(dir.filePath(name), "PNG"))
        return fail(name, "missing or not a PNG");
    if (img.width() != 32 || img.height() != 32)
        return fail(name, QString("is %1x%2, expected 32x32").arg(img.width()).arg(img.height()));
    img = img.convertToFormat(QImage::Format_RGB32);
    std::vector<QRgb> seen;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (std::find(seen.begin(), seen.end(), img.pixel(x, y)) == seen.end())
                seen.push_back(img.pixel(x, y));
    if (seen.size() > 16)
        fail(name, QString("has %1 colours, more than 16").arg(seen.size()));
    const QRgb flag_colours[] = {qRgb(0xff, 0, 0), qRgb(0xff, 0xff, 0xff), qRgb(0, 0, 0x80)};
    for (QRgb c : flag_colours)
        if (std::find(seen.begin(), seen.end(), c) == seen.end())
            fail(name, QString("lacks the flag colour %1").arg(c & 0xffffff, 6, 16, QChar('0')));
    if (img.pixel(0, 31) != qRgb(0xc0, 0xc0, 0xc0))
        fail(name, "corner is not window grey");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ASSET_DIRECTORY\n", argc > 0 ? argv[0] : "check_assets");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));

    const ExpectedSound sounds[] = {
        {"teeshot.wav", 1.0, 1.5},
        {"putt.wav", 1.5, 2.0},
        {"crowd.wav", 2.5, 3.5},
    };
    for (const ExpectedSound& s : sounds)
        check_sound(dir, s);

    const ExpectedPicture pictures[] = {
        {"new_course", 48, 48, true, true},   {"open_course", 48, 48, true, true},
        {"edit_specs", 48, 48, true, true},   {"new_hdcp", 48, 48, true, true},
        {"open_hdcp", 48, 48, true, true},    {"slope_index", 48, 48, true, true},
        {"view_stats", 48, 48, true, true},   {"new_score", 48, 48, true, true},
        {"question", 24, 24, true, true},     {"check_button", 32, 32, true, true},
        {"tarnwick", 64, 64, true, false},    {"tarnwick-256", 256, 256, true, false},
        {"background", 800, 600, false, false}, {"bar", 64, 57, false, false},
        {"golfer", 144, 192, false, false},
        {"general_stats", 152, 344, false, false},
    };
    for (const ExpectedPicture& p : pictures)
        check_picture(dir, p);
    check_background(dir);
    check_bar(dir);
    check_host_map(dir, "host_gb.png");
    check_host_map(dir, "host_us.png");

    if (failures == 0)
        std::printf("all assets in %s look right\n", argv[1]);
    return failures == 0 ? 0 : 1;
}
