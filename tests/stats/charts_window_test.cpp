/*
 * Drives the chart window through its menu actions and inspects the chart data that results. An
 * item action picks the figures and draws them as bars or a pie; the two check marks, threeD_cmd
 * for bars and Pie3D for pies, choose flat or 3-D and also redraw whatever is on show as their own
 * kind. The chart on show therefore depends on the order of the triggers, which the tests follow
 * step by step. The last test runs every available item in both forms with three sets of figures
 * to see that all text fits.
 */
#include "stats/charts_window.h"

#include "platform/chart.h"
#include "sample_course.h"

#include "../support/chart_checks.h"
#include "../support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using platform::ChartType;
using testing_support::child;

namespace {

// Reads the first data set, whose points count from 1. Comparing two of these lists shows whether
// a redraw kept the figures while the type changed.
std::vector<double> drawn_values(const platform::Chart& chart) {
    std::vector<double> v;
    for (int p = 1; p <= chart.drawn_data().points(); ++p) v.push_back(chart.drawn_data().value(1, p));
    return v;
}

}  // namespace

TEST(ChartsWindow, OpensWithTheParItemsOfTheCourseAndNoChart) {
    const course::CourseRecord c = test_course::with_rounds();
    stats::ChartsWindow w(c);
    // An item is enabled when the course has holes of that par. This course has none of par 6, so
    // P6_cmd starts disabled, and the copy with sixes throughout turns that round.
    EXPECT_EQ(w.windowTitle(), "Bar Charts");
    for (const char* name : {"P3_cmd", "P4_cmd", "P5_cmd", "All_Cmd", "ScDist_cmd", "Score_cmd", "GrDist_cmd"})
        EXPECT_TRUE(w.action(name)->isEnabled()) << name;
    EXPECT_FALSE(w.action("P6_cmd")->isEnabled());
    EXPECT_TRUE(w.action("threeD_cmd")->isChecked());
    EXPECT_TRUE(w.action("Pie3D")->isChecked());
    // drawn_type() is empty until a first chart is drawn, so code that reads its value must be
    // sure that an item was triggered before.
    EXPECT_FALSE(w.chart()->drawn_type());

    course::CourseRecord sixes = c;
    for (int h = 1; h <= 18; ++h) sixes.par_by_hole[h] = 6;
    stats::ChartsWindow all_sixes(sixes);
    for (const char* name : {"P3_cmd", "P4_cmd", "P5_cmd"}) EXPECT_FALSE(all_sixes.action(name)->isEnabled()) << name;
    EXPECT_TRUE(all_sixes.action("P6_cmd")->isEnabled());
}

TEST(ChartsWindow, ParThreesAreBarsOfThoseHolesInHoleOrder) {
    const course::CourseRecord c = test_course::with_rounds();
    stats::ChartsWindow w(c);
    w.action("P3_cmd")->trigger();
    const platform::ChartData& d = w.chart()->drawn_data();
    EXPECT_EQ(w.chart()->drawn_type(), ChartType::bar3d);
    EXPECT_EQ(d.graph_title, "Averages Par Three's");
    EXPECT_EQ(d.bottom_title, "Hole #");
    ASSERT_EQ(d.points(), 4);
    EXPECT_EQ(d.data_sets(), 1);
    // The labels are hole numbers with a leading space, not positions: the fourth bar is hole 16.
    const char* labels[] = {" 3", " 7", " 11", " 16"};
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(d.label(p), labels[p - 1]);
    EXPECT_FLOAT_EQ(d.value(1, 4), 3.0f);

    // All holes after it: no label of the four-bar chart is left behind.
    w.action("All_Cmd")->trigger();
    ASSERT_EQ(w.chart()->drawn_data().points(), 18);
    // Point 4 read " 16" on the chart before, so this shows that the labels are written anew for
    // the 18 holes.
    EXPECT_EQ(w.chart()->drawn_data().label(4), " 4");
    EXPECT_EQ(w.chart()->drawn_data().label(18), " 18");
}

// The check marks redraw what is shown in their type, and decide the type
// of the next chart of their menu.
TEST(ChartsWindow, ThreeDimensionalChecksRedrawTheChartOnShow) {
    const course::CourseRecord c = test_course::with_rounds();
    stats::ChartsWindow w(c);
    platform::Chart* chart = w.chart();

    // Triggering a checkable action flips its mark. With no chart on show that is all that
    // happens, but the mark is remembered, which is why the next pie comes out flat.
    w.action("Pie3D")->trigger();  // before any chart: nothing drawn yet
    EXPECT_FALSE(w.action("Pie3D")->isChecked());
    EXPECT_FALSE(chart->drawn_type());
    w.action("Score_cmd")->trigger();
    EXPECT_EQ(chart->drawn_type(), ChartType::pie);
    EXPECT_EQ(chart->drawn_data().graph_title, "Distribution by Hole Scores");
    const std::vector<double> pie = drawn_values(*chart);
    EXPECT_EQ(pie, (std::vector<double>{40, 30, 6, 1, 12}));

    w.action("Pie3D")->trigger();
    EXPECT_EQ(chart->drawn_type(), ChartType::pie3d);
    EXPECT_EQ(drawn_values(*chart), pie);

    // The mark was set, so this clears it, and the pie on show becomes flat bars. The names that
    // the pie had for its slices are now found on the axis, "Pars" under the first bar.
    w.action("threeD_cmd")->trigger();  // the pie's values as flat bars
    EXPECT_FALSE(w.action("threeD_cmd")->isChecked());
    EXPECT_EQ(chart->drawn_type(), ChartType::bar);
    EXPECT_EQ(drawn_values(*chart), pie);
    EXPECT_EQ(chart->drawn_data().axis_text(1), "Pars");

    // Each kind follows its own mark. Pie3D was set again above, so this pie is 3-D although
    // threeD_cmd is clear, and the bars after it are flat.
    w.action("GrDist_cmd")->trigger();  // a pie again, in 3-D as its check says
    EXPECT_EQ(chart->drawn_type(), ChartType::pie3d);
    EXPECT_EQ(chart->drawn_data().legend(4), "Chip In's");
    w.action("P5_cmd")->trigger();  // and bars flat
    EXPECT_EQ(chart->drawn_type(), ChartType::bar);
    EXPECT_EQ(chart->drawn_data().points(), 4);
    // A bar chart after a pie keeps no legend of the pie.
    EXPECT_EQ(chart->drawn_data().legend(1), "");
}

TEST(ChartsWindow, PiesOfNothingDrawEmptyAndCopyGoesToTheClipboard) {
    course::CourseRecord c = test_course::with_rounds();
    // With all four counts at zero the pie has no total to divide by. The type is still recorded
    // and the check mark still switches it, while pie_drawable() reports that there are no slices.
    c.total_one_putt_greens = c.total_two_putt_greens = c.total_three_putt_greens = c.total_chip_ins = 0;
    stats::ChartsWindow w(c);
    w.show();
    w.action("GrDist_cmd")->trigger();
    EXPECT_EQ(w.chart()->drawn_type(), ChartType::pie3d);
    EXPECT_FALSE(w.chart()->drawn_data().pie_drawable());
    w.action("Pie3D")->trigger();
    EXPECT_EQ(w.chart()->drawn_type(), ChartType::pie);

    w.action("P4_cmd")->trigger();
    // Emptying the clipboard first makes sure that the image found afterwards comes from this
    // click.
    QApplication::clipboard()->clear();
    child<QPushButton>(&w, "Command3")->click();
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    // QImage treats images of different formats as unequal, and the clipboard may hand back
    // another format than the chart's, so both are converted before they are compared.
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), w.chart()->image().convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(w.isVisible());

    // Escape does not close it; OK does.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    child<QPushButton>(&w, "Command2")->click();
    EXPECT_FALSE(w.isVisible());
}

namespace {

// A high handicap's cards: hole scores of 10 to 14, every round over 100.
course::CourseRecord high_handicap() {
    course::CourseRecord c = test_course::with_rounds();
    // Totals over five rounds: the first term is five times a score of 10 to 14, and h % 3 adds up
    // to two strokes so that many averages are not whole. Hole 4 gets 5 * 14 + 1 = 71, or 14.2 a
    // round. The score counts below agree with five rounds, 2 + 9 + 79 = 90 holes, and so do the
    // putt counts, 4 + 48 + 38 = 90.
    for (int h = 1; h <= 18; ++h) c.total_strokes_by_hole[h] = static_cast<course::int16>(5 * (10 + h % 5) + h % 3);
    c.count_under_100 = c.count_under_90 = c.count_under_80 = c.count_under_70 = 0;
    c.total_pars = 2;
    c.total_bogeys = 9;
    c.total_birdies = c.total_eagles = 0;
    c.total_others = 79;
    c.total_one_putt_greens = 4;
    c.total_two_putt_greens = 48;
    c.total_three_putt_greens = 38;
    c.total_chip_ins = 0;
    return c;
}

// The widest figures a course file holds: holes of every par from 3 to 6,
// averages of every size up to 32767 from one round, totals of every size.
course::CourseRecord widest() {
    course::CourseRecord c = test_course::with_rounds();
    // With a single round the average of a hole equals its total, so the totals below appear on
    // the chart at full size.
    c.rounds_played = 1;
    for (int h = 1; h <= 18; ++h) {
        // Pars run 4, 5, 6, 3 and repeat, which gives every par item holes to draw, P6_cmd
        // included.
        c.par_by_hole[h] = static_cast<course::int16>(3 + h % 4);
        // The totals grow by a factor of 1.8 from hole to hole, rounded up: 2, 4, 6 and so on.
        // Hole 18 would reach about 39346, beyond a 16-bit integer, so the limit must be applied
        // before the cast; hole 17, at about 21860, is still under it.
        c.total_strokes_by_hole[h] = static_cast<course::int16>(std::min(32767.0, std::ceil(std::pow(1.8, h))));
    }
    c.count_under_100 = c.count_under_90 = 1;
    c.count_under_80 = c.count_under_70 = 0;
    c.total_pars = 32767;
    c.total_bogeys = 9000;
    c.total_birdies = 450;
    c.total_eagles = 3;
    c.total_others = 32767;
    c.total_one_putt_greens = 24000;
    c.total_two_putt_greens = 32767;
    c.total_three_putt_greens = 9000;
    c.total_chip_ins = 3;
    return c;
}

}  // namespace

// Every chart the window draws, flat and 3-D, and each redrawn as the other
// kind, with ordinary, high-handicap and the widest figures: every label
// and legend entry stands whole inside the chart in the window's own text.
TEST(ChartsWindow, EveryChartShowsItsLabelsAndLegendWholeInTheWindowsText) {
    const struct {
        const char* name;
        course::CourseRecord course;
    } courses[] = {{"ordinary", test_course::with_rounds()}, {"high handicap", high_handicap()}, {"widest", widest()}};
    const char* const items[] = {"All_Cmd", "P3_cmd", "P4_cmd", "P5_cmd", "P6_cmd", "ScDist_cmd", "Score_cmd", "GrDist_cmd"};
    for (const auto& [name, c] : courses) {
        stats::ChartsWindow w(c);
        w.show();
        const auto set_check = [&](const char* check, bool on) {
            // trigger() flips the mark, so it is called only when the mark differs from the wanted
            // state.
            if (w.action(check)->isChecked() != on) w.action(check)->trigger();
        };
        const auto expect_whole = [&](const QString& when) {
            // Reads the type without testing for an empty one, so this may be called only after an
            // item has been triggered.
            const ChartType t = *w.chart()->drawn_type();
            if (t == ChartType::pie || t == ChartType::pie3d)
                testing_support::expect_pie_legend_whole(*w.chart(), w.font(), when);
            else
                testing_support::expect_bar_labels_whole(*w.chart(), w.font(), when);
        };
        for (const char* item : items) {
            // A disabled action ignores trigger(), and the chart of the item before would be
            // checked again under the wrong name. P6_cmd is skipped in this way for courses
            // without a par 6.
            if (!w.action(item)->isEnabled()) continue;
            // The pies are the two items with "Dist" in their names and Score_cmd; the rest draw
            // bars.
            const bool pie = QByteArray(item).contains("Dist") || QByteArray(item) == "Score_cmd";
            const char* own = pie ? "Pie3D" : "threeD_cmd";
            const char* other = pie ? "threeD_cmd" : "Pie3D";
            for (bool deep : {true, false}) {
                const QString when = QStringLiteral("%1 %2 %3").arg(QLatin1String(name), QLatin1String(item),
                                                                    deep ? QStringLiteral("3-D") : QStringLiteral("flat"));
                set_check(own, deep);
                // The other mark is set to the opposite on purpose, because the trigger further
                // down flips it. For a pie with deep true, threeD_cmd starts clear, the pie is
                // drawn in 3-D, and the flip then sets threeD_cmd and redraws the same values as
                // 3-D bars. With deep false both come out flat.
                set_check(other, !deep);
                w.action(item)->trigger();
                expect_whole(when);
                w.action(other)->trigger();  // the same values as the other kind
                EXPECT_EQ(w.chart()->drawn_type(), pie ? (deep ? ChartType::bar3d : ChartType::bar)
                                                       : (deep ? ChartType::pie3d : ChartType::pie));
                expect_whole(when + QStringLiteral(" as ") + (pie ? QStringLiteral("bars") : QStringLiteral("a pie")));
            }
        }
    }
}
