#include "stats/charts_window.h"

#include "platform/chart.h"
#include "sample_course.h"

#include "../support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using platform::ChartType;
using testing_support::child;

namespace {

std::vector<double> drawn_values(const platform::Chart& chart) {
    std::vector<double> v;
    for (int p = 1; p <= chart.drawn_data().points(); ++p) v.push_back(chart.drawn_data().value(1, p));
    return v;
}

}  // namespace

TEST(ChartsWindow, OpensWithTheParItemsOfTheCourseAndNoChart) {
    const course::CourseRecord c = test_course::with_rounds();
    stats::ChartsWindow w(c);
    EXPECT_EQ(w.windowTitle(), "Bar Charts");
    for (const char* name : {"P3_cmd", "P4_cmd", "P5_cmd", "All_Cmd", "ScDist_cmd", "Score_cmd", "GrDist_cmd"})
        EXPECT_TRUE(w.action(name)->isEnabled()) << name;
    EXPECT_FALSE(w.action("P6_cmd")->isEnabled());
    EXPECT_TRUE(w.action("threeD_cmd")->isChecked());
    EXPECT_TRUE(w.action("Pie3D")->isChecked());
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
    const char* labels[] = {" 3", " 7", " 11", " 16"};
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(d.label(p), labels[p - 1]);
    EXPECT_FLOAT_EQ(d.value(1, 4), 3.0f);

    // All holes after it: no label of the four-bar chart is left behind.
    w.action("All_Cmd")->trigger();
    ASSERT_EQ(w.chart()->drawn_data().points(), 18);
    EXPECT_EQ(w.chart()->drawn_data().label(4), " 4");
    EXPECT_EQ(w.chart()->drawn_data().label(18), " 18");
}

// The check marks redraw what is shown in their type, and decide the type
// of the next chart of their menu.
TEST(ChartsWindow, ThreeDimensionalChecksRedrawTheChartOnShow) {
    const course::CourseRecord c = test_course::with_rounds();
    stats::ChartsWindow w(c);
    platform::Chart* chart = w.chart();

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

    w.action("threeD_cmd")->trigger();  // the pie's values as flat bars
    EXPECT_FALSE(w.action("threeD_cmd")->isChecked());
    EXPECT_EQ(chart->drawn_type(), ChartType::bar);
    EXPECT_EQ(drawn_values(*chart), pie);
    EXPECT_EQ(chart->drawn_data().axis_text(1), "Pars");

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
    c.total_one_putt_greens = c.total_two_putt_greens = c.total_three_putt_greens = c.total_chip_ins = 0;
    stats::ChartsWindow w(c);
    w.show();
    w.action("GrDist_cmd")->trigger();
    EXPECT_EQ(w.chart()->drawn_type(), ChartType::pie3d);
    EXPECT_FALSE(w.chart()->drawn_data().pie_drawable());
    w.action("Pie3D")->trigger();
    EXPECT_EQ(w.chart()->drawn_type(), ChartType::pie);

    w.action("P4_cmd")->trigger();
    QApplication::clipboard()->clear();
    child<QPushButton>(&w, "Command3")->click();
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), w.chart()->image().convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(w.isVisible());

    // Escape does not close it; OK does.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    child<QPushButton>(&w, "Command2")->click();
    EXPECT_FALSE(w.isVisible());
}
