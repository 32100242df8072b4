#include "platform/chart.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QValueAxis>
#include <QClipboard>
#include <gtest/gtest.h>

#include "platform/fonts.h"

#include "../support/chart_checks.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

using platform::Chart;
using platform::ChartData;
using platform::ChartType;

namespace {

// How many pixels of the image have exactly this colour.
int pixels_of(const QImage& image, const QColor& c) {
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == (c.rgb() & 0xFFFFFF)) ++n;
    return n;
}

void fill(ChartData& d, const std::vector<double>& values) {
    d.set_auto_advance(true);
    d.set_points(static_cast<int>(values.size()));
    d.set_current_set(1);
    d.set_current_point(1);
    for (double v : values) d.give_value(v);
}

}  // namespace

TEST(ChartData, AutomaticAdvanceFillsEachSetThenWrapsToTheFirst) {
    ChartData d;
    d.set_data_sets(2);
    d.set_points(3);
    d.set_auto_advance(true);
    for (double v : {1, 2, 3, 4, 5, 6}) d.give_value(v);
    EXPECT_EQ(d.current_set(), 1);
    EXPECT_EQ(d.current_point(), 1);
    for (const char* t : {"a", "b", "c"}) d.give_label(QString::fromLatin1(t));
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(d.value(1, p), p);
        EXPECT_EQ(d.value(2, p), p + 3);
    }
    EXPECT_EQ(d.label(3), "c");

    // Without advance every value lands on the same point.
    d.set_auto_advance(false);
    d.set_current_set(1);
    d.set_current_point(2);
    d.give_value(9);
    d.give_value(8);
    EXPECT_EQ(d.value(1, 2), 8);
    EXPECT_EQ(d.value(1, 3), 3);

    // Clearing the labels keeps the values; clearing all keeps nothing.
    d.clear_labels();
    EXPECT_EQ(d.label(3), "");
    EXPECT_EQ(d.value(2, 3), 6);
    d.graph_title = "t";
    d.clear_all();
    EXPECT_EQ(d.value(2, 3), 0);
    EXPECT_EQ(d.graph_title, "");

    // No points: values go nowhere, and out-of-range reads are 0.
    d.set_points(0);
    d.give_value(5);
    d.give_legend("x");
    EXPECT_EQ(d.value(1, 1), 0);
    EXPECT_EQ(d.value(3, 7), 0);
    EXPECT_EQ(d.axis_text(1), "1");
}

TEST(ChartData, ValueAxisStartsAtItsBaseAndEndsOnAStep) {
    struct Case {
        std::vector<double> values;
        std::optional<double> base, top;
        double from, to, step;
    } cases[] = {
        {{3.2, 5.6, 4.0}, {}, {}, 0, 6, 2},
        {{101, 88, 85, 79}, 50, {}, 50, 110, 20},
        {{72, 88}, 50, 130, 50, 130, 20},  // a fixed axis, as the handicap graph has
        {{45, 199}, 40, 200, 40, 200, 20},  // widened for high scores: a mark at each end
        {{72, 133}, 50, 140, 50, 140, 10},
        {{0, 0}, 0, {}, 0, 1, 1},
        {{15, 16}, 20, {}, 20, 21, 1},  // all below the base: the axis still has height
        {{-4, 6}, {}, {}, -4, 8, 2},
        {{15, 15}, 10, {}, 10, 16, 1},  // the highest value below the top, not on it
        {{}, {}, {}, 0, 1, 1},
    };
    for (const auto& c : cases) {
        ChartData d;
        fill(d, c.values);
        d.axis_base = c.base;
        d.axis_top = c.top;
        const ChartData::Axis a = d.value_axis();
        EXPECT_DOUBLE_EQ(a.from, c.from) << c.values.size();
        EXPECT_DOUBLE_EQ(a.to, c.to) << c.values.size();
        EXPECT_DOUBLE_EQ(a.step, c.step) << c.values.size();
    }
}

TEST(ChartData, PointTextsFallBackToEachOtherThenTheNumber) {
    ChartData d;
    d.set_points(3);
    d.set_auto_advance(true);
    d.give_label(" 7");
    d.give_label("");
    d.give_label("");
    d.give_legend("Pars");
    d.give_legend("Bogeys");
    EXPECT_EQ(d.axis_text(1), " 7");
    EXPECT_EQ(d.slice_text(1), "Pars");
    EXPECT_EQ(d.axis_text(2), "Bogeys");
    EXPECT_EQ(d.axis_text(3), "3");
    EXPECT_EQ(d.slice_text(3), "3");
}

// The 3-D forms show a lit top and a side in shadow; the flat forms have
// neither. A pie that cannot be shared out draws no slice.
TEST(Chart, ThreeDimensionalFormsAreShadedAndEmptyPiesDrawNothing) {
    Chart chart;
    chart.resize(360, 300);
    const QColor c = chart.data().set_colour(1);
    ASSERT_EQ(c, chart.data().point_colour(1));
    fill(chart.data(), {4, 3, 5});

    const auto drawn = [&](ChartType t) {
        chart.set_type(t);
        chart.draw();
        return chart.image();
    };
    const QImage bar3d = drawn(ChartType::bar3d);
    EXPECT_GT(pixels_of(bar3d, c), 500);
    EXPECT_GT(pixels_of(bar3d, c.lighter(150)), 100);
    EXPECT_GT(pixels_of(bar3d, c.darker(160)), 100);
    const QImage bar = drawn(ChartType::bar);
    EXPECT_GT(pixels_of(bar, c), 500);
    EXPECT_LT(pixels_of(bar, c.lighter(150)), 5);

    const QImage pie3d = drawn(ChartType::pie3d);
    EXPECT_GT(pixels_of(pie3d, c), 500);
    EXPECT_GT(pixels_of(pie3d, c.darker(150)), 100);
    const QImage pie = drawn(ChartType::pie);
    EXPECT_GT(pixels_of(pie, c), 500);
    EXPECT_LT(pixels_of(pie, c.darker(150)), 5);
    EXPECT_GT(pixels_of(drawn(ChartType::line), c), 50);

    for (const std::vector<double>& values : {std::vector<double>{0, 0, 0}, {5, -1, 3}, {}}) {
        fill(chart.data(), values);
        EXPECT_FALSE(chart.data().pie_drawable());
        for (ChartType t : {ChartType::pie, ChartType::pie3d}) {
            const QImage empty = drawn(t);
            EXPECT_EQ(empty.size(), chart.size() * chart.devicePixelRatio());
            EXPECT_LT(pixels_of(empty, c), 5);
            EXPECT_LT(pixels_of(empty, chart.data().point_colour(3)), 5);
        }
        for (ChartType t : {ChartType::bar, ChartType::bar3d, ChartType::line}) drawn(t);  // no crash
    }
    fill(chart.data(), {0, 2});
    EXPECT_TRUE(chart.data().pie_drawable());
}

TEST(Chart, ShowsTheLastDrawUntilTheNext) {
    Chart chart;
    EXPECT_FALSE(chart.drawn_type());
    fill(chart.data(), {1, 2});
    chart.set_type(ChartType::pie);
    chart.draw();
    fill(chart.data(), {7, 8, 9});
    chart.set_type(ChartType::line);
    EXPECT_EQ(chart.drawn_type(), ChartType::pie);
    EXPECT_EQ(chart.drawn_data().points(), 2);
    chart.draw();
    EXPECT_EQ(chart.drawn_type(), ChartType::line);
    EXPECT_EQ(chart.drawn_data().value(1, 3), 9);
}

TEST(Chart, CopyPutsTheChartAsDrawnOnTheClipboard) {
    Chart chart;
    chart.resize(300, 200);
    fill(chart.data(), {3, 1});
    chart.data().graph_title = "Copied";
    chart.set_type(ChartType::bar3d);
    chart.draw();
    QApplication::clipboard()->clear();
    chart.copy_to_clipboard();
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), chart.image().convertToFormat(QImage::Format_RGB32));
}

// The handicap graph: a line on a fixed axis, with any number of points.
TEST(Chart, LineOnAFixedAxisWithNoneOrOnePoint) {
    Chart chart;
    chart.resize(300, 200);
    chart.data().axis_base = 50;
    chart.data().axis_top = 130;
    chart.set_type(ChartType::line);
    for (const std::vector<double>& values : {std::vector<double>{}, {84}, {84, 140, 40}}) {
        fill(chart.data(), values);
        chart.draw();
        auto* view = chart.findChild<QChartView*>();
        ASSERT_NE(view, nullptr);
        const QList<QAbstractAxis*> axes = view->chart()->axes(Qt::Vertical);
        ASSERT_EQ(axes.size(), 1);
        auto* axis = qobject_cast<QValueAxis*>(axes.front());
        ASSERT_NE(axis, nullptr);
        EXPECT_EQ(axis->min(), 50);
        EXPECT_EQ(axis->max(), 130);
        EXPECT_FALSE(chart.image().isNull());
    }
}

namespace {

// Runs of pixels of exactly this colour along one row: [first, last] each.
std::vector<std::pair<int, int>> runs_of(const QImage& img, int y, const QColor& c) {
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < img.width(); ++x) {
        if ((img.pixel(x, y) & 0xFFFFFF) != (c.rgb() & 0xFFFFFF)) continue;
        if (!runs.empty() && runs.back().second == x - 1) runs.back().second = x;
        else runs.emplace_back(x, x);
    }
    return runs;
}

// Dark grey or black, as text is drawn: not a bar's coloured edge.
bool ink(QRgb p) {
    const int r = qRed(p), g = qGreen(p), b = qBlue(p);
    return std::max({r, g, b}) < 0x80 && std::max({r, g, b}) - std::min({r, g, b}) < 0x18;
}

}  // namespace

// A slice of nothing has no edge to draw: a pie of one whole slice shows no
// line from its centre to its rim, whichever slice is the whole, flat or 3-D.
TEST(Chart, AnEmptySliceDrawsNoOutline) {
    Chart chart;
    chart.resize(369, 305);
    const struct {
        std::vector<double> values;
        int whole;  // the slice that is all of the pie
    } cases[] = {{{5, 0, 0}, 1}, {{0, 5, 0}, 2}, {{0, 0, 5}, 3}, {{0, 4}, 2}};
    for (const auto& [values, whole] : cases) {
        fill(chart.data(), values);
        const QColor c = chart.data().point_colour(whole);
        for (ChartType t : {ChartType::pie, ChartType::pie3d}) {
            chart.set_type(t);
            chart.draw();
            const QImage img = chart.image().convertToFormat(QImage::Format_RGB32);
            // Any line across the whole slice splits a row of its colour in
            // two close runs; the legend's box stands far off.
            int split_rows = 0, filled_rows = 0;
            for (int y = 0; y < img.height(); ++y) {
                const auto runs = runs_of(img, y, c);
                if (!runs.empty() && runs.front().second - runs.front().first > 40) ++filled_rows;
                for (size_t i = 1; i < runs.size(); ++i)
                    if (runs[i].first - runs[i - 1].second <= 5) ++split_rows;
            }
            EXPECT_GT(filled_rows, 40) << values.size() << " " << int(t);
            EXPECT_EQ(split_rows, 0) << "values " << values.size() << " whole slice " << whole << " type " << int(t);
        }
    }
}

// The widest bar chart the program draws: eighteen holes in bold, in the
// charts window's place. Each hole's label stands at least a figure's width
// from the next, so that "10" "11" "12" never run together.
TEST(Chart, BarLabelsOfEighteenHolesStandApart) {
    Chart chart;
    chart.setFont(platform::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    chart.resize(369, 305);
    ChartData& d = chart.data();
    d.graph_title = "Averages All Holes";
    d.bottom_title = "Hole #";
    d.set_auto_advance(true);
    d.set_points(18);
    for (int h = 1; h <= 18; ++h) d.give_value(4 + h % 3);
    for (int h = 1; h <= 18; ++h) d.give_label(QStringLiteral(" %1").arg(h));
    for (ChartType t : {ChartType::bar3d, ChartType::bar}) {
        chart.set_type(t);
        chart.draw();
        const QImage img = chart.image().convertToFormat(QImage::Format_RGB32);
        // The rows of text from the bottom: the bottom title, then the labels.
        std::vector<bool> inked(static_cast<size_t>(img.height()));
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width() && !inked[static_cast<size_t>(y)]; ++x)
                inked[static_cast<size_t>(y)] = ink(img.pixel(x, y));
        int y = img.height() - 1;
        const auto skip = [&](bool what) {
            while (y >= 0 && inked[static_cast<size_t>(y)] == what) --y;
        };
        skip(false);
        skip(true);  // the bottom title
        skip(false);
        const int labels_bottom = y;
        skip(true);
        const int labels_top = y + 1;
        ASSERT_GT(labels_bottom - labels_top, 4) << int(t);
        // Inked columns of the label rows, and the gaps between them.
        std::vector<int> gaps;
        int last_inked = -1;
        for (int x = 0; x < img.width(); ++x) {
            bool any = false;
            for (int yy = labels_top; yy <= labels_bottom && !any; ++yy) any = ink(img.pixel(x, yy));
            if (!any) continue;
            if (last_inked >= 0 && x - last_inked > 1) gaps.push_back(x - last_inked - 1);
            last_inked = x;
        }
        // Runs of ink closer than a figure's width belong to one label:
        // every hole's label is a group of its own.
        QFont regular = chart.font();
        regular.setBold(false);
        const int figure = QFontMetrics(regular).horizontalAdvance(QLatin1Char('0'));
        int groups = last_inked < 0 ? 0 : 1;
        std::string all;
        for (int g : gaps) {
            if (g >= figure) ++groups;
            all += std::to_string(g) + " ";
        }
        EXPECT_GE(groups, 18) << int(t) << " figure " << figure << " gaps: " << all;
    }
}

// A pie of every hole has a colour for each slice: no two of the first
// twenty look alike, and past them none repeats.
TEST(Chart, EverySliceOfAPieHasAColourOfItsOwn) {
    const ChartData d;
    for (int i = 1; i <= 60; ++i)
        for (int j = i + 1; j <= 60; ++j) {
            const QColor a = d.point_colour(i), b = d.point_colour(j);
            EXPECT_NE(a.rgb(), b.rgb()) << "slices " << i << " and " << j;
            if (j <= 20) {
                EXPECT_GE(std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue()), 48)
                    << "slices " << i << " and " << j << " look alike";
            }
        }
}

// A line of twenty points, the most either window graphs, in each window's
// place and text, under a value axis of three-digit scores: numbers, the
// widest dates and three-digit scores stand whole under their points, apart
// from their neighbours, in the chart's own font.
TEST(Chart, LineLabelsOfTwentyPointsStandWholeAndApart) {
    const struct {
        const char* name;
        bool bold;
        QSize size;
        const char* bottom;
        const char* title;
        std::optional<double> top;
    } places[] = {{"last 20 graph", true, {439, 241}, "Last Recorded 18 Hole Scores", "", {}},
                  {"handicap graph", false, {460, 320}, "Last  20 Games", "Adjusted Gross Scores", 200}};
    const struct {
        const char* name;
        QString (*text)(int);
    } labels[] = {
        {"numbers", [](int) { return QString(); }},
        {"dates", [](int i) { return QStringLiteral("%1/%2/2026").arg(10 + i % 3).arg(8 + i); }},
        {"scores", [](int i) { return QStringLiteral(" %1").arg(99 + i); }},
    };
    for (const auto& place : places)
        for (const auto& label : labels) {
            Chart chart;
            chart.setFont(platform::font(QStringLiteral("MS Sans Serif"), 8.25, place.bold));
            chart.resize(place.size);
            ChartData& d = chart.data();
            d.bottom_title = place.bottom;
            d.graph_title = place.title;
            d.axis_base = 50;
            d.axis_top = place.top;
            d.set_auto_advance(true);
            d.set_points(20);
            for (int i = 1; i <= 20; ++i) d.give_value(60 + (i * 37) % 140);
            for (int i = 1; i <= 20; ++i) d.give_label(label.text(i));
            chart.set_type(ChartType::line);
            chart.draw();
            testing_support::expect_line_labels_whole(chart, chart.font(),
                                                      QStringLiteral("%1, %2").arg(place.name, label.name));
        }
}
