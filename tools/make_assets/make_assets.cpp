// Writes Tarnwick's sounds and pictures into the folder given on the command
// line. Everything is computed here, so the build needs no binary assets and
// the output is the same on every run (fixed seeds, no fonts, no clock).

#include <QColor>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>

#include <algorithm>
#include <initializer_list>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Sound synthesis
// ---------------------------------------------------------------------------

constexpr int kSampleRate = 22050;
constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

using Signal = std::vector<double>;

// xorshift64*: tiny, and unlike the standard distributions its output does not
// depend on the library, so the sounds and textures never change by accident.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}

    double uniform() // [0, 1)
    {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        const std::uint64_t x = state_ * 0x2545F4914F6CDD1Dull;
        return static_cast<double>(x >> 11) * (1.0 / 9007199254740992.0);
    }
    double bipolar() { return 2.0 * uniform() - 1.0; }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint64_t state_;
};

// Second-order filter sections after the well-known "audio EQ cookbook" forms.
class Biquad {
public:
    static Biquad low_pass(double freq, double q) { return make(Kind::Low, freq, q); }
    static Biquad high_pass(double freq, double q) { return make(Kind::High, freq, q); }
    static Biquad band_pass(double freq, double q) { return make(Kind::Band, freq, q); }

    // Retune without clearing the state, for sweeps.
    void set_band_pass(double freq, double q) { *this = with_state(make(Kind::Band, freq, q)); }

    double process(double x)
    {
        const double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    enum class Kind { Low, High, Band };

    static Biquad make(Kind kind, double freq, double q)
    {
        const double w = kTwoPi * std::clamp(freq, 10.0, 0.45 * kSampleRate) / kSampleRate;
        const double cw = std::cos(w);
        const double alpha = std::sin(w) / (2.0 * q);
        double b0 = 0, b1 = 0, b2 = 0;
        switch (kind) {
        case Kind::Low:
            b0 = (1 - cw) / 2;
            b1 = 1 - cw;
            b2 = (1 - cw) / 2;
            break;
        case Kind::High:
            b0 = (1 + cw) / 2;
            b1 = -(1 + cw);
            b2 = (1 + cw) / 2;
            break;
        case Kind::Band: // constant 0 dB peak gain
            b0 = alpha;
            b1 = 0;
            b2 = -alpha;
            break;
        }
        const double a0 = 1 + alpha;
        Biquad f;
        f.b0_ = b0 / a0;
        f.b1_ = b1 / a0;
        f.b2_ = b2 / a0;
        f.a1_ = -2 * cw / a0;
        f.a2_ = (1 - alpha) / a0;
        return f;
    }

    Biquad with_state(Biquad f) const
    {
        f.z1_ = z1_;
        f.z2_ = z2_;
        return f;
    }

    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

Signal silence(double seconds)
{
    return Signal(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.0);
}

int to_index(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

double smoothstep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// A struck resonance: a sine that starts at full level and dies away.
void add_ring(Signal& out, double start, double freq, double tau, double amp, double phase = 0.0)
{
    const int first = std::max(0, to_index(start));
    const int count = static_cast<int>(out.size());
    const double span = tau * 8;
    const int last = std::min(count, first + static_cast<int>(span * kSampleRate));
    const double attack = 0.0006 * kSampleRate; // avoids a step at the onset
    for (int i = first; i < last; ++i) {
        const double n = i - first;
        const double t = n / kSampleRate;
        const double env = std::min(1.0, n / attack) * std::exp(-t / tau) * (1.0 - smoothstep(0.6 * span, span, t));
        out[i] += amp * env * std::sin(kTwoPi * freq * t + phase);
    }
}

// A burst of filtered noise with a sharp attack and exponential decay.
void add_noise_burst(Signal& out, Rng& rng, double start, Biquad filter, double attack, double tau,
                     double amp)
{
    const int first = std::max(0, to_index(start));
    const int count = static_cast<int>(out.size());
    const double span = (attack + tau * 8) * kSampleRate;
    const int last = std::min(count, first + static_cast<int>(span));
    const double attack_n = std::max(1.0, attack * kSampleRate);
    for (int i = first; i < last; ++i) {
        const double n = i - first;
        const double env = (n < attack_n ? n / attack_n : std::exp(-(n - attack_n) / (tau * kSampleRate))) *
                           (1.0 - smoothstep(0.6 * span, span, n));
        out[i] += amp * env * filter.process(rng.bipolar());
    }
}

// Scales to the wanted peak, removes any offset, and fades both ends so the
// player starts and stops without a click.
void finish(Signal& s, double peak_dbfs = -3.0, double fade_seconds = 0.006)
{
    Biquad dc = Biquad::high_pass(25.0, 0.707);
    for (double& x : s)
        x = dc.process(x);

    const int fade = std::min(static_cast<int>(s.size()) / 2, to_index(fade_seconds));
    for (int i = 0; i < fade; ++i) {
        const double g = 0.5 - 0.5 * std::cos(kPi * i / fade);
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }

    double peak = 0.0;
    for (double x : s)
        peak = std::max(peak, std::abs(x));
    if (peak > 0.0) {
        const double gain = std::pow(10.0, peak_dbfs / 20.0) / peak;
        for (double& x : s)
            x *= gain;
    }
}

bool write_wav(const QString& path, const Signal& s)
{
    std::ofstream f(path.toStdString(), std::ios::binary);
    if (!f)
        return false;
    auto put16 = [&f](std::uint16_t v) {
        const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
        f.write(b, 2);
    };
    auto put32 = [&f](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            f.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const std::uint32_t data_bytes = static_cast<std::uint32_t>(s.size() * 2);
    f.write("RIFF", 4);
    put32(36 + data_bytes);
    f.write("WAVEfmt ", 8);
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(kSampleRate);
    put32(kSampleRate * 2);
    put16(2);
    put16(16);
    f.write("data", 4);
    put32(data_bytes);
    for (double x : s) {
        const long v = std::lround(std::clamp(x, -1.0, 1.0) * 32767.0);
        put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return static_cast<bool>(f);
}

// Driver off the tee: a bright crack with a low thump, then the ball's
// whoosh fading as it flies away.
Signal tee_shot()
{
    Rng rng(0x7ee5a07);
    Signal s = silence(1.3);
    const double hit = 0.012;

    add_noise_burst(s, rng, hit, Biquad::high_pass(1800, 0.8), 0.0003, 0.0035, 1.0);
    add_noise_burst(s, rng, hit, Biquad::band_pass(900, 1.2), 0.0004, 0.009, 0.45);
    // The hollow head rings briefly; a few partials give the metallic "tink".
    add_ring(s, hit, 3150, 0.016, 0.20, 0.3);
    add_ring(s, hit, 4720, 0.010, 0.14, 1.1);
    add_ring(s, hit, 6380, 0.006, 0.09, 2.0);

    // Thump: a low sine whose pitch drops quickly, like a kick drum.
    {
        const int first = to_index(hit);
        double phase = 0.0;
        for (int i = first; i < static_cast<int>(s.size()); ++i) {
            const double t = static_cast<double>(i - first) / kSampleRate;
            if (t > 0.35)
                break;
            const double freq = 62.0 + 120.0 * std::exp(-t / 0.014);
            phase += kTwoPi * freq / kSampleRate;
            const double env = std::min(1.0, t / 0.0015) * std::exp(-t / 0.05);
            s[i] += 0.7 * env * std::sin(phase);
        }
    }

    // Whoosh: noise through a band-pass swept downwards as the ball recedes.
    {
        // Two band-pass stages in a row give a clear band that can be heard
        // sliding down, rather than a plain hiss.
        Biquad band = Biquad::band_pass(2600, 1.8);
        Biquad band2 = Biquad::band_pass(2600, 1.8);
        const double start = hit + 0.02;
        const int first = to_index(start);
        const double total = static_cast<double>(s.size()) / kSampleRate;
        for (int i = first; i < static_cast<int>(s.size()); ++i) {
            const double t = static_cast<double>(i) / kSampleRate - start;
            if ((i - first) % 32 == 0) {
                const double centre = 480.0 + 2300.0 * std::exp(-t / 0.32);
                band.set_band_pass(centre, 1.8);
                band2.set_band_pass(centre, 1.8);
            }
            const double env = smoothstep(0.0, 0.07, t) * std::exp(-t / 0.33) *
                               (1.0 - smoothstep(total - start - 0.25, total - start, t));
            // A slow wobble keeps the tail from sounding like a steady hiss.
            const double wobble = 1.0 + 0.18 * std::sin(kTwoPi * 7.0 * t + 0.7);
            s[i] += 0.8 * env * wobble * band2.process(band.process(rng.bipolar()));
        }
    }

    finish(s);
    return s;
}

// Putt: a soft tap, the ball rolling on the green, then the hollow clunk in
// the cup and a short rattle as it settles.
Signal putt()
{
    Rng rng(0x9077);
    Signal s = silence(1.6);
    const double tap = 0.03;
    const double drop = 1.02;

    add_ring(s, tap, 1240, 0.011, 0.48, 0.2);
    add_ring(s, tap, 2080, 0.006, 0.26, 1.4);
    add_ring(s, tap, 420, 0.014, 0.34, 0.0);
    add_noise_burst(s, rng, tap, Biquad::low_pass(3200, 0.707), 0.0004, 0.002, 0.5);

    // Roll: low rumble whose bumps slow down as the ball loses speed.
    {
        Biquad low = Biquad::band_pass(260, 1.1);
        Biquad mid = Biquad::band_pass(850, 2.5);
        Biquad dull = Biquad::low_pass(1400, 0.707); // grass, not a hard floor
        const double start = tap + 0.01;
        const double end = drop - 0.01;
        double phase = 0.0;
        for (int i = to_index(start); i < to_index(end); ++i) {
            const double t = static_cast<double>(i) / kSampleRate - start;
            const double u = t / (end - start);
            const double bump_rate = 15.0 - 8.0 * u;
            phase += kTwoPi * bump_rate / kSampleRate;
            const double env = smoothstep(0.0, 0.05, t) * (0.55 + 0.45 * (1.0 - u)) *
                               (1.0 - smoothstep(0.93, 1.0, u));
            const double bumps = 1.0 + 0.4 * std::sin(phase);
            const double x = dull.process(rng.bipolar());
            s[i] += env * bumps * (0.40 * low.process(x) + 0.10 * mid.process(x));
        }
    }

    // The cup: a few low hollow partials and a dull thud.
    add_ring(s, drop, 215, 0.070, 0.55, 0.0);
    add_ring(s, drop, 530, 0.050, 0.40, 0.9);
    add_ring(s, drop, 905, 0.032, 0.26, 1.7);
    add_ring(s, drop, 1480, 0.018, 0.16, 2.4);
    add_noise_burst(s, rng, drop, Biquad::low_pass(900, 0.707), 0.0005, 0.010, 0.6);

    // Rattle: bounces come faster and softer, higher in pitch (ball on the rim
    // and liner rather than the bottom).
    const std::array<double, 6> gaps = {0.082, 0.060, 0.044, 0.032, 0.024, 0.018};
    double t = drop;
    double amp = 0.42;
    for (std::size_t k = 0; k < gaps.size(); ++k) {
        t += gaps[k];
        const double detune = 1.0 + 0.04 * rng.bipolar();
        add_ring(s, t, 540 * detune, 0.020, amp * 0.45, rng.range(0, kTwoPi));
        add_ring(s, t, 1960 * detune, 0.010, amp * 0.40, rng.range(0, kTwoPi));
        add_ring(s, t, 2870 * detune, 0.006, amp * 0.25, rng.range(0, kTwoPi));
        add_noise_burst(s, rng, t, Biquad::band_pass(2400, 1.5), 0.0003, 0.003, amp * 0.5);
        amp *= 0.66;
    }

    finish(s);
    return s;
}

// Crowd: a cheer of many voices over many hands clapping, rising quickly and
// dying away.
Signal crowd()
{
    Rng rng(0xc40fd);
    const double length = 3.0;
    Signal s = silence(length);
    const int count = static_cast<int>(s.size());

    // Hubbub: broad filtered noise, its loudness wandering like many mouths.
    {
        Biquad low = Biquad::band_pass(520, 1.3);
        Biquad high = Biquad::band_pass(1500, 1.6);
        Biquad wander = Biquad::low_pass(6.0, 0.707);
        for (int i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            const double env = smoothstep(0.0, 0.35, t) * (1.0 - smoothstep(1.3, 2.8, t));
            const double mod = 1.0 + 6.0 * wander.process(rng.bipolar());
            const double x = rng.bipolar();
            s[i] += 0.55 * env * std::max(0.2, mod) * (low.process(x) + 0.7 * high.process(x));
        }
    }

    // Voices: buzzy tones through two vowel formants, each gliding up at the
    // start of its shout.
    for (int v = 0; v < 26; ++v) {
        const double base = rng.range(150, 330);
        const double onset = rng.range(0.0, 0.45);
        const double stop = rng.range(1.2, 2.4);
        const double level = rng.range(0.02, 0.05);
        Biquad f1 = Biquad::band_pass(rng.range(560, 820), 4.0);
        Biquad f2 = Biquad::band_pass(rng.range(1050, 1750), 5.0);
        const double vib_rate = rng.range(4.5, 6.5);
        double phase = rng.uniform();
        for (int i = to_index(onset); i < std::min(count, to_index(stop + 0.4)); ++i) {
            const double t = static_cast<double>(i) / kSampleRate - onset;
            const double f0 = base * (1.0 + 0.22 * (1.0 - std::exp(-t / 0.25))) *
                              (1.0 + 0.015 * std::sin(kTwoPi * vib_rate * t));
            phase += f0 / kSampleRate;
            phase -= std::floor(phase);
            const double saw = 2.0 * phase - 1.0;
            const double env = smoothstep(0.0, 0.12, t) * (1.0 - smoothstep(stop - onset, stop - onset + 0.4, t));
            s[i] += level * env * (f1.process(saw) + 0.6 * f2.process(saw));
        }
    }

    // Claps: each clapper keeps his own tempo and hand sound.
    for (int c = 0; c < 30; ++c) {
        const double period = rng.range(0.17, 0.26);
        const double loudness = rng.range(0.25, 1.0);
        const double centre = rng.range(900, 2300);
        const double q = rng.range(1.0, 2.2);
        const double tau = rng.range(0.005, 0.011);
        const double stop = rng.range(1.8, 2.7);
        for (double t = rng.range(0.03, 0.4); t < stop; t += period + 0.018 * rng.bipolar()) {
            const double fade = 1.0 - 0.7 * smoothstep(1.6, 2.7, t);
            add_noise_burst(s, rng, t, Biquad::band_pass(centre * (1.0 + 0.05 * rng.bipolar()), q), 0.0004,
                            tau, 0.55 * loudness * fade * rng.range(0.6, 1.0));
        }
    }

    // Gentle saturation lets the crowd sit louder without a lone clap setting
    // the level for the whole sound; the low-pass takes the edge off the top.
    Biquad soften = Biquad::low_pass(7000, 0.707);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        s[i] = soften.process(std::tanh(1.6 * s[i])) * (1.0 - smoothstep(2.4, length, t));
    }

    finish(s);
    return s;
}

// ---------------------------------------------------------------------------
// Pictures
// ---------------------------------------------------------------------------

namespace colour {
const QColor outline(0x1b, 0x33, 0x20);
const QColor grass_dark(0x2e, 0x7d, 0x32);
const QColor grass(0x43, 0xa0, 0x47);
const QColor grass_light(0x8b, 0xcf, 0x7f);
const QColor paper(0xfc, 0xfc, 0xf7);
const QColor paper_shade(0xe3, 0xe8, 0xdc);
const QColor grid(0x9f, 0xc9, 0xa0);
const QColor flag(0xe5, 0x39, 0x35);
const QColor flag_dark(0xb7, 0x1c, 0x1c);
const QColor pole(0xf4, 0xf4, 0xf0);
const QColor folder(0xf2, 0xc8, 0x6b);
const QColor folder_back(0xd8, 0xa4, 0x44);
const QColor pencil(0xfb, 0xc0, 0x2d);
const QColor pencil_dark(0xe0, 0x9a, 0x10);
const QColor wood(0xf3, 0xd9, 0xa4);
const QColor graphite(0x37, 0x47, 0x4f);
const QColor ball(0xff, 0xff, 0xff);
const QColor ball_shade(0xcf, 0xd4, 0xcf);
} // namespace colour

QPen outline_pen(double width = 1.6)
{
    return QPen(colour::outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Draws on a transparent image of `scale` times the logical size, so that the
// 1x and 2x pictures come from one drawing.
template <typename Draw>
QImage render(int logical_w, int logical_h, int scale, Draw draw)
{
    QImage image(logical_w * scale, logical_h * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    draw(p);
    p.end();
    return image;
}

// Landscape scorecard: a green band of hole numbers over a grid of cells.
void draw_scorecard(QPainter& p, const QRectF& r, int columns = 5, int rows = 2)
{
    const double header = r.height() * 0.28;
    QPainterPath card;
    card.addRoundedRect(r, 2.0, 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::paper);
    p.drawPath(card);

    p.save();
    p.setClipPath(card);
    p.setBrush(colour::grass);
    p.drawRect(QRectF(r.left(), r.top(), r.width(), header));
    p.setPen(QPen(colour::grid, 1.0));
    const double cell_w = r.width() / columns;
    const double body_top = r.top() + header;
    const double cell_h = (r.bottom() - body_top) / rows;
    for (int c = 1; c < columns; ++c) {
        const double x = r.left() + c * cell_w;
        p.drawLine(QPointF(x, body_top), QPointF(x, r.bottom()));
    }
    for (int k = 1; k < rows; ++k) {
        const double y = body_top + k * cell_h;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
    // Little white marks stand in for the hole numbers on the band.
    p.setPen(QPen(QColor(255, 255, 255, 210), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (int c = 0; c < columns; ++c) {
        const double x = r.left() + (c + 0.5) * cell_w;
        p.drawLine(QPointF(x, r.top() + header * 0.35), QPointF(x, r.top() + header * 0.68));
    }
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(outline_pen());
    p.drawPath(card);
}

// Portrait handicap sheet: dog-eared page, green title band, rows of entries.
void draw_handicap_sheet(QPainter& p, const QRectF& r)
{
    const double ear = r.width() * 0.28;
    QPainterPath page;
    page.moveTo(r.topLeft());
    page.lineTo(r.right() - ear, r.top());
    page.lineTo(r.right(), r.top() + ear);
    page.lineTo(r.bottomRight());
    page.lineTo(r.bottomLeft());
    page.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour::paper);
    p.drawPath(page);

    const double pad = r.width() * 0.16;
    const QRectF band(r.left() + pad, r.top() + r.height() * 0.12, r.width() - 2 * pad - ear * 0.6,
                      r.height() * 0.13);
    p.setBrush(colour::grass);
    p.drawRoundedRect(band, 0.8, 0.8);

    // Rows: a short mark for the date, a longer line for the differential.
    const double top = band.bottom() + r.height() * 0.11;
    const double step = (r.bottom() - r.height() * 0.10 - top) / 3.6;
    for (int k = 0; k < 4; ++k) {
        const double y = top + k * step;
        p.setPen(QPen(colour::grass_dark, 1.3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(r.left() + pad, y), QPointF(r.left() + pad + r.width() * 0.14, y));
        p.setPen(QPen(colour::grid, 1.3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(r.left() + pad + r.width() * 0.26, y), QPointF(r.right() - pad, y));
    }

    p.setBrush(Qt::NoBrush);
    p.setPen(outline_pen());
    p.drawPath(page);
    QPainterPath fold;
    fold.moveTo(r.right() - ear, r.top());
    fold.lineTo(r.right() - ear, r.top() + ear);
    fold.lineTo(r.right(), r.top() + ear);
    p.setBrush(colour::paper_shade);
    p.drawPath(fold);
}

// Flagstick from `base` upwards with a red pennant at the top.
void draw_flag(QPainter& p, QPointF base, double height, double pennant = 1.0, double pole_width = 2.2)
{
    const QPointF top(base.x(), base.y() - height);
    p.setPen(QPen(colour::outline, pole_width + 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base, top);
    p.setPen(QPen(colour::pole, pole_width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base, top);

    const double w = height * 0.55 * pennant;
    const double h = height * 0.36 * pennant;
    QPainterPath cloth;
    cloth.moveTo(top.x() + 0.6, top.y());
    cloth.cubicTo(top.x() + w * 0.35, top.y() - h * 0.12, top.x() + w * 0.7, top.y() + h * 0.18, top.x() + w,
                  top.y() + h * 0.42);
    cloth.cubicTo(top.x() + w * 0.7, top.y() + h * 0.62, top.x() + w * 0.35, top.y() + h * 0.92,
                  top.x() + 0.6, top.y() + h);
    cloth.closeSubpath();
    QLinearGradient g(top, QPointF(top.x() + w, top.y() + h));
    g.setColorAt(0.0, colour::flag);
    g.setColorAt(1.0, colour::flag_dark);
    p.setBrush(g);
    p.setPen(outline_pen(1.4));
    p.drawPath(cloth);
}

void draw_ball(QPainter& p, QPointF centre, double r)
{
    QRadialGradient g(centre - QPointF(r * 0.35, r * 0.4), r * 1.5);
    g.setColorAt(0.0, colour::ball);
    g.setColorAt(0.55, colour::ball);
    g.setColorAt(1.0, colour::ball_shade);
    p.setBrush(g);
    p.setPen(outline_pen(std::min(1.6, r * 0.3)));
    p.drawEllipse(centre, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xb9, 0xc0, 0xb9));
    const double d = r * 0.12;
    const std::array<QPointF, 6> spots = {QPointF(0.25, 0.05), QPointF(-0.15, 0.30), QPointF(0.45, 0.40),
                                          QPointF(0.05, 0.55), QPointF(-0.45, 0.05), QPointF(0.5, -0.2)};
    for (const QPointF& k : spots)
        p.drawEllipse(centre + k * r, d, d);
}

// Green disc with a white plus: "make a new one".
void draw_plus_badge(QPainter& p, QPointF centre, double r)
{
    QRadialGradient g(centre - QPointF(r * 0.3, r * 0.3), r * 1.4);
    g.setColorAt(0.0, QColor(0x66, 0xc2, 0x5a));
    g.setColorAt(1.0, colour::grass_dark);
    p.setBrush(g);
    p.setPen(outline_pen());
    p.drawEllipse(centre, r, r);
    const double arm = r * 0.55;
    p.setPen(QPen(Qt::white, r * 0.38, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
    p.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));
}

// A short golf pencil (no eraser) lying from `tail` to `tip`.
void draw_pencil(QPainter& p, QPointF tail, QPointF tip, double width)
{
    const double dx = tip.x() - tail.x();
    const double dy = tip.y() - tail.y();
    const double len = std::hypot(dx, dy);
    p.save();
    p.translate(tail);
    p.rotate(std::atan2(dy, dx) * 180.0 / kPi);
    const double half = width / 2;
    const double cone = width * 1.35;
    const double body = len - cone;

    QPainterPath outline_path;
    outline_path.moveTo(0, -half);
    outline_path.lineTo(body, -half);
    outline_path.lineTo(len, 0);
    outline_path.lineTo(body, half);
    outline_path.lineTo(0, half);
    outline_path.closeSubpath();

    p.setPen(Qt::NoPen);
    p.setBrush(colour::wood);
    p.drawPath(outline_path);
    QLinearGradient g(0, -half, 0, half);
    g.setColorAt(0.0, colour::pencil);
    g.setColorAt(0.5, colour::pencil);
    g.setColorAt(0.51, colour::pencil_dark);
    g.setColorAt(1.0, colour::pencil_dark);
    p.setBrush(g);
    p.drawRect(QRectF(0, -half, body, width));
    // Graphite point.
    QPainterPath lead;
    lead.moveTo(len - cone * 0.38, -half * 0.38);
    lead.lineTo(len, 0);
    lead.lineTo(len - cone * 0.38, half * 0.38);
    lead.closeSubpath();
    p.setBrush(colour::graphite);
    p.drawPath(lead);

    p.setBrush(Qt::NoBrush);
    p.setPen(outline_pen(1.4));
    p.drawPath(outline_path);
    p.drawLine(QPointF(body, -half), QPointF(body, half));
    p.restore();
}

// Manila folder seen from the front: the back with its tab, then (drawn after
// whatever sticks out of it) the front flap.
void draw_folder_back(QPainter& p, const QRectF& r)
{
    QPainterPath back;
    const double tab_w = r.width() * 0.38;
    const double tab_h = r.height() * 0.14;
    back.moveTo(r.left() + 1.5, r.top());
    back.lineTo(r.left() + tab_w, r.top());
    back.lineTo(r.left() + tab_w + tab_h, r.top() + tab_h);
    back.lineTo(r.right() - 1.5, r.top() + tab_h);
    back.quadTo(r.right(), r.top() + tab_h, r.right(), r.top() + tab_h + 1.5);
    back.lineTo(r.right(), r.bottom());
    back.lineTo(r.left(), r.bottom());
    back.lineTo(r.left(), r.top() + 1.5);
    back.quadTo(r.left(), r.top(), r.left() + 1.5, r.top());
    p.setBrush(colour::folder_back);
    p.setPen(outline_pen());
    p.drawPath(back);
}

void draw_folder_front(QPainter& p, const QRectF& r, double open_top)
{
    // The front flap leans out of the folder: its top edge sits lower and
    // further right than the back's.
    QPainterPath front;
    const double lean = r.width() * 0.12;
    front.moveTo(r.left() + lean, open_top);
    front.lineTo(r.right() + lean * 0.6, open_top);
    front.lineTo(r.right(), r.bottom());
    front.lineTo(r.left(), r.bottom());
    front.closeSubpath();
    QLinearGradient g(0, open_top, 0, r.bottom());
    g.setColorAt(0.0, colour::folder.lighter(108));
    g.setColorAt(1.0, colour::folder);
    p.setBrush(g);
    p.setPen(outline_pen());
    p.drawPath(front);
}

// --- the button bar icons (48 x 48 logical) --------------------------------

void icon_new_course(QPainter& p)
{
    // A blank card with the flag of a new course standing up behind it.
    draw_flag(p, QPointF(26.5, 22), 19, 1.05, 2.2);
    draw_scorecard(p, QRectF(3.5, 19.5, 33, 22));
    draw_plus_badge(p, QPointF(37.5, 37.5), 8.5);
}

void icon_open_course(QPainter& p)
{
    const QRectF folder(4.5, 12.5, 36, 29);
    draw_folder_back(p, folder);
    // A card and a flag stand up out of the folder.
    draw_scorecard(p, QRectF(9.5, 15.5, 26, 16), 4, 1);
    draw_flag(p, QPointF(33.5, 28), 24, 0.85, 2.0);
    draw_folder_front(p, QRectF(4.5, 24.5, 36, 17), 24.5);
}

void icon_edit_specs(QPainter& p)
{
    draw_scorecard(p, QRectF(3.5, 9.5, 38, 27));
    draw_pencil(p, QPointF(41, 19), QPointF(15, 43), 7.0);
}

void icon_new_hdcp(QPainter& p)
{
    draw_handicap_sheet(p, QRectF(7.5, 3.5, 29, 37));
    draw_plus_badge(p, QPointF(36.5, 37), 8.5);
}

void icon_open_hdcp(QPainter& p)
{
    const QRectF folder(4.5, 13.5, 37, 28);
    draw_folder_back(p, folder);
    draw_handicap_sheet(p, QRectF(13.5, 4.5, 21, 28));
    draw_folder_front(p, QRectF(4.5, 25.5, 37, 16), 25.5);
}

void icon_slope_index(QPainter& p)
{
    // A hill that rises from left to right, with a flag on its crest and an
    // arrow climbing its face: the slope of the course.
    QPainterPath hill;
    hill.moveTo(3, 42.5);
    hill.lineTo(3, 38);
    hill.cubicTo(14, 36, 26, 26, 38, 14.5);
    hill.quadTo(41, 12, 45, 13);
    hill.lineTo(45, 42.5);
    hill.closeSubpath();
    QLinearGradient g(0, 12, 0, 43);
    g.setColorAt(0.0, colour::grass);
    g.setColorAt(1.0, colour::grass_dark);
    p.setBrush(g);
    p.setPen(outline_pen());
    p.drawPath(hill);

    // Mown stripes across the face.
    p.save();
    p.setClipPath(hill);
    p.setPen(QPen(QColor(255, 255, 255, 40), 3.0));
    for (int k = 0; k < 5; ++k) {
        const double x = 10 + 8.5 * k;
        p.drawLine(QPointF(x, 44), QPointF(x + 9, 8));
    }
    p.restore();

    draw_flag(p, QPointF(41.5, 13), 11, 0.9, 1.6);

    // Arrow up the slope.
    QPainterPath shaft;
    shaft.moveTo(7, 34);
    shaft.cubicTo(15, 32, 22, 26, 28.5, 19.5);
    QPolygonF head;
    head << QPointF(33.5, 14) << QPointF(24.5, 16.6) << QPointF(31, 23.4);
    for (int pass = 0; pass < 2; ++pass) {
        const bool border = pass == 0;
        p.setPen(QPen(border ? colour::outline : Qt::white, border ? 5.6 : 3.0, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shaft);
        p.setBrush(border ? colour::outline : Qt::white);
        p.setPen(QPen(border ? colour::outline : Qt::white, border ? 2.6 : 0.01, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.drawPolygon(head);
    }
}

void icon_view_stats(QPainter& p)
{
    const QRectF panel(4.5, 5.5, 39, 37);
    p.setBrush(colour::paper);
    p.setPen(outline_pen());
    p.drawRoundedRect(panel, 3, 3);

    // Faint guide lines, then four bars rising.
    p.setPen(QPen(colour::paper_shade, 1.0));
    for (int k = 1; k <= 3; ++k)
        p.drawLine(QPointF(10, 36.5 - 7.5 * k), QPointF(40, 36.5 - 7.5 * k));

    const std::array<double, 4> heights = {9, 15, 12, 20};
    const std::array<QColor, 4> fills = {colour::grass_light, colour::grass, colour::grass_light, colour::grass};
    for (std::size_t k = 0; k < heights.size(); ++k) {
        const QRectF bar(11.5 + 7.5 * static_cast<double>(k), 36.5 - heights[k], 5.5, heights[k]);
        p.setBrush(fills[k]);
        p.setPen(outline_pen(1.3));
        p.drawRect(bar);
    }
    // The best bar carries the flag.
    draw_flag(p, QPointF(36.25, 16.5), 9.5, 1.05, 1.5);

    p.setPen(outline_pen(1.6));
    p.drawLine(QPointF(9.5, 10), QPointF(9.5, 36.5));
    p.drawLine(QPointF(9.5, 36.5), QPointF(40, 36.5));
}

void icon_new_score(QPainter& p)
{
    draw_scorecard(p, QRectF(2.5, 6.5, 38, 26));
    draw_ball(p, QPointF(35, 36), 8.0);
    draw_pencil(p, QPointF(31, 22), QPointF(8, 44), 6.5);
}

// --- the application icon (64 x 64 logical) --------------------------------

void app_icon(QPainter& p)
{
    const QPointF c(32, 32);
    const double r = 29.5;
    QPainterPath disc;
    disc.addEllipse(c, r, r);

    p.save();
    p.setClipPath(disc);
    QLinearGradient sky(0, 2, 0, 40);
    sky.setColorAt(0.0, QColor(0x8e, 0xd0, 0xf5));
    sky.setColorAt(1.0, QColor(0xe4, 0xf5, 0xff));
    p.fillRect(QRectF(0, 0, 64, 64), sky);

    // Rolling fairway behind, the green in front.
    QPainterPath far_hill;
    far_hill.moveTo(0, 38);
    far_hill.cubicTo(14, 30, 30, 34, 42, 31);
    far_hill.cubicTo(52, 29, 60, 31, 64, 33);
    far_hill.lineTo(64, 64);
    far_hill.lineTo(0, 64);
    far_hill.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3b, 0x94, 0x3f));
    p.drawPath(far_hill);

    QRadialGradient green(QPointF(30, 44), 30);
    green.setColorAt(0.0, QColor(0x8f, 0xd6, 0x73));
    green.setColorAt(1.0, QColor(0x4c, 0xae, 0x4f));
    p.setBrush(green);
    p.drawEllipse(QPointF(32, 47), 33, 13);

    // Mown rings on the green.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 45), 2.0));
    p.drawEllipse(QPointF(36, 48), 14, 5.5);
    p.drawEllipse(QPointF(36, 48), 24, 9.5);
    p.restore();

    // Cup, flagstick and ball.
    p.setPen(outline_pen(1.2));
    p.setBrush(QColor(0x12, 0x24, 0x14));
    p.drawEllipse(QPointF(36, 47.5), 4.2, 1.7);
    draw_flag(p, QPointF(36, 47.5), 35, 0.82, 2.4);
    draw_ball(p, QPointF(24.5, 48.5), 5.0);

    p.setBrush(Qt::NoBrush);
    p.setPen(outline_pen(2.2));
    p.drawEllipse(c, r, r);
}

// --- small buttons for other windows ----------------------------------------

void question_button(QPainter& p) // 24 x 24 logical
{
    const QPointF c(12, 12);
    QRadialGradient g(QPointF(9.5, 8.5), 13);
    g.setColorAt(0.0, QColor(0x72, 0xc9, 0x66));
    g.setColorAt(1.0, colour::grass_dark);
    p.setBrush(g);
    p.setPen(outline_pen(1.3));
    p.drawEllipse(c, 10.6, 10.6);

    // The question mark: a hook ending in a short stem, then the dot.
    QPainterPath hook;
    hook.moveTo(8.6, 9.4);
    hook.cubicTo(8.6, 5.2, 15.6, 5.0, 15.6, 9.2);
    hook.cubicTo(15.6, 11.6, 12.0, 11.8, 12.0, 14.4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(12, 18), 1.5, 1.5);
}

void check_button(QPainter& p) // 32 x 32 logical
{
    const QRectF r(2.5, 2.5, 27, 27);
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0.0, QColor(0xfd, 0xfd, 0xfd));
    g.setColorAt(1.0, QColor(0xd6, 0xd9, 0xd4));
    p.setBrush(g);
    p.setPen(outline_pen(1.4));
    p.drawRoundedRect(r, 4, 4);
    // Raised edge: light inside the top and left, shadow inside the bottom.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.0));
    p.drawLine(QPointF(5.5, 4.3), QPointF(26.5, 4.3));
    p.setPen(QPen(QColor(0, 0, 0, 40), 1.0));
    p.drawLine(QPointF(5.5, 27.7), QPointF(26.5, 27.7));

    QPainterPath tick;
    tick.moveTo(8.5, 16.5);
    tick.lineTo(13.8, 22);
    tick.lineTo(23.8, 9.5);
    p.setPen(QPen(colour::outline, 6.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.setPen(QPen(QColor(0x3f, 0xae, 0x46), 3.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
}

// --- full-size pictures -----------------------------------------------------

// Dark fairway seen from the tee: broad mown stripes running away towards a
// point beyond the top edge, darker with distance and at the corners. Kept
// dark so white text and grey windows stand out on it, and free of grain so
// the file stays small: it is decoded before the main window first shows.
QImage background()
{
    const int w = 800;
    const int h = 600;
    QImage img(w, h, QImage::Format_RGB32);
    const QPointF vanish(w * 0.5, -900.0);
    const double pairs_per_unit = 1.0 / 0.105; // stripe pairs per unit of slope
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        const double distance = 1.0 - 0.10 * (1.0 - static_cast<double>(y) / h);
        for (int x = 0; x < w; ++x) {
            const double slope = (x - vanish.x()) / (y - vanish.y());
            const double across = slope * pairs_per_unit + 0.25;
            const double frac = across - std::floor(across);
            const double band = smoothstep(0.0, 0.06, frac) - smoothstep(0.5, 0.56, frac);
            const double dx = (x - w / 2.0) / (w / 2.0);
            const double dy = (y - h / 2.0) / (h / 2.0);
            const double shade = distance * (1.0 - 0.09 * (dx * dx + dy * dy));
            const double g = (61.0 + 7.0 * band) * shade;
            const double r = (2.0 + 1.5 * band) * shade;
            const double b = (3.0 + 1.0 * band) * shade;
            line[x] = qRgb(std::clamp(static_cast<int>(std::lround(r)), 0, 255),
                           std::clamp(static_cast<int>(std::lround(g)), 0, 255),
                           std::clamp(static_cast<int>(std::lround(b)), 0, 255));
        }
    }
    return img;
}

// Strip behind the picture buttons: window grey with a light top edge and a
// shadow at the bottom, the same in every column so it can be stretched.
QImage button_bar()
{
    const int w = 64;
    const int h = 57;
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        QColor c;
        if (y == 0)
            c = QColor(0xff, 0xff, 0xff);
        else if (y == 1)
            c = QColor(0xf9, 0xf9, 0xf9);
        else if (y == h - 1)
            c = QColor(0x8a, 0x8a, 0x8a);
        else if (y == h - 2)
            c = QColor(0xb4, 0xb4, 0xb4);
        else if (y == h - 3)
            c = QColor(0xd6, 0xd6, 0xd6);
        else {
            const double t = static_cast<double>(y - 2) / (h - 5);
            const int v = static_cast<int>(std::lround(0xf4 - t * (0xf4 - 0xe4)));
            c = QColor(v, v, v);
        }
        const QRgb rgb = c.rgb();
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        std::fill(line, line + w, rgb);
    }
    return img;
}


// A golfer's black silhouette at the end of his swing, the club behind his
// head and his weight on the front foot, a ball at his feet, on window grey.
QImage golfer()
{
    const int w = 144;
    const int h = 192;
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(0xc0, 0xc0, 0xc0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor black(0x10, 0x10, 0x10);
    auto limb = [&p, &black](double width, std::initializer_list<QPointF> points) {
        QPainterPath path;
        auto it = points.begin();
        path.moveTo(*it);
        for (++it; it != points.end(); ++it)
            path.lineTo(*it);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    };

    // The ground, a little darker where he stands.
    QRadialGradient shade(QPointF(76, 178), 48);
    shade.setColorAt(0.0, QColor(0x98, 0x98, 0x98));
    shade.setColorAt(1.0, QColor(0xc0, 0xc0, 0xc0));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(QPointF(76, 178), 48, 7);

    // Legs: the front one straight, the back one bent onto its toe.
    limb(13, {QPointF(82, 104), QPointF(84, 138), QPointF(86, 172)});
    limb(12, {QPointF(68, 104), QPointF(74, 140), QPointF(60, 170)});
    p.setPen(Qt::NoPen);
    p.setBrush(black);
    p.drawRoundedRect(QRectF(82, 168, 18, 8), 3, 3);  // front shoe flat
    p.save();
    p.translate(58, 171);
    p.rotate(-55);
    p.drawRoundedRect(QRectF(-4, -4, 16, 7), 3, 3);  // back shoe up on its toe
    p.restore();

    // Body turned to the target, hips forward.
    QPainterPath body;
    body.moveTo(61, 56);
    body.cubicTo(70, 50, 82, 50, 90, 56);
    body.lineTo(88, 82);
    body.cubicTo(88, 96, 88, 104, 86, 108);
    body.lineTo(64, 108);
    body.cubicTo(62, 96, 60, 80, 61, 56);
    body.closeSubpath();
    p.drawPath(body);

    // Head with a cap, looking down the fairway.
    p.drawEllipse(QPointF(78, 40), 9.5, 10.5);
    p.drawChord(QRectF(67, 27, 22, 16), 0, 180 * 16);
    p.drawRoundedRect(QRectF(84, 31, 11, 4), 2, 2);
    limb(9, {QPointF(76, 48), QPointF(75, 56)});

    // Arms up over the front shoulder, hands together high behind the head.
    limb(9, {QPointF(64, 60), QPointF(80, 44), QPointF(92, 24)});
    limb(9, {QPointF(87, 60), QPointF(96, 42), QPointF(94, 26)});
    p.setPen(Qt::NoPen);
    p.setBrush(black);
    p.drawEllipse(QPointF(93, 25), 5.5, 5.5);

    // The club wrapped round behind him, its head low behind his back.
    limb(2.6, {QPointF(93, 24), QPointF(66, 46), QPointF(38, 74)});
    p.save();
    p.translate(38, 74);
    p.rotate(35);
    p.setPen(Qt::NoPen);
    p.setBrush(black);
    p.drawRoundedRect(QRectF(-7, -2, 10, 6), 2, 2);
    p.restore();

    // The ball, white with a soft shade.
    QRadialGradient dimple(QPointF(111, 171.5), 4.5);
    dimple.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
    dimple.setColorAt(1.0, QColor(0xd8, 0xd8, 0xd8));
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 0.8));
    p.setBrush(dimple);
    p.drawEllipse(QPointF(112, 172.5), 4, 4);
    p.end();
    return img;
}

// Left panel of the general statistics window: a flag on a green under a
// clear sky, a scorecard and pencil on the grass in front, and a plain grey
// foot where the window writes the dates of play.
QImage stats_panel()
{
    const int w = 152;
    const int h = 344;
    const int foot = 296;
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(0xc0, 0xc0, 0xc0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, 150);
    sky.setColorAt(0.0, QColor(0x5f, 0x9f, 0xd8));
    sky.setColorAt(1.0, QColor(0xd8, 0xea, 0xf6));
    p.fillRect(QRectF(0, 0, w, 160), sky);
    // A few soft clouds.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    for (const QPointF c : {QPointF(38, 40), QPointF(52, 34), QPointF(64, 42), QPointF(110, 78), QPointF(124, 73)})
        p.drawEllipse(c, 14, 7);

    // Distant trees along the horizon.
    QPainterPath trees;
    trees.moveTo(0, 160);
    Rng rng(0x57a7);
    for (double x = 0; x <= w; x += 6)
        trees.lineTo(x, 138 + 8 * rng.uniform() + 4 * std::sin(x / 17.0));
    trees.lineTo(w, 160);
    trees.closeSubpath();
    p.setBrush(QColor(0x2e, 0x5a, 0x2c));
    p.drawPath(trees);

    // Fairway in mown stripes that widen towards the viewer.
    for (int y = 150; y < foot; ++y) {
        const double depth = (y - 150.0) / (foot - 150.0);
        const double stripe = std::fmod((y - 150.0) / (6.0 + 22.0 * depth), 2.0);
        const int g = static_cast<int>(std::lround(0x8a + 22 * depth + (stripe < 1.0 ? 10 : 0)));
        p.fillRect(QRectF(0, y, w, 1), QColor(0x3a, std::clamp(g, 0, 255), 0x34));
    }

    // The green, its cup and the flag.
    QRadialGradient green(QPointF(78, 180), 60);
    green.setColorAt(0.0, QColor(0x8c, 0xd0, 0x6a));
    green.setColorAt(1.0, QColor(0x5f, 0xb0, 0x4c));
    p.setBrush(green);
    p.setPen(QPen(QColor(0x3f, 0x7f, 0x34), 1.0));
    p.drawEllipse(QPointF(78, 182), 58, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1e, 0x2a, 0x1a));
    p.drawEllipse(QPointF(94, 185), 3.2, 1.4);
    draw_flag(p, QPointF(94, 185), 72, 0.75, 1.8);

    // A scorecard and pencil on the grass, the ball beside them.
    p.save();
    p.translate(70, 256);
    p.rotate(-8);
    draw_scorecard(p, QRectF(-48, -20, 96, 40), 9, 3);
    p.restore();
    draw_pencil(p, QPointF(40, 290), QPointF(118, 270), 4.0);
    draw_ball(p, QPointF(132, 246), 6);

    // The foot: window grey with a sunken top edge.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, foot, w, h - foot), QColor(0xc0, 0xc0, 0xc0));
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(0, foot, w - 1, foot);
    p.setPen(QColor(0xff, 0xff, 0xff));
    p.drawLine(0, foot + 1, w - 1, foot + 1);
    p.end();
    return img;
}

// ---------------------------------------------------------------------------
// Host maps of the cup matches window: 32 by 32, sixteen colours, drawn
// pixel-sharp on the window's grey.
// ---------------------------------------------------------------------------

// The sixteen colours of the classic display.
QList<QRgb> sixteen_colours()
{
    return {qRgb(0, 0, 0),       qRgb(0x80, 0, 0),    qRgb(0, 0x80, 0),    qRgb(0x80, 0x80, 0),
            qRgb(0, 0, 0x80),    qRgb(0x80, 0, 0x80), qRgb(0, 0x80, 0x80), qRgb(0xc0, 0xc0, 0xc0),
            qRgb(0x80, 0x80, 0x80), qRgb(0xff, 0, 0), qRgb(0, 0xff, 0),    qRgb(0xff, 0xff, 0),
            qRgb(0, 0, 0xff),    qRgb(0xff, 0, 0xff), qRgb(0, 0xff, 0xff), qRgb(0xff, 0xff, 0xff)};
}

const QColor map_grey(0xc0, 0xc0, 0xc0);
const QColor map_red(0xff, 0, 0);
const QColor map_navy(0, 0, 0x80);
const QColor map_white(0xff, 0xff, 0xff);
const QColor map_coast(0, 0, 0);

template <typename Fill>
QImage host_map(const QPolygonF& outline, Fill fill)
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(map_grey);
    QPainter p(&image);
    QPainterPath land;
    land.addPolygon(outline);
    land.closeSubpath();
    p.setClipPath(land);
    fill(p, outline.boundingRect());
    p.setClipping(false);
    p.setPen(QPen(map_coast, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(outline);
    p.end();
    return image.convertToFormat(QImage::Format_Indexed8, sixteen_colours(), Qt::ThresholdDither);
}

// Great Britain, Cape Wrath round to Land's End and back up the west coast,
// in the Union flag.
QImage great_britain_map()
{
    const QPolygonF outline({{11, 1},  {18, 1},  {17, 3},  {15, 5},  {19, 5},  {19, 7},  {17, 10}, {18, 11},
                             {20, 13}, {21, 16}, {23, 19}, {24, 21}, {26, 23}, {28, 24}, {27, 26}, {26, 27},
                             {28, 28}, {24, 29}, {19, 29}, {16, 30}, {11, 31}, {13, 29}, {16, 27}, {13, 26},
                             {13, 24}, {14, 22}, {17, 22}, {17, 19}, {16, 17}, {13, 17}, {12, 15}, {14, 13},
                             {10, 12}, {9, 9},   {10, 6},  {9, 4}});
    return host_map(outline, [](QPainter& p, const QRectF& box) {
        p.fillRect(box, map_navy);
        const QLineF diagonal_1(box.topLeft(), box.bottomRight());
        const QLineF diagonal_2(box.bottomLeft(), box.topRight());
        p.setPen(QPen(map_white, 4));
        p.drawLine(diagonal_1);
        p.drawLine(diagonal_2);
        p.setPen(QPen(map_red, 1));
        p.drawLine(diagonal_1);
        p.drawLine(diagonal_2);
        const QPointF c = box.center();
        p.fillRect(QRectF(box.left(), c.y() - 3, box.width(), 6), map_white);
        p.fillRect(QRectF(c.x() - 3, box.top(), 6, box.height()), map_white);
        p.fillRect(QRectF(box.left(), c.y() - 1, box.width(), 2), map_red);
        p.fillRect(QRectF(c.x() - 1, box.top(), 2, box.height()), map_red);
    });
}

// The lower forty-eight states, from the Washington coast east along the
// border and the Great Lakes, down the Atlantic, round Florida and the
// Gulf, and up the Pacific, in the stars and stripes.
QImage united_states_map()
{
    const QPolygonF outline({{1, 7},   {14, 7},  {16, 6},  {17, 8},  {20, 8},  {21, 10}, {23, 9},  {23, 11},
                             {26, 9},  {27, 7},  {28, 5},  {30, 5},  {31, 7},  {29, 10}, {27, 12}, {26, 14}, {26, 16},
                             {23, 19}, {24, 23}, {23, 25}, {21, 21}, {18, 21}, {15, 21}, {13, 25}, {11, 22},
                             {9, 21},  {6, 20},  {3, 19},  {1, 14},  {0, 10}});
    return host_map(outline, [](QPainter& p, const QRectF& box) {
        for (int stripe = 0; box.top() + 2 * stripe < box.bottom(); ++stripe)
            p.fillRect(QRectF(box.left(), box.top() + 2 * stripe, box.width(), 2),
                       stripe % 2 == 0 ? map_red : map_white);
        const QRectF canton(box.left(), box.top(), 12, 8);
        p.fillRect(canton, map_navy);
        for (int y = 2; y < 8; y += 2)
            for (int x = 2 + y % 4; x < 12; x += 4)
                p.fillRect(QRectF(canton.left() + x, canton.top() + y, 1, 1), map_white);
    });
}

// ---------------------------------------------------------------------------

bool save(const QImage& img, const QDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

using IconDraw = void (*)(QPainter&);

bool save_icon(const QDir& dir, const QString& name, int size, IconDraw draw)
{
    bool ok = save(render(size, size, 1, draw), dir, name + ".png");
    ok = save(render(size, size, 2, draw), dir, name + "@2x.png") && ok;
    return ok;
}

bool save_sound(const QDir& dir, const QString& name, const Signal& s)
{
    const QString path = dir.filePath(name);
    if (!write_wav(path, s)) {
        std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argc > 0 ? argv[0] : "make_assets");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "make_assets: cannot create %s\n", argv[1]);
        return 1;
    }

    bool ok = true;
    ok = save_sound(dir, "teeshot.wav", tee_shot()) && ok;
    ok = save_sound(dir, "putt.wav", putt()) && ok;
    ok = save_sound(dir, "crowd.wav", crowd()) && ok;

    const std::array<std::pair<const char*, IconDraw>, 8> buttons = {{
        {"new_course", icon_new_course},
        {"open_course", icon_open_course},
        {"edit_specs", icon_edit_specs},
        {"new_hdcp", icon_new_hdcp},
        {"open_hdcp", icon_open_hdcp},
        {"slope_index", icon_slope_index},
        {"view_stats", icon_view_stats},
        {"new_score", icon_new_score},
    }};
    for (const auto& [name, draw] : buttons)
        ok = save_icon(dir, name, 48, draw) && ok;

    ok = save(render(64, 64, 1, app_icon), dir, "tarnwick.png") && ok;
    ok = save(render(64, 64, 4, app_icon), dir, "tarnwick-256.png") && ok;
    ok = save_icon(dir, "question", 24, question_button) && ok;
    ok = save_icon(dir, "check_button", 32, check_button) && ok;
    ok = save(background(), dir, "background.png") && ok;
    ok = save(button_bar(), dir, "bar.png") && ok;
    ok = save(golfer(), dir, "golfer.png") && ok;
    ok = save(stats_panel(), dir, "general_stats.png") && ok;
    ok = save(great_britain_map(), dir, "host_gb.png") && ok;
    ok = save(united_states_map(), dir, "host_us.png") && ok;

    return ok ? 0 : 1;
}
