#include "chart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QGuiApplication>
#include <QLineSeries>
#include <QPainter>
#include <QPainterPath>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace platform {

namespace {

// Colours of sets and slices when none is given: strong and far apart,
// enough for a pie of every hole to have a colour of each slice's own.
constexpr std::array<QRgb, 20> kPalette = {
    0x1f5fbf, 0xd03030, 0x2a9d3a, 0xe0a020, 0x8e44ad, 0x16a2b8, 0xe06c1f, 0x6d4c41, 0xd63384, 0x7f8c1d,
    0x34495e, 0x9aa0a6, 0x3b3bd6, 0x40e040, 0xe04fe0, 0x33d6b5, 0xf0a8e8, 0xb8e018, 0x205830, 0xf0d098,
};

QColor palette_colour(int n) {
    n = std::max(1, n);
    if (n <= static_cast<int>(kPalette.size())) return QColor::fromRgb(kPalette[static_cast<size_t>(n - 1)]);
    // Past the palette: hues a golden angle apart, so that none repeats.
    const int k = n - static_cast<int>(kPalette.size());
    return QColor::fromHsvF(std::fmod(k * 0.381966, 1.0), 0.75, k % 2 ? 0.6 : 0.85);
}

double nice_step(double raw) {
    if (!(raw > 0) || !std::isfinite(raw)) return 1;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (m * magnitude >= raw * (1 - 1e-9)) return m * magnitude;
    return 10 * magnitude;
}

// A step that divides a fixed axis into whole intervals, as near five of
// them as the round steps allow, so that both ends carry a mark.
double dividing_step(double range) {
    double best = nice_step(range / 5);
    int best_off = -1;
    const double magnitude = std::pow(10.0, std::floor(std::log10(range)) - 2);
    for (double scale = magnitude; scale <= range; scale *= 10)
        for (double m : {1.0, 2.0, 2.5, 5.0}) {
            const double step = m * scale;
            const double intervals = range / step;
            if (std::abs(intervals - std::round(intervals)) > 1e-9 || intervals < 2) continue;
            const int off = std::abs(static_cast<int>(std::lround(intervals)) - 5);
            if (best_off < 0 || off < best_off) best = step, best_off = off;
        }
    return best;
}

QString axis_number(double v, double step) {
    const bool whole = std::abs(step - std::round(step)) < 1e-9 && std::abs(v - std::round(v)) < 1e-9;
    return whole ? QString::number(static_cast<long long>(std::llround(v))) : QString::number(v, 'g', 6);
}

}  // namespace

// --- data -----------------------------------------------------------------

void ChartData::clear_all() {
    for (auto& set : values_) std::fill(set.begin(), set.end(), 0.0);
    clear_labels();
    bottom_title.clear();
    graph_title.clear();
    std::fill(colours_.begin(), colours_.end(), std::nullopt);
}

void ChartData::clear_labels() {
    std::fill(labels_.begin(), labels_.end(), QString());
    std::fill(legends_.begin(), legends_.end(), QString());
}

void ChartData::set_data_sets(int n) {
    sets_ = std::max(1, n);
    set_ = std::clamp(set_, 1, sets_);
    resize();
}

void ChartData::set_points(int n) {
    points_ = std::max(0, n);
    point_ = std::clamp(point_, 1, std::max(1, points_));
    resize();
}

void ChartData::resize() {
    values_.resize(static_cast<size_t>(sets_));
    for (auto& set : values_) set.resize(static_cast<size_t>(points_), 0.0);
    labels_.resize(static_cast<size_t>(points_));
    legends_.resize(static_cast<size_t>(points_));
    colours_.resize(static_cast<size_t>(sets_));
}

void ChartData::set_current_set(int set) { set_ = std::clamp(set, 1, sets_); }
void ChartData::set_current_point(int point) { point_ = std::clamp(point, 1, std::max(1, points_)); }

void ChartData::advance() {
    if (!auto_advance_) return;
    if (++point_ > points_) {
        point_ = 1;
        set_ = set_ % sets_ + 1;
    }
}

void ChartData::give_value(double v) {
    if (points_ == 0) return;
    values_[static_cast<size_t>(set_ - 1)][static_cast<size_t>(point_ - 1)] = v;
    advance();
}

void ChartData::give_label(const QString& text) {
    if (points_ == 0) return;
    labels_[static_cast<size_t>(point_ - 1)] = text;
    advance();
}

void ChartData::give_legend(const QString& text) {
    if (points_ == 0) return;
    legends_[static_cast<size_t>(point_ - 1)] = text;
    advance();
}

double ChartData::value(int set, int point) const {
    if (set < 1 || set > sets_ || point < 1 || point > points_) return 0;
    return values_[static_cast<size_t>(set - 1)][static_cast<size_t>(point - 1)];
}

QString ChartData::label(int point) const {
    return point >= 1 && point <= points_ ? labels_[static_cast<size_t>(point - 1)] : QString();
}

QString ChartData::legend(int point) const {
    return point >= 1 && point <= points_ ? legends_[static_cast<size_t>(point - 1)] : QString();
}

QString ChartData::axis_text(int point) const {
    if (!label(point).isEmpty()) return label(point);
    if (!legend(point).isEmpty()) return legend(point);
    return QString::number(point);
}

QString ChartData::slice_text(int point) const {
    if (!legend(point).isEmpty()) return legend(point);
    if (!label(point).isEmpty()) return label(point).trimmed();
    return QString::number(point);
}

void ChartData::set_colour(int set, const QColor& c) {
    if (set < 1 || set > sets_) return;
    colours_[static_cast<size_t>(set - 1)] = c.isValid() ? std::optional<QColor>(c) : std::nullopt;
}

QColor ChartData::set_colour(int set) const {
    if (set >= 1 && set <= sets_ && colours_[static_cast<size_t>(set - 1)]) return *colours_[static_cast<size_t>(set - 1)];
    return palette_colour(set);
}

QColor ChartData::point_colour(int point) const {
    return palette_colour(point);
}

bool ChartData::pie_drawable() const {
    double sum = 0;
    for (int p = 1; p <= points_; ++p) {
        const double v = value(1, p);
        if (!(v >= 0) || !std::isfinite(v)) return false;
        sum += v;
    }
    return sum > 0;
}

ChartData::Axis ChartData::value_axis() const {
    double lo = 0, hi = 0;
    bool any = false;
    for (int s = 1; s <= sets_; ++s)
        for (int p = 1; p <= points_; ++p) {
            const double v = value(s, p);
            if (!std::isfinite(v)) continue;
            lo = any ? std::min(lo, v) : v;
            hi = any ? std::max(hi, v) : v;
            any = true;
        }
    Axis a;
    a.from = axis_base ? *axis_base : std::min(0.0, lo);
    if (axis_top && *axis_top > a.from) {
        a.to = *axis_top;
        a.step = dividing_step(a.to - a.from);
        return a;
    }
    const double range = std::max(hi - a.from, 0.0);
    a.step = nice_step(range > 0 ? range / 5 : 1);
    // A step of room above the highest value, so that it never lies on the frame.
    a.to = a.from + (std::floor(range / a.step + 1e-9) + 1) * a.step;
    return a;
}

// --- painted forms -----------------------------------------------------------

namespace {

// Titles at the top and the bottom; what is left is for the chart.
QRectF paint_titles(QPainter& p, const QRectF& area, const ChartData& d) {
    QRectF rest = area.adjusted(4, 6, -4, -6);
    QFont title_font = p.font();
    title_font.setBold(true);
    title_font.setPointSizeF(title_font.pointSizeF() * 1.25);
    if (!d.graph_title.isEmpty()) {
        p.save();
        p.setFont(title_font);
        const qreal h = QFontMetricsF(title_font).height();
        p.setPen(Qt::black);
        p.drawText(QRectF(rest.left(), rest.top(), rest.width(), h), Qt::AlignCenter, d.graph_title);
        p.restore();
        rest.setTop(rest.top() + h + 4);
    }
    return rest;
}

void paint_bottom_title(QPainter& p, QRectF& rest, const ChartData& d) {
    if (d.bottom_title.isEmpty()) return;
    const qreal h = QFontMetricsF(p.font()).height();
    p.setPen(Qt::black);
    p.drawText(QRectF(rest.left(), rest.bottom() - h, rest.width(), h), Qt::AlignCenter, d.bottom_title);
    rest.setBottom(rest.bottom() - h - 4);
}

// The labels of the points under their bars, in the chart's own font.
// Neighbouring labels of a row stand at least a figure's width apart, so
// that "10" "11" "12" never read as one number: a row too crowded for that
// is staggered over as many rows as it takes, and a label of words breaks
// between them only where its room ends.
struct PointLabels {
    std::vector<QStringList> lines;  // [point - 1]
    std::vector<int> row;            // [point - 1], from 0
    std::vector<qreal> row_top;      // each row's top below the first's
    qreal height = 0;
};

PointLabels lay_out_point_labels(const ChartData& d, const QFont& font, qreal slot) {
    const QFontMetricsF m(font);
    QFont regular = font;
    regular.setBold(false);
    const qreal gap = QFontMetricsF(regular).horizontalAdvance(QLatin1Char('0'));
    const int n = d.points();
    std::vector<QStringList> words(static_cast<size_t>(n));
    qreal widest_word = 0;
    for (int i = 1; i <= n; ++i) {
        words[static_cast<size_t>(i - 1)] = d.axis_text(i).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& word : words[static_cast<size_t>(i - 1)])
            widest_word = std::max(widest_word, m.horizontalAdvance(word));
    }
    int rows = 1;
    while (rows < n && widest_word + gap > rows * slot) ++rows;
    const qreal room = rows * slot - gap;

    PointLabels out;
    out.lines.resize(static_cast<size_t>(n));
    out.row.resize(static_cast<size_t>(n));
    std::vector<int> row_lines(static_cast<size_t>(rows), 0);
    for (int i = 0; i < n; ++i) {
        QStringList& lines = out.lines[static_cast<size_t>(i)];
        QString line;
        for (const QString& word : words[static_cast<size_t>(i)]) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && m.horizontalAdvance(longer) > room) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        if (!line.isEmpty()) lines << line;
        out.row[static_cast<size_t>(i)] = i % rows;
        int& most = row_lines[static_cast<size_t>(i % rows)];
        most = std::max(most, static_cast<int>(lines.size()));
    }
    for (int r = 0; r < rows; ++r) {
        out.row_top.push_back(out.height);
        out.height += row_lines[static_cast<size_t>(r)] * m.height();
    }
    return out;
}

// Where the parts of a bar chart stand: the value axis's numbers left of the
// plot, the points' labels under it, and with depth a box behind it.
struct BarLayout {
    QRectF rest;  // the area less the titles
    ChartData::Axis axis;
    qreal label_w = 0;  // the widest number of the value axis
    qreal depth = 0;
    QPointF back;  // from a point of the plot to the box's back wall
    QRectF plot;
    qreal slot = 0;  // the width of each point
    PointLabels labels;

    qreal y_of(double v) const {
        const double t = (std::clamp(v, axis.from, axis.to) - axis.from) / (axis.to - axis.from);
        return plot.bottom() - t * plot.height();
    }
};

// Paints the titles and lays out what is left of `area`.
BarLayout lay_out_bars(QPainter& p, const QRectF& area, const ChartData& d, bool deep) {
    BarLayout l;
    l.rest = paint_titles(p, area, d);
    paint_bottom_title(p, l.rest, d);
    l.axis = d.value_axis();
    const QFontMetricsF fm(p.font());
    for (double v = l.axis.from; v <= l.axis.to + l.axis.step * 1e-6; v += l.axis.step)
        l.label_w = std::max(l.label_w, fm.horizontalAdvance(axis_number(v, l.axis.step)));
    l.depth = deep ? std::clamp(l.rest.width() / 30, 6.0, 14.0) : 0.0;
    l.back = QPointF(l.depth, -l.depth);
    l.plot = QRectF(l.rest.left() + l.label_w + 6, l.rest.top() + l.depth + fm.height() / 2, 0, 0);
    l.plot.setRight(l.rest.right() - std::max(l.depth, 4.0));
    l.slot = l.plot.width() / std::max(1, d.points());
    l.labels = lay_out_point_labels(d, p.font(), l.slot);
    l.plot.setBottom(l.rest.bottom() - l.labels.height - 4);
    return l;
}

// The box the bars stand in: floor, back wall, left wall.
void paint_bar_box(QPainter& p, const BarLayout& l) {
    const QRectF& plot = l.plot;
    const QColor wall(0xe8, 0xe8, 0xe8), floor(0xd0, 0xd0, 0xd0), side(0xdc, 0xdc, 0xdc);
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
    p.setBrush(wall);
    p.drawRect(plot.translated(l.back));
    p.setBrush(side);
    p.drawPolygon(QPolygonF({plot.topLeft(), plot.topLeft() + l.back, plot.bottomLeft() + l.back, plot.bottomLeft()}));
    p.setBrush(floor);
    p.drawPolygon(
        QPolygonF({plot.bottomLeft(), plot.bottomLeft() + l.back, plot.bottomRight() + l.back, plot.bottomRight()}));
}

// A line across the plot at each mark of the value axis, with its number;
// flat, the axis and the base line.
void paint_value_axis(QPainter& p, const BarLayout& l, bool deep) {
    const QFontMetricsF fm(p.font());
    const QRectF& plot = l.plot;
    for (double v = l.axis.from; v <= l.axis.to + l.axis.step * 1e-6; v += l.axis.step) {
        const qreal y = l.y_of(v);
        if (deep) {
            p.setPen(QPen(QColor(0xa0, 0xa0, 0xa0), 1));
            p.drawLine(QPointF(plot.left(), y), QPointF(plot.left(), y) + l.back);
            p.drawLine(QPointF(plot.left(), y) + l.back, QPointF(plot.right(), y) + l.back);
        } else {
            p.setPen(QPen(QColor(0xe0, 0xe0, 0xe0), 1));
            p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        }
        p.setPen(Qt::black);
        p.drawText(QRectF(l.rest.left(), y - fm.height() / 2, l.label_w, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, axis_number(v, l.axis.step));
    }
    if (!deep) {
        p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
        p.drawLine(plot.topLeft(), plot.bottomLeft());
        p.drawLine(plot.bottomLeft(), plot.bottomRight());
    }
}

// The sets' bars of each point side by side; with depth each has a lit top
// and a side in shadow.
void paint_bar_sets(QPainter& p, const BarLayout& l, const ChartData& d, bool deep) {
    const qreal group = l.slot * (deep ? 0.7 : 0.6);
    const int sets = d.data_sets();
    const qreal bar = group / sets;
    const qreal bar_depth = std::min(l.depth, bar * 0.8);
    const QPointF bar_back(bar_depth, -bar_depth);
    for (int i = 1; i <= d.points(); ++i) {
        const qreal left = l.plot.left() + (i - 1) * l.slot + (l.slot - group) / 2;
        for (int s = 1; s <= sets; ++s) {
            const QColor c = d.set_colour(s);
            const qreal x = left + (s - 1) * bar;
            const QRectF front(QPointF(x, l.y_of(d.value(s, i))), QPointF(x + bar, l.plot.bottom()));
            if (deep) {
                p.setPen(QPen(c.darker(200), 1));
                p.setBrush(c.darker(160));  // the side in shadow
                p.drawPolygon(QPolygonF({front.topRight(), front.topRight() + bar_back,
                                         front.bottomRight() + bar_back, front.bottomRight()}));
                p.setBrush(c.lighter(150));  // the lit top
                p.drawPolygon(QPolygonF({front.topLeft(), front.topLeft() + bar_back, front.topRight() + bar_back,
                                         front.topRight()}));
            } else {
                if (front.height() <= 0) continue;
                p.setPen(QPen(c.darker(160), 1));
            }
            p.setBrush(c);
            p.drawRect(front);
        }
    }
}

// Each label centred under its bar, line under line, kept on the chart.
void paint_bar_labels(QPainter& p, const BarLayout& l, const QRectF& area, int points) {
    const QFontMetricsF fm(p.font());
    p.setPen(Qt::black);
    const qreal top = l.plot.bottom() + 2;
    for (int i = 1; i <= points; ++i) {
        const qreal centre = l.plot.left() + (i - 0.5) * l.slot;
        const QStringList& lines = l.labels.lines[static_cast<size_t>(i - 1)];
        qreal y = top + l.labels.row_top[static_cast<size_t>(l.labels.row[static_cast<size_t>(i - 1)])];
        for (const QString& line : lines) {
            const qreal w = fm.horizontalAdvance(line);
            const qreal x = std::clamp(centre - w / 2, area.left(), std::max(area.left(), area.right() - w));
            p.drawText(QRectF(x, y, w, fm.height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, line);
            y += fm.height();
        }
    }
}

// Bars, flat or standing in a box with depth, over the points' labels.
void paint_bars(QPainter& p, const QRectF& area, const ChartData& d, bool deep) {
    const BarLayout layout = lay_out_bars(p, area, d, deep);
    if (layout.plot.width() < 10 || layout.plot.height() < 10) return;
    if (deep) paint_bar_box(p, layout);
    paint_value_axis(p, layout, deep);
    if (d.points() == 0) return;
    paint_bar_sets(p, layout, d, deep);
    paint_bar_labels(p, layout, area, d.points());
}

// The legend of a pie: a box in each slice's colour and its text, in as
// many columns as it takes for every entry to stand inside the chart.
struct Legend {
    std::vector<QRectF> boxes;  // [point - 1]
    std::vector<QPointF> texts;  // where each text starts: left, top
    qreal width = 0;
};

Legend lay_out_legend(const ChartData& d, const QFontMetricsF& fm, const QRectF& rest) {
    Legend legend;
    const int n = d.points();
    if (n == 0) return legend;
    const qreal spacing = 4, row_h = fm.height() + spacing, box = std::round(fm.height() * 0.8), column_gap = 12;
    const int fit = std::max(1, static_cast<int>((rest.height() + spacing) / row_h));
    // As few columns as hold every entry, as even as they go.
    const int least_columns = (n + fit - 1) / fit;
    const int rows = (n + least_columns - 1) / least_columns;
    const int columns = (n + rows - 1) / rows;
    std::vector<qreal> column_w(static_cast<size_t>(columns), 0);
    for (int i = 0; i < n; ++i) {
        qreal& w = column_w[static_cast<size_t>(i / rows)];
        w = std::max(w, box + 6 + fm.horizontalAdvance(d.slice_text(i + 1)));
    }
    for (qreal w : column_w) legend.width += w;
    legend.width += (columns - 1) * column_gap;
    // Whole pixels, so that the boxes' edges stay sharp.
    qreal x = std::round(rest.right() - legend.width);
    const qreal y0 = std::round(rest.top() + std::max(0.0, (rest.height() - (rows * row_h - spacing)) / 2));
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows && c * rows + r < n; ++r) {
            const qreal y = y0 + r * row_h;
            legend.boxes.emplace_back(x + 0.5, std::round(y + (fm.height() - box) / 2) + 0.5, box, box);
            legend.texts.emplace_back(x + box + 6, y);
        }
        x += column_w[static_cast<size_t>(c)] + column_gap;
    }
    return legend;
}

// A pie, flat or seen from above at a slant on a rim, beside its legend.
void paint_pie(QPainter& p, const QRectF& area, const ChartData& d, bool deep) {
    QRectF rest = paint_titles(p, area, d);
    paint_bottom_title(p, rest, d);
    if (!d.pie_drawable()) return;  // nothing to share out: an empty chart
    const int n = d.points();
    const QFontMetricsF fm(p.font());
    const Legend legend = lay_out_legend(d, fm, rest);
    const QRectF pie_area = rest.adjusted(0, 0, -legend.width - 8, 0);
    // Flat: a disc; in 3-D an ellipse half as high as wide on a rim a tenth as thick.
    const qreal w = deep ? std::min(pie_area.width(), pie_area.height() / 0.6)
                         : std::min(pie_area.width(), pie_area.height()) * 0.95;
    if (w >= 10) {
        const QRectF top = deep ? QRectF(pie_area.center().x() - w / 2, pie_area.center().y() - w * 0.3, w, w * 0.5)
                                : QRectF(pie_area.center().x() - w / 2, pie_area.center().y() - w / 2, w, w);
        const qreal thick = deep ? w * 0.1 : 0;
        double sum = 0;
        for (int i = 1; i <= n; ++i) sum += d.value(1, i);
        // A slice too small to span a sixteenth of a degree is not drawn: its
        // outline alone would be a line from the centre to the rim.
        const auto for_slices = [&](auto&& paint_slice) {
            double start = 90 * 16;  // from twelve o'clock, clockwise
            for (int i = 1; i <= n; ++i) {
                const double span = -d.value(1, i) / sum * 360 * 16;
                const int whole_span = static_cast<int>(std::lround(span));
                if (whole_span != 0) paint_slice(i, static_cast<int>(std::lround(start)), whole_span);
                start += span;
            }
        };
        // A slice of the whole pie is an ellipse, with no edge along a radius.
        const auto draw_slice = [&p](const QRectF& r, int start, int span) {
            if (std::abs(span) >= 360 * 16) p.drawEllipse(r);
            else p.drawPie(r, start, span);
        };
        // The rim: the slices stacked downwards in shadow, then the lit top.
        for (int k = static_cast<int>(thick); k >= 1; --k) {
            for_slices([&](int i, int start, int span) {
                const QColor c = d.point_colour(i).darker(k == static_cast<int>(thick) ? 190 : 150);
                p.setPen(Qt::NoPen);
                p.setBrush(c);
                draw_slice(top.translated(0, k), start, span);
            });
        }
        for_slices([&](int i, int start, int span) {
            p.setPen(QPen(d.point_colour(i).darker(170), 1));
            p.setBrush(d.point_colour(i));
            draw_slice(top, start, span);
        });
    }

    for (int i = 1; i <= n; ++i) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(d.point_colour(i));
        p.drawRect(legend.boxes[static_cast<size_t>(i - 1)]);
        const QPointF at = legend.texts[static_cast<size_t>(i - 1)];
        p.drawText(QRectF(at.x(), at.y(), fm.horizontalAdvance(d.slice_text(i)), fm.height()),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, d.slice_text(i));
    }
}

}  // namespace

// --- the control ---------------------------------------------------------------

Chart::Chart(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(false);
    view_ = new QChartView(this);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setBackgroundBrush(Qt::white);
    view_->hide();
}

Chart::~Chart() = default;

namespace {

// A view lays its chart out when it is resized, which for a chart not yet
// shown happens only as it is grabbed, and a line graph whose labels asked
// for other room is laid out again only by the event loop: both are done
// here, so that the chart stands as it will be seen.
void lay_out_line(QChartView* view, const QSize& size) {
    QChart* chart = view->chart();
    if (!chart) return;
    chart->resize(size);
    for (int pass = 0; pass < 4 && !chart->layout()->isActivated(); ++pass) chart->layout()->activate();
}

}  // namespace

void Chart::draw() {
    drawn_ = data_;
    drawn_type_ = type_;
    const bool line = type_ == ChartType::line;
    if (line) build_line();
    view_->setVisible(line);
    if (line) lay_out_line(view_, size());
    update();
}

namespace {

// Qt Charts draws its titles as rich text: a title shows as typed only with
// its markup escaped and its runs of blanks kept.
QString plain_title(const QString& text) {
    return text.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
}

}  // namespace

namespace {

// The point labels of a line graph, laid out as the bars' are and drawn
// over the category axis, whose own labels, unseen, only hold the room for
// them: Qt Charts would hide a label wider than its slot at either end of
// the axis, and could neither stagger labels nor keep them apart.
struct LineLabels {
    QChart* chart = nullptr;
    QCategoryAxis* axis = nullptr;
    QAbstractSeries* series = nullptr;
    ChartData data;
    QFont font;
    std::vector<QGraphicsSimpleTextItem*> items;
    int room = 0;  // lines of text the axis holds under the plot
};

// Category labels are keys and must differ; a comment keeps them apart unseen.
QString room_holder(int lines, int i) {
    QStringList blank;
    for (int k = 0; k < std::max(1, lines); ++k) blank << QStringLiteral("&nbsp;");
    return blank.join(QStringLiteral("<br>")) + QStringLiteral("<!--%1-->").arg(i);
}

void hold_room(LineLabels& l, int lines) {
    const int n = l.data.points();
    for (int i = 0; i < n; ++i) l.axis->replaceLabel(room_holder(l.room, i), room_holder(lines, i));
    l.room = lines;
}

void place_line_labels(LineLabels& l) {
    for (QGraphicsSimpleTextItem* item : l.items) delete item;
    l.items.clear();
    const QRectF plot = l.chart->plotArea();
    const int n = l.data.points();
    if (n == 0 || plot.width() <= 0) return;
    const QFontMetricsF fm(l.font);
    const PointLabels labels = lay_out_point_labels(l.data, l.font, plot.width() / n);
    // Rows of labels need as much room under the plot, and the labels at
    // either end the room they stand out past it: taking it lays the chart
    // out again, and this is called once more.
    const int lines = static_cast<int>(std::lround(labels.height / fm.height()));
    if (lines != l.room) hold_room(l, lines);
    const qreal edge = 4, right = l.chart->size().width();
    std::vector<qreal> centres;
    qreal short_left = 0, short_right = 0;
    for (int i = 1; i <= n; ++i) {
        centres.push_back(l.chart->mapToPosition(QPointF(i - 1, 0), l.series).x());
        for (const QString& line : labels.lines[static_cast<size_t>(i - 1)]) {
            const qreal half = fm.horizontalAdvance(line) / 2;
            short_left = std::max(short_left, edge - (centres.back() - half));
            short_right = std::max(short_right, centres.back() + half - (right - edge));
        }
    }
    if (short_left > 0.5 || short_right > 0.5) {
        QMargins m = l.chart->margins();
        m.setLeft(m.left() + static_cast<int>(std::ceil(std::max(0.0, short_left))));
        m.setRight(m.right() + static_cast<int>(std::ceil(std::max(0.0, short_right))));
        l.chart->setMargins(m);
    }
    // Under the axis's ticks, as its own labels would stand.
    const qreal top = plot.bottom() + 5;
    for (int i = 1; i <= n; ++i) {
        const qreal centre = centres[static_cast<size_t>(i - 1)];
        qreal y = top + labels.row_top[static_cast<size_t>(labels.row[static_cast<size_t>(i - 1)])];
        for (const QString& line : labels.lines[static_cast<size_t>(i - 1)]) {
            const qreal w = fm.horizontalAdvance(line);
            auto* item = new QGraphicsSimpleTextItem(line, l.chart);
            item->setFont(l.font);
            item->setBrush(Qt::black);
            item->setPen(Qt::NoPen);
            item->setZValue(1000);
            item->setPos(std::round(std::clamp(centre - w / 2, 0.0, std::max(0.0, right - w))), std::round(y));
            l.items.push_back(item);
            y += fm.height();
        }
    }
}

}  // namespace

void Chart::build_line() {
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->legend()->hide();
    chart->setTitle(plain_title(drawn_.graph_title));
    QFont title_font = font();
    title_font.setBold(true);
    title_font.setPointSizeF(title_font.pointSizeF() * 1.25);
    chart->setTitleFont(title_font);
    // Every text in black and in the chart's own font, as the bars have them.
    chart->setTitleBrush(Qt::black);
    const int n = drawn_.points();

    auto labels = std::make_shared<LineLabels>();
    labels->chart = chart;
    labels->data = drawn_;
    labels->font = font();
    labels->room = 1;
    // Points stand at 0 .. n - 1, each in its own slot; the ticks part them.
    auto* x_axis = new QCategoryAxis;
    labels->axis = x_axis;
    x_axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    x_axis->setRange(-0.5, std::max(1, n) - 0.5);
    x_axis->setStartValue(-0.5);
    for (int i = 0; i < n; ++i) x_axis->append(room_holder(labels->room, i), i + 0.5);
    // An axis with no category at all is not laid out, and its title would
    // stand in the corner: a blank one keeps it under the plot.
    if (n == 0) x_axis->append(QStringLiteral(" "), 0.5);
    x_axis->setGridLineVisible(false);
    x_axis->setTitleText(plain_title(drawn_.bottom_title));
    x_axis->setTruncateLabels(false);
    x_axis->setTitleFont(font());
    x_axis->setTitleBrush(Qt::black);
    x_axis->setLabelsFont(font());
    x_axis->setLabelsBrush(QBrush(Qt::transparent));
    const ChartData::Axis a = drawn_.value_axis();
    auto* y_axis = new QValueAxis;
    y_axis->setRange(a.from, a.to);
    y_axis->setTickCount(static_cast<int>(std::lround((a.to - a.from) / a.step)) + 1);
    y_axis->setLabelFormat(std::abs(a.step - std::round(a.step)) < 1e-9 && std::abs(a.from - std::round(a.from)) < 1e-9
                               ? QStringLiteral("%.0f")
                               : QStringLiteral("%g"));
    y_axis->setLabelsFont(font());
    y_axis->setLabelsBrush(Qt::black);
    chart->addAxis(x_axis, Qt::AlignBottom);
    chart->addAxis(y_axis, Qt::AlignLeft);
    // Axes are laid out only around a series: an empty one keeps the titles
    // and the frame in their places when there is nothing to draw.
    for (int s = 1; s <= (n == 0 ? 1 : drawn_.data_sets()); ++s) {
        auto* series = new QLineSeries;
        for (int i = 1; i <= n; ++i) series->append(i - 1, drawn_.value(s, i));
        series->setColor(drawn_.set_colour(s));
        series->setPen(QPen(drawn_.set_colour(s), 2));
        series->setPointsVisible(true);
        chart->addSeries(series);
        series->attachAxis(x_axis);
        series->attachAxis(y_axis);
        if (s == 1) labels->series = series;
    }
    connect(chart, &QChart::plotAreaChanged, chart, [labels] { place_line_labels(*labels); });
    QChart* old = view_->chart();
    view_->setChart(chart);
    delete old;
}

QImage Chart::image() {
    if (view_->isVisibleTo(this)) lay_out_line(view_, size());
    return grab().toImage();
}

void Chart::copy_to_clipboard() { QGuiApplication::clipboard()->setImage(image()); }

void Chart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!drawn_type_) return;
    p.setRenderHint(QPainter::Antialiasing);
    switch (*drawn_type_) {
        case ChartType::bar: paint_bars(p, rect(), drawn_, false); break;
        case ChartType::bar3d: paint_bars(p, rect(), drawn_, true); break;
        case ChartType::pie: paint_pie(p, rect(), drawn_, false); break;
        case ChartType::pie3d: paint_pie(p, rect(), drawn_, true); break;
        case ChartType::line: break;  // the view's
    }
}

void Chart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    view_->setGeometry(rect());
}

}  // namespace platform
