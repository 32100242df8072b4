#include "chart_checks.h"

#include "platform/chart.h"

#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

namespace {

// Dark grey or black, as text is drawn: not a bar's or a slice's colour.
bool ink(QRgb p) {
    const int r = qRed(p), g = qGreen(p), b = qBlue(p);
    return std::max({r, g, b}) < 0x80 && std::max({r, g, b}) - std::min({r, g, b}) < 0x18;
}

struct Component {
    QRect box;
    int pixels = 0;
};

// The connected regions of the pixels that pass `in`: four neighbours, or
// eight for the strokes of glyphs.
std::vector<Component> components(const QImage& img, const std::function<bool(QRgb)>& in, bool eight) {
    const int w = img.width(), h = img.height();
    std::vector<char> seen(static_cast<size_t>(w * h), 0);
    std::vector<Component> out;
    std::vector<QPoint> stack;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (seen[static_cast<size_t>(y * w + x)] || !in(img.pixel(x, y))) continue;
            Component c;
            int left = x, right = x, top = y, bottom = y;
            stack.assign(1, QPoint(x, y));
            seen[static_cast<size_t>(y * w + x)] = 1;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                ++c.pixels;
                left = std::min(left, p.x()), right = std::max(right, p.x());
                top = std::min(top, p.y()), bottom = std::max(bottom, p.y());
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        if ((dx == 0 && dy == 0) || (!eight && dx != 0 && dy != 0)) continue;
                        const int nx = p.x() + dx, ny = p.y() + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        char& s = seen[static_cast<size_t>(ny * w + nx)];
                        if (s || !in(img.pixel(nx, ny))) continue;
                        s = 1;
                        stack.emplace_back(nx, ny);
                    }
            }
            c.box = QRect(QPoint(left, top), QPoint(right, bottom));
            out.push_back(c);
        }
    return out;
}

// The width of a figure in the regular weight of the font: the least gap
// between two labels that read apart.
qreal figure_width(const QFont& font) {
    QFont regular = font;
    regular.setBold(false);
    return QFontMetricsF(regular).horizontalAdvance(QLatin1Char('0'));
}

std::string text_of(const QString& s) { return s.toStdString(); }

// The size of a text's ink as the font draws it, black on white.
QSize ink_size(const QString& text, const QFont& font) {
    const QFontMetricsF fm(font);
    QImage img(static_cast<int>(fm.horizontalAdvance(text) + 2 * fm.height()), static_cast<int>(2 * fm.height()),
               QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPointF(fm.height(), fm.height() / 2 + fm.ascent()), text);
    }
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (ink(img.pixel(x, y))) box |= QRect(x, y, 1, 1);
    return box.size();
}

// A run of ink along one line of text: its columns and rows.
struct Piece {
    int left = 0, right = 0, top = 0, bottom = 0;
    double centre() const { return (left + right) / 2.0; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

// The words of `words` cut into runs, one run for each piece, each run as
// wide as its piece within two pixels; empty when no cut fits.
QStringList lines_matching(const QStringList& words, const std::vector<Piece>& pieces, const QFont& font) {
    QStringList lines;
    std::function<bool(int, size_t)> from = [&](int word, size_t piece) {
        if (piece == pieces.size()) return word == words.size();
        for (int end = word + 1; end <= words.size(); ++end) {
            const QString line = words.mid(word, end - word).join(QLatin1Char(' '));
            if (std::abs(ink_size(line, font).width() - pieces[piece].width()) > 2) continue;
            lines << line;
            if (from(end, piece + 1)) return true;
            lines.removeLast();
        }
        return false;
    };
    return from(0, 0) ? lines : QStringList();
}

}  // namespace

void expect_pie_legend_whole(platform::Chart& chart, const QFont& font, const QString& when) {
    const QImage img = chart.image().convertToFormat(QImage::Format_RGB32);
    const platform::ChartData& d = chart.drawn_data();
    const QFontMetricsF fm(font);
    const int gap = static_cast<int>(figure_width(font));
    for (int i = 1; i <= d.points(); ++i) {
        const QString text = d.slice_text(i);
        const std::string what = when.toStdString() + ", legend entry " + std::to_string(i) + " \"" + text_of(text) + "\"";
        // Its box: a square filled with the slice's colour, whole, no other
        // of that colour beside it.
        const QRgb colour = d.point_colour(i).rgb() & 0xFFFFFF;
        std::vector<QRect> boxes;
        for (const Component& c : components(img, [&](QRgb p) { return (p & 0xFFFFFF) == colour; }, false)) {
            const QRect& b = c.box;
            if (c.pixels == b.width() * b.height() && std::abs(b.width() - b.height()) <= 1 &&
                b.height() >= fm.height() * 0.4 && b.height() <= fm.height() * 1.2)
                boxes.push_back(b);
        }
        if (boxes.size() != 1) {
            ADD_FAILURE() << what << ": " << boxes.size() << " whole legend boxes of its colour";
            continue;
        }
        const QRect box = boxes.front();
        // Its text: the ink to the right of the box on the box's line, up to
        // a gap wider than a figure.
        const int top = std::max(0, box.center().y() - static_cast<int>(fm.height() / 2) - 1);
        const int bottom = std::min(img.height() - 1, box.center().y() + static_cast<int>(fm.height() / 2) + 1);
        Piece p{-1, -1, img.height(), -1};
        int blank = 0;
        for (int x = box.right() + 3; x < img.width(); ++x) {
            bool any = false;
            for (int y = top; y <= bottom; ++y)
                if (ink(img.pixel(x, y))) {
                    any = true;
                    p.top = std::min(p.top, y), p.bottom = std::max(p.bottom, y);
                }
            if (any) {
                if (p.left < 0) p.left = x;
                p.right = x;
                blank = 0;
            } else if (p.left >= 0 && ++blank > gap) {
                break;
            }
        }
        if (p.left < 0) {
            ADD_FAILURE() << what << ": no text beside its box";
            continue;
        }
        const QSize tight = ink_size(text, font);
        EXPECT_LE(p.left - box.right(), fm.height()) << what << ": the text stands away from its box";
        EXPECT_NEAR(p.width(), tight.width(), 2) << what << ": not its whole text in the font";
        EXPECT_GE(p.height(), tight.height() - 1) << what << ": drawn smaller than the font";
        EXPECT_LT(p.right, img.width() - 1) << what << ": runs off the chart";
        EXPECT_TRUE(p.top > 0 && p.bottom < img.height() - 1) << what << ": cut by the chart's edge";
    }
}

namespace {

// The point labels under a plot whose bottom row is `feet` and whose value
// axis stands left of `plot_left`, each label read against the point it is
// drawn for, one at each of `centres` (the `what_stands` there).
void expect_point_labels_whole(const QImage& img, const platform::ChartData& d, const QFont& font, int feet,
                               int plot_left, const std::vector<double>& centres, const char* what_stands,
                               const std::string& in) {
    const QFontMetricsF fm(font);
    const int n = d.points();
    const qreal figure = figure_width(font);

    // Ink that reaches up to the feet belongs to the plot or the value axis;
    // the point labels and the bottom title lie wholly below them.
    std::vector<char> under(static_cast<size_t>(img.width() * img.height()), 0);
    std::vector<QRect> value_glyphs;
    for (const Component& c : components(img, ink, true)) {
        if (c.box.top() > feet + 1) {
            for (int y = c.box.top(); y <= c.box.bottom(); ++y)
                for (int x = c.box.left(); x <= c.box.right(); ++x)
                    if (ink(img.pixel(x, y))) under[static_cast<size_t>(y * img.width() + x)] = 1;
        } else if (c.box.right() < plot_left - 2 && c.box.top() > 0) {
            value_glyphs.push_back(c.box);
        }
    }
    const auto under_at = [&](int x, int y) { return under[static_cast<size_t>(y * img.width() + x)] != 0; };

    // The value axis: its numbers, one to a row of glyphs, as tall as the font's figures.
    std::sort(value_glyphs.begin(), value_glyphs.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    std::vector<QRect> numbers;
    for (const QRect& g : value_glyphs) {
        if (!numbers.empty() && g.top() <= numbers.back().bottom()) numbers.back() |= g;
        else numbers.push_back(g);
    }
    const int figure_height = ink_size(QStringLiteral("0"), font).height();
    EXPECT_GE(numbers.size(), 2u) << in << ": the value axis has no numbers";
    for (const QRect& number : numbers)
        EXPECT_GE(number.height(), figure_height - 1)
            << in << ": a number of the value axis at y " << number.top() << " is drawn smaller than the font";

    // The lines of text under the plot, top to bottom, each cut into pieces
    // where a gap of a figure's width stands between them.
    std::vector<std::vector<Piece>> lines;
    for (int y = feet + 2; y < img.height();) {
        const auto row_inked = [&](int yy) {
            for (int x = 0; x < img.width(); ++x)
                if (under_at(x, yy)) return true;
            return false;
        };
        if (!row_inked(y)) {
            ++y;
            continue;
        }
        int end = y;
        while (end + 1 < img.height() && row_inked(end + 1)) ++end;
        std::vector<Piece> pieces;
        int blank = 0;
        for (int x = 0; x < img.width(); ++x) {
            int top = end + 1, bottom = y - 1;
            for (int yy = y; yy <= end; ++yy)
                if (under_at(x, yy)) top = std::min(top, yy), bottom = std::max(bottom, yy);
            if (bottom < top) {
                ++blank;
                continue;
            }
            if (pieces.empty() || blank >= std::lround(figure)) {
                pieces.push_back(Piece{x, x, top, bottom});
            } else {
                Piece& p = pieces.back();
                p.right = x, p.top = std::min(p.top, top), p.bottom = std::max(p.bottom, bottom);
            }
            blank = 0;
        }
        lines.push_back(pieces);
        y = end + 1;
    }

    if (!d.bottom_title.isEmpty()) {
        // Its own blanks may part it in pieces ("Last  20 Games"); all of
        // them span the title and nothing else.
        if (lines.empty()) {
            ADD_FAILURE() << in << ": the bottom title \"" << text_of(d.bottom_title) << "\" is not shown";
            return;
        }
        const int span = lines.back().back().right - lines.back().front().left + 1;
        EXPECT_NEAR(span, ink_size(d.bottom_title, font).width(), 2)
            << in << ": the bottom title \"" << text_of(d.bottom_title) << "\" is not shown whole on a line of its own";
        lines.pop_back();
    }

    // Lines of one label share its centre: a piece under a label's centre
    // is its next line, any other starts a label.
    struct Label {
        double centre = 0;
        size_t first_line = 0;
        std::vector<Piece> lines;
    };
    std::vector<Label> labels;
    for (size_t l = 0; l < lines.size(); ++l)
        for (const Piece& p : lines[l]) {
            auto it = std::find_if(labels.begin(), labels.end(),
                                   [&](const Label& a) { return std::abs(a.centre - p.centre()) <= 3; });
            if (it == labels.end()) labels.push_back(Label{p.centre(), l, {p}});
            else it->lines.push_back(p);
        }
    std::sort(labels.begin(), labels.end(), [](const Label& a, const Label& b) { return a.centre < b.centre; });
    if (static_cast<int>(labels.size()) != n) {
        std::string found;
        for (const Label& a : labels) found += std::to_string(static_cast<int>(a.centre)) + " ";
        ADD_FAILURE() << in << ": " << n << " labels drawn, " << labels.size() << " read apart, centred at " << found;
        return;
    }

    // Evenly spaced, one under each bar or point that shows.
    const double pitch = n > 1 ? (labels.back().centre - labels.front().centre) / (n - 1) : 0;
    for (double centre : centres)
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const Label& a) { return std::abs(a.centre - centre) <= 2; }))
            << in << ": no label under the " << what_stands << " at x " << centre;
    // A crowded row is staggered: the labels' first lines stand on as many rows.
    std::vector<size_t> rows;
    for (const Label& a : labels)
        if (std::find(rows.begin(), rows.end(), a.first_line) == rows.end()) rows.push_back(a.first_line);
    const qreal room = static_cast<qreal>(rows.size()) * pitch - figure;

    for (int i = 1; i <= n; ++i) {
        const Label& a = labels[static_cast<size_t>(i - 1)];
        const QString text = d.axis_text(i).trimmed();
        const std::string what = in + ", label " + std::to_string(i) + " \"" + text_of(text) + "\"";
        EXPECT_NEAR(a.centre, labels.front().centre + (i - 1) * pitch, 1.5) << what << ": out of step with the others";
        for (const Piece& p : a.lines) {
            EXPECT_NEAR(p.centre(), a.centre, 1.5) << what << ": a line not centred under the others";
            EXPECT_TRUE(p.left > 0 && p.right < img.width() - 1 && p.bottom < img.height() - 1)
                << what << ": cut by the chart's edge";
        }
        const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QStringList shown = lines_matching(words, a.lines, font);
        if (shown.isEmpty()) {
            std::string widths;
            for (const Piece& p : a.lines) widths += std::to_string(p.width()) + " ";
            ADD_FAILURE() << what << ": not its whole text in the font; lines " << widths << "pixels wide";
            continue;
        }
        for (int k = 0; k < shown.size(); ++k) {
            EXPECT_GE(a.lines[static_cast<size_t>(k)].height(), ink_size(shown[k], font).height() - 1)
                << what << ": line \"" << text_of(shown[k]) << "\" drawn smaller than the font";
            if (k + 1 < shown.size()) {
                const QString joined = shown[k] + QLatin1Char(' ') + shown[k + 1].section(QLatin1Char(' '), 0, 0);
                EXPECT_GT(fm.horizontalAdvance(joined), room)
                    << what << ": \"" << text_of(joined) << "\" would stand on one line in its room of " << room;
            }
        }
    }
}

}  // namespace

void expect_bar_labels_whole(platform::Chart& chart, const QFont& font, const QString& when) {
    const QImage img = chart.image().convertToFormat(QImage::Format_RGB32);
    const platform::ChartData& d = chart.drawn_data();
    const std::string in = when.toStdString();

    // The bars: runs of columns of their colour; their feet mark the plot's bottom.
    const QRgb colour = d.set_colour(1).rgb() & 0xFFFFFF;
    std::vector<std::pair<int, int>> bars;
    int feet = -1;
    for (int x = 0; x < img.width(); ++x) {
        bool any = false;
        for (int y = 0; y < img.height(); ++y)
            if ((img.pixel(x, y) & 0xFFFFFF) == colour) any = true, feet = std::max(feet, y);
        if (!any) continue;
        if (!bars.empty() && bars.back().second == x - 1) bars.back().second = x;
        else bars.emplace_back(x, x);
    }
    if (bars.empty()) {
        ADD_FAILURE() << in << ": no bar drawn";
        return;
    }
    std::vector<double> centres;
    for (const auto& [left, right] : bars) centres.push_back((left + right) / 2.0);
    expect_point_labels_whole(img, d, font, feet, bars.front().first, centres, "bar", in);
}

void expect_line_labels_whole(platform::Chart& chart, const QFont& font, const QString& when) {
    const QImage img = chart.image().convertToFormat(QImage::Format_RGB32);
    const platform::ChartData& d = chart.drawn_data();
    const std::string in = when.toStdString();
    // Where the plot and its points stand, from the chart's own geometry.
    auto* view = chart.findChild<QChartView*>();
    QChart* c = view ? view->chart() : nullptr;
    if (!c || c->series().isEmpty()) {
        ADD_FAILURE() << in << ": no line graph drawn";
        return;
    }
    const auto on_image = [&](const QPointF& in_chart) {
        return QPointF(view->mapTo(&chart, view->mapFromScene(c->mapToScene(in_chart))));
    };
    const QRectF plot(on_image(c->plotArea().topLeft()), on_image(c->plotArea().bottomRight()));
    std::vector<double> centres;
    for (int i = 1; i <= d.points(); ++i)
        centres.push_back(on_image(c->mapToPosition(QPointF(i - 1, 0), c->series().front())).x());
    expect_point_labels_whole(img, d, font, static_cast<int>(std::lround(plot.bottom())),
                              static_cast<int>(std::floor(plot.left())), centres, "point", in);
}

}  // namespace testing_support
