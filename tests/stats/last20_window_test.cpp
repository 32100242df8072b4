#include "stats/last20_window.h"

#include "platform/chart.h"
#include "platform/grid.h"
#include "sample_course.h"

#include "../support/chart_checks.h"
#include "../support/shown_apart.h"
#include "../support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTest>
#include <gtest/gtest.h>

using platform::ChartType;
using testing_support::child;

namespace {

std::vector<double> drawn_values(const platform::Chart& chart, int set = 1) {
    std::vector<double> v;
    for (int p = 1; p <= chart.drawn_data().points(); ++p) v.push_back(chart.drawn_data().value(set, p));
    return v;
}

void click(const stats::Last20Window& w, const char* name) { child<QPushButton>(&w, name)->click(); }

// Twenty rounds, as many as the lists hold, scores of three figures among them.
course::CourseRecord twenty_rounds() {
    course::CourseRecord c = test_course::with_rounds();
    c.last20_count = 20;
    for (size_t i = 1; i <= 20; ++i) {
        c.last20_score[i] = static_cast<course::int16>(78 + (i * 7) % 45);
        c.last20_front_nine_score[i] = static_cast<course::int16>(c.last20_score[i] / 2);
        c.last20_fairways_hit[i] = static_cast<course::int16>(i % 15);
        c.last20_greens_in_regulation[i] = static_cast<course::int16>((i * 5) % 19);
    }
    return c;
}

}  // namespace

TEST(Last20Window, OpensOnTheScoresAsFlatBarsAndTheGridOfCards) {
    const course::CourseRecord c = test_course::with_rounds();
    stats::Last20Window w(c);
    EXPECT_EQ(w.windowTitle(), "Last 20 Scores");
    const platform::Chart& chart = *w.chart();
    EXPECT_EQ(chart.drawn_type(), ChartType::bar);
    EXPECT_EQ(drawn_values(chart), (std::vector<double>{101, 88, 85, 90, 79}));
    EXPECT_EQ(chart.drawn_data().axis_base, 50);
    EXPECT_EQ(chart.drawn_data().bottom_title, "Last Recorded 18 Hole Scores");
    EXPECT_EQ(chart.drawn_data().graph_title, "");
    EXPECT_FALSE(w.legend_shown());
    EXPECT_FALSE(w.action("Bar_cmd")->isChecked());

    const platform::Grid& grid = *w.grid();
    EXPECT_EQ(grid.rows(), 22);
    EXPECT_EQ(grid.cols(), 25);
    EXPECT_EQ(grid.fixed_rows(), 1);
    EXPECT_EQ(grid.fixed_cols(), 1);
    const int standard = platform::Grid::kStandardColumnWidth;
    EXPECT_EQ(grid.col_width(0), standard - 300);
    EXPECT_EQ(grid.col_width(10), standard - 200);
    // Total is widened where its widest figure needs more room.
    EXPECT_GE(grid.col_width(21), standard - 150);
    EXPECT_EQ(grid.col_width(23), standard - 200);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(grid.text(i, 0), QStringLiteral(" %1").arg(i));
    EXPECT_EQ(grid.text(6, 0), "");
    EXPECT_EQ(grid.text(0, 20), " In");
    EXPECT_EQ(grid.text(1, 21).toInt(), grid.text(1, 10).toInt() + grid.text(1, 20).toInt());
}

// The type chosen from the menu holds for every later graph; the buttons
// never change it.
TEST(Last20Window, ChartTypeHoldsUntilChangedFromTheMenu) {
    const course::CourseRecord c = test_course::with_rounds();
    stats::Last20Window w(c);
    const platform::Chart& chart = *w.chart();

    w.action("Line_cmd")->trigger();
    EXPECT_EQ(chart.drawn_type(), ChartType::line);
    EXPECT_EQ(drawn_values(chart).size(), 5u);  // the graph on show, redrawn
    click(w, "Command3");
    EXPECT_EQ(chart.drawn_type(), ChartType::line);
    EXPECT_EQ(chart.drawn_data().bottom_title, "Last Back 9 Putts\\Round");
    EXPECT_EQ(drawn_values(chart), (std::vector<double>{15, 15, 15, 15, 15}));
    click(w, "Command7");
    EXPECT_EQ(chart.drawn_type(), ChartType::line);
    EXPECT_EQ(chart.drawn_data().axis_base, 20);
    EXPECT_FALSE(w.action("Bar_cmd")->isChecked());

    w.action("Bar_cmd")->trigger();
    EXPECT_EQ(chart.drawn_type(), ChartType::bar3d);
    click(w, "Command2");
    EXPECT_EQ(chart.drawn_type(), ChartType::bar3d);
    EXPECT_EQ(chart.drawn_data().bottom_title, "Front 9 Putts\\Round");
    w.action("Bar_cmd")->trigger();
    EXPECT_EQ(chart.drawn_type(), ChartType::bar);
}

TEST(Last20Window, FairwaysAndGreensAreTwoSetsWithTheLegendStrip) {
    const course::CourseRecord c = test_course::with_rounds();
    stats::Last20Window w(c);
    w.show();
    const platform::Chart& chart = *w.chart();
    click(w, "Command5");
    EXPECT_TRUE(w.legend_shown());
    for (const char* name : {"Label1", "Label3", "Text1", "Text2"}) EXPECT_TRUE(child(&w, name)->isVisible()) << name;
    EXPECT_EQ(child<QWidget>(&w, "Label3")->property("text").toString(), "Greens");
    EXPECT_EQ(child<QWidget>(&w, "Label1")->property("text").toString(), "Fairways");
    EXPECT_EQ(chart.drawn_data().data_sets(), 2);
    // The round without a fairway is a zero point; the newest is still last.
    EXPECT_EQ(drawn_values(chart, 1), (std::vector<double>{6, 7, 0, 9, 10}));
    EXPECT_EQ(drawn_values(chart, 2), (std::vector<double>{2, 4, 6, 8, 10}));
    EXPECT_EQ(chart.drawn_data().axis_base, 0);
    EXPECT_EQ(chart.drawn_data().set_colour(1), QColor(0, 0, 255));
    EXPECT_EQ(chart.drawn_data().set_colour(2), QColor(0, 255, 0));
    EXPECT_EQ(chart.drawn_data().bottom_title, "Fairways and Greens in Reg.\\Round");

    click(w, "Command1");
    EXPECT_FALSE(w.legend_shown());
    for (const char* name : {"Label1", "Label3", "Text1", "Text2"}) EXPECT_FALSE(child(&w, name)->isVisible()) << name;
    // The strip's frame stays in either case.
    for (const char* name : {"Line1", "Line2", "Line3", "Line4"}) EXPECT_TRUE(child(&w, name)->isVisible()) << name;
    EXPECT_EQ(chart.drawn_data().data_sets(), 1);
    EXPECT_EQ(drawn_values(chart), (std::vector<double>{31, 32, 33, 34, 35}));

    QApplication::clipboard()->clear();
    click(w, "Command10");
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), w.chart()->image().size());

    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    click(w, "Command4");
    EXPECT_FALSE(w.isVisible());
}

// Twenty cards fill the grid past its view. However it is scrolled, to its
// end, by the thumb or by the wheel, the top row in view stands whole under
// the headings, and at the end the last card is in view.
TEST(Last20Window, TheGridScrollsByWholeRows) {
    course::CourseRecord c = test_course::with_rounds();
    c.last20_card_count = 20;
    for (size_t i = 6; i <= 20; ++i) {
        for (int h = 1; h <= 18; ++h) c.last20_card_score_by_hole[h][i] = c.last20_card_score_by_hole[h][i - 5];
        c.last20_card_putts[i] = c.last20_card_putts[i - 5];
    }
    stats::Last20Window w(c);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    platform::Grid& grid = *w.grid();
    QScrollBar& bar = *grid.verticalScrollBar();
    const int row = grid.rowHeight(0);
    ASSERT_GT(bar.maximum(), 0) << "the grid shows every row";
    EXPECT_TRUE(testing_support::top_row_whole(&grid));

    bar.setValue(bar.maximum());
    EXPECT_TRUE(testing_support::top_row_whole(&grid)) << "at the end, row " << grid.rowAt(0) + 1;
    const int last_card = 19;
    EXPECT_LE(grid.rowViewportPosition(last_card) + grid.rowHeight(last_card), grid.viewport()->height());
    EXPECT_GE(grid.rowViewportPosition(last_card), 0);

    grid.scrollToTop();
    grid.scrollToBottom();
    EXPECT_TRUE(testing_support::top_row_whole(&grid)) << "scrolled to the bottom";
    bar.setValue(3 * row + row / 3);  // the thumb let go between two rows
    EXPECT_TRUE(testing_support::top_row_whole(&grid)) << "dragged";
    EXPECT_EQ(grid.rowAt(0), 3);

    bar.setValue(0);
    QWheelEvent down(QPointF(20, 20), grid.viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid.viewport(), &down);
    EXPECT_GT(bar.value(), 0);
    EXPECT_TRUE(testing_support::top_row_whole(&grid)) << "wheeled";
}

// Twenty rounds as a line, and as the widest labels a point can have, dates:
// every label whole under its point and apart from the next, the value axis
// too, in the window's own text.
TEST(Last20Window, LineGraphOfTwentyRoundsShowsItsLabelsWholeInTheWindowsText) {
    const course::CourseRecord c = twenty_rounds();
    stats::Last20Window w(c);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.action("Line_cmd")->trigger();
    platform::Chart& chart = *w.chart();
    for (const char* button : {"Command8", "Command7", "Command5"}) {
        click(w, button);
        ASSERT_EQ(chart.drawn_data().points(), 20) << button;
        testing_support::expect_line_labels_whole(chart, w.font(), QString::fromLatin1(button));
    }
    click(w, "Command8");
    platform::ChartData& d = chart.data();
    d.set_current_point(1);
    for (int i = 1; i <= 20; ++i) d.give_label(QStringLiteral("%1/%2/2026").arg(10 + i % 3).arg(8 + i));
    chart.draw();
    testing_support::expect_line_labels_whole(chart, w.font(), QStringLiteral("dates"));
}
