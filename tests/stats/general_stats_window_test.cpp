/*
 * Works the general statistics dialog through its buttons and keys and reads its labels back. The
 * expected cells come from the screen functions themselves, so these tests look at what the window
 * adds: where each row lands, what is cleared between screens and how the dialog may be left. The
 * fixture sets today's date before a window is built, because the date lines depend on it.
 */
#include "stats/general_stats_window.h"

#include "platform/dates.h"

#include "../support/test_support.h"
#include "stats_fixtures.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace stats;
using testing_support::child;

namespace {

class GeneralStatisticsWindow : public ::testing::Test {
protected:
    void SetUp() override { platform::set_today_for_testing(fixture::kToday); }
    void TearDown() override { platform::set_today_for_testing(QDate()); }

    static QString text(const GeneralStatsWindow& w, int label) {
        // The temporary from toLatin1() lives until the end of the full expression, so the pointer
        // holds for the call to child(). Keeping constData() in a variable first would leave it
        // dangling.
        return child<QLabel>(&w, QStringLiteral("Label%1").arg(label).toLatin1().constData())->text();
    }
    static void click(const GeneralStatsWindow& w, const char* button) { child<QPushButton>(&w, button)->click(); }
    // The three cells of every row hold what the screen's table gives.
    static void expect_grid(const GeneralStatsWindow& w, const StatsScreen& screen) {
        // Rows count from 1, as in the screen, but columns from 0.
        for (int r = 1; r <= kStatsRows; ++r) {
            EXPECT_EQ(w.cell(r, 0)->text(), screen[r].caption) << r;
            EXPECT_EQ(w.cell(r, 1)->text(), screen[r].value) << r;
            EXPECT_EQ(w.cell(r, 2)->text(), screen[r].third) << r;
        }
    }
};

TEST_F(GeneralStatisticsWindow, OpensWithItsCaptionDatesAndAnEmptyGrid) {
    const course::CourseRecord c = fixture::eight_rounds();
    GeneralStatsWindow w(c);
    EXPECT_EQ(w.objectName(), "Stats2");
    EXPECT_EQ(w.windowTitle(), "Golf Statistics for Ann Reid from the Blue tees");
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(text(w, 43), " From: Mar 14, 2026");
    EXPECT_EQ(text(w, 44), "    To: Nov 02, 2026");
    // Labels 43 and 44 are the date lines, filled at opening; the other 48 are the grid's cells
    // and wait for a button.
    for (int n = 1; n <= 50; ++n) {
        if (n == 43 || n == 44) continue;
        EXPECT_EQ(text(w, n), "") << n;
    }
    const std::pair<const char*, const char*> buttons[] = {{"Command6", "OK"},
                                                           {"Command2", "General Statistics 1"},
                                                           {"Command9", "General Statistics 2"},
                                                           {"Command7", "Around the Green"},
                                                           {"Command8", "Averages\\Misc."}};
    for (const auto& [name, caption] : buttons) EXPECT_EQ(child<QPushButton>(&w, name)->text(), caption);
}

TEST_F(GeneralStatisticsWindow, EachButtonWritesItsScreen) {
    // Not const, since the unit changes below while the window is open. The window must see that
    // change, so the record has to outlive it.
    course::CourseRecord c = fixture::eight_rounds();
    GeneralStatsWindow w(c);
    click(w, "Command2");
    expect_grid(w, general_statistics_1(c));
    // The labels by their names: rows 1 to 14 in three columns, then rows 15 and 16.
    EXPECT_EQ(text(w, 1), "Number of Rounds Played");
    // Down to row 14 a label's number is the row plus 14 for each column: row 5 has labels 5, 19
    // and 33.
    EXPECT_EQ(text(w, 15), " 8");
    EXPECT_EQ(text(w, 19), " 61");
    EXPECT_EQ(text(w, 33), "42.4%");
    EXPECT_EQ(text(w, 45), "Avg. Stableford Pts\\Round");
    EXPECT_EQ(text(w, 46), "31.00");
    EXPECT_EQ(text(w, 48), "High and Low Stableford Pts\\Round");
    EXPECT_EQ(text(w, 49), " 36");
    EXPECT_EQ(text(w, 50), " 27");

    // Nothing of the first screen stays behind on the second.
    click(w, "Command9");
    expect_grid(w, general_statistics_2(c));
    // Rows 7, 10, 15 and 16, which the first screen filled and the second leaves empty. Row 7, for
    // one, is labels 7, 21 and 35.
    for (int n : {7, 21, 35, 10, 24, 38, 45, 46, 47, 48, 49, 50}) EXPECT_EQ(text(w, n), "") << n;

    click(w, "Command7");
    expect_grid(w, around_the_green(c));

    // A screen reads the course as it is when its button is pressed.
    c.course_options[1] = 1;
    click(w, "Command8");
    expect_grid(w, averages_misc(c));
    EXPECT_EQ(text(w, 5), "Short Par 3's (up to 110 mtr)");
    EXPECT_EQ(text(w, 25), "");  // Short par 5s: none on this course
}

TEST_F(GeneralStatisticsWindow, LeftOnlyThroughOk) {
    const course::CourseRecord c = fixture::par3_course();
    GeneralStatsWindow w(c);
    EXPECT_EQ(text(w, 43), " From: Dec 21, 2026");  // set up today
    EXPECT_EQ(text(w, 44), "");
    // isVisible() is false until the window is shown, so the checks below need this first.
    w.show();
    // By default a QDialog rejects on Escape, and Return or Enter presses its default button. This
    // window must stay open through all three.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(&w, key);
        EXPECT_TRUE(w.isVisible()) << key;
    }
    // close() returns false when the window refuses the close event.
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    click(w, "Command6");
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

}  // namespace
