/*
 * Drives the window for the combined statistics through its labels and buttons, as a user would.
 * Loading a file fills in the date, title and path but leaves the 51 cells empty; a screen button
 * then writes them, and another button prints. The button tests load a file first, because what a
 * button does depends on the record held. Message boxes and printed pages are caught by a
 * ScriptedResponder and a RecordingPrinter, which are created before the click that needs them.
 */
#include "stats/all_course_stats_window.h"

#include "platform/dialogs.h"
#include "platform/printer.h"
#include "ui/path_label.h"

#include "../support/report_text.h"
#include "../support/shown_whole.h"
#include "../support/test_support.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace stats;
using testing_support::child;
using testing_support::data_file;

namespace {

// Gathers the whole grid, 17 rows of 3 cells, from the labels Label1 to Label51. The numbers do
// not follow the grid: Label20 and Label36 both belong to row 4. The list therefore suits
// questions about all cells together, not looking up a row.
QStringList cells_of(const AllCourseStatsWindow& w) {
    QStringList out;
    for (int n = 1; n <= 51; ++n) {
        const QByteArray name = "Label" + QByteArray::number(n);
        out << child<QLabel>(&w, name.constData())->text();
    }
    return out;
}

bool all_empty(const QStringList& cells) {
    return std::all_of(cells.begin(), cells.end(), [](const QString& t) { return t.isEmpty(); });
}

TEST(AllCourseStatsWindow, EitherFormOfTheStartDateShowsTheSameDay) {
    // The two files hold the same start date written in different ways, and both must come out as
    // the same text.
    for (const char* file : {"all_course_literal.hty", "all_course_day_number.hty"}) {
        AllCourseStatsWindow w;
        ASSERT_TRUE(w.load(data_file(file))) << file;
        EXPECT_EQ(child<QLabel>(&w, "Label52")->text(), "Feb 21, 1997") << file;
        EXPECT_EQ(child<QLabel>(&w, "Label53")->text(), "Statistics from:");
        EXPECT_EQ(w.windowTitle(), "Statistics from multiple courses for Jack Hale");
        EXPECT_EQ(child<QLabel>(&w, "SSPanel1")->text(), data_file(file));
        // Loading alone shows no figures; the cells stay empty until a screen button is clicked.
        EXPECT_TRUE(all_empty(cells_of(w)));
    }
}

// A file however deep it lies: its path is cut between its folders, its
// file name in view, and the whole path stays the panel's text and tip.
TEST(AllCourseStatsWindow, ALongPathKeepsItsFileNameInView) {
    QTemporaryDir dir;
    const QString folders = dir.filePath("Golf/Statistics/All my courses/Every season since I started/Old clubs/");
    // QFile::copy does not create folders, so the deep path has to be made first.
    ASSERT_TRUE(QDir().mkpath(folders));
    const QString path = folders + QStringLiteral("Saturday club, winter league.hty");
    ASSERT_TRUE(QFile::copy(data_file("all_course_literal.hty"), path));
    AllCourseStatsWindow w;
    ASSERT_TRUE(w.load(path));
    w.show();
    auto* panel = w.findChild<ui::PathLabel*>(QStringLiteral("SSPanel1"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->text(), path);
    EXPECT_EQ(panel->toolTip(), path);
    // The label keeps two texts apart: text() stays the full path, while shown_text() is the
    // shortened form that fits the panel. The first check below makes sure that the path really
    // was too long, since otherwise the test would prove nothing about the cut.
    const QString shown = panel->shown_text();
    EXPECT_NE(shown, path);
    EXPECT_TRUE(shown.endsWith(QStringLiteral("/Saturday club, winter league.hty"))) << shown.toStdString();
    // An ordinary QLabel with the same frame, font and geometry stands in for the panel to measure
    // the shortened text. A shortfall of 0 means that the text fits in the room the panel has.
    QLabel plain(shown);
    plain.setFrameStyle(panel->frameStyle());
    plain.setFont(panel->font());
    plain.setGeometry(panel->geometry());
    EXPECT_EQ(testing_support::text_shortfall(&plain), 0) << shown.toStdString();
}

TEST(AllCourseStatsWindow, EachScreenButtonRewritesEveryCell) {
    AllCourseStatsWindow w;
    ASSERT_TRUE(w.load(data_file("all_course_literal.hty")));
    child<QPushButton>(&w, "Command2")->click();
    // Rows count from 1 and columns from 0, so this is the caption in row 4. Label20 and Label36
    // are the value and the share of that same row.
    EXPECT_EQ(w.cell(4, 0)->text(), "Times Broke 90");
    EXPECT_EQ(child<QLabel>(&w, "Label20")->text(), "4");
    EXPECT_EQ(child<QLabel>(&w, "Label36")->text(), "40.0%");
    EXPECT_EQ(child<QLabel>(&w, "Label13")->text(), "");  // row 13 unused here

    // Going back to the first screen shows that cells are cleared as well as filled: the 40.0% in
    // row 4 must vanish, and row 13, blank a moment ago, gets its caption.
    child<QPushButton>(&w, "Command1")->click();
    EXPECT_EQ(child<QLabel>(&w, "Label49")->text(), "# of holes played per birdie");
    EXPECT_EQ(child<QLabel>(&w, "Label50")->text(), "20.00");
    EXPECT_EQ(child<QLabel>(&w, "Label36")->text(), "");  // no share on this screen's row 4
    EXPECT_EQ(child<QLabel>(&w, "Label13")->text(), "Stroke Average 18 Holes");

    child<QPushButton>(&w, "Command3")->click();
    EXPECT_EQ(w.cell(3, 1)->text(), "34.60");
    // The third screen has 13 rows, so rows 14 to 17 must lose what the first screen wrote there.
    for (int row = 14; row <= 17; ++row)
        for (int column = 0; column < 3; ++column) EXPECT_EQ(w.cell(row, column)->text(), "") << row;
}

TEST(AllCourseStatsWindow, ANewFileOpensButEveryButtonRefuses) {
    platform::ScriptedResponder script;
    platform::RecordingPrinter rec;
    AllCourseStatsWindow w;
    ASSERT_TRUE(w.load(data_file("all_course_new.hty")));
    EXPECT_EQ(child<QLabel>(&w, "Label52")->text(), "Feb 21, 1997");
    for (const char* button : {"Command1", "Command2", "Command3", "Command5"}) {
        child<QPushButton>(&w, button)->click();
        // This check is fatal because back() on an empty list is undefined. Each button is
        // expected to add one box and one beep, which the totals of 4 after the loop confirm.
        ASSERT_FALSE(script.boxes.empty()) << button;
        EXPECT_EQ(script.boxes.back().text, "Nothing to report. You have no scores entered in this file.");
        EXPECT_EQ(script.boxes.back().title, "Access Denied");
        EXPECT_EQ(script.boxes.back().style, platform::style::information);
    }
    EXPECT_EQ(script.beeps, 4);
    EXPECT_EQ(script.boxes.size(), 4u);
    EXPECT_TRUE(all_empty(cells_of(w)));
    // Command5 is the print button, and its refusal must come before anything reaches the printer.
    EXPECT_TRUE(rec.entries.empty());
}

TEST(AllCourseStatsWindow, AFileThatDoesNotReadIsNotShown) {
    QTemporaryDir dir;
    const QString cut = dir.filePath("cut.hty");
    // Keeps just the first 60 bytes, so the file ends before all its items have been read.
    testing_support::write_bytes(cut, testing_support::read_bytes(data_file("all_course_literal.hty")).left(60));
    // An item too many would leave every item after it one field off.
    const QString longer = dir.filePath("longer.hty");
    // Turns a line holding just 10 into two items, 10 and 0. If no such line existed, replace
    // would return the bytes unchanged, the copy would load like the original, and the check below
    // would fail.
    testing_support::write_bytes(
        longer, testing_support::read_bytes(data_file("all_course_literal.hty")).replace("\r\n10\r\n", "\r\n10,0\r\n"));
    for (const QString& path : {dir.filePath("missing.hty"), cut, longer}) {
        AllCourseStatsWindow w;
        EXPECT_FALSE(w.load(path)) << path.toStdString();
    }
}

TEST(AllCourseStatsWindow, PrintGivesTheTwoPagesAndOKCloses) {
    platform::RecordingPrinter rec;
    AllCourseStatsWindow w;
    ASSERT_TRUE(w.load(data_file("all_course_day_number.hty")));
    // isVisible() is false for a window that was not shown, so without this the checks on Escape
    // and on closing would mean nothing.
    w.show();
    child<QPushButton>(&w, "Command5")->click();
    EXPECT_EQ(rec.count(platform::RecordingPrinter::Entry::page_break), 1);
    EXPECT_TRUE(report_text::page_of(rec).contains(report_text::cols({{10, "COMBINED STATISTICS CONTINUED"}})));
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    child<QPushButton>(&w, "Command4")->click();
    EXPECT_FALSE(w.isVisible());
}

}  // namespace
