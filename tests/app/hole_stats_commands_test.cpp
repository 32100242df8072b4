#include "app/main_window.h"

#include "course/session.h"
#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "platform/sound.h"

#include "../support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The main window's commands for the hole-by-hole window, its report and
// the all-course viewer.
class HoleStatsCommands : public ::testing::Test {
protected:
    void SetUp() override {
        platform::set_program_dir_for_testing(dir_.path());
        platform::set_today_for_testing(QDate(2026, 12, 21));
        course::reset_session();
        course::current_course() = course::CourseRecord{};
        w_.show_trivia_window = [] {};
        w_.start();
        w_.enable_course_commands();  // as after opening a course
    }
    void TearDown() override {
        platform::set_program_dir_for_testing(QString());
        platform::set_today_for_testing(QDate());
        course::reset_session();
        course::current_course() = course::CourseRecord{};
    }

    // Runs the command and returns the modal window it showed, closed
    // again with the given button.
    QString modal_shown(QAction* command, const char* close_with, QString* caption = nullptr) {
        QString seen;
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            seen = modal->objectName();
            if (caption) *caption = modal->windowTitle();
            modal->findChild<QPushButton*>(close_with)->click();
        });
        command->trigger();
        return seen;
    }

    QTemporaryDir dir_;
    platform::ScriptedResponder script_;
    platform::RecordingSound sound_{0};
    app::MainWindow w_;
};

TEST_F(HoleStatsCommands, HoleStatisticsOpensTheWindowOnlyWithRounds) {
    w_.action("Hole_stats")->trigger();  // no rounds: the gate's box, no window
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].text, "You have no scores entered in this file.");

    course::CourseRecord& c = course::current_course();
    c.rounds_played = 2;
    for (int h = 1; h <= 18; ++h) c.par_by_hole[h] = 4, c.total_strokes_by_hole[h] = 9;
    EXPECT_EQ(modal_shown(w_.action("Hole_stats"), "Command1"), "Form2");
    EXPECT_EQ(script_.boxes.size(), 1u);
}

TEST_F(HoleStatsCommands, HoleReportRefusesWithoutRoundsAndPrintsWithThem) {
    platform::RecordingPrinter rec;
    w_.action("Hole_cmd")->trigger();
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].text, "Nothing to report. You have no scores entered in this file.");
    EXPECT_EQ(script_.beeps, 1);
    EXPECT_TRUE(rec.entries.empty());

    course::current_course().rounds_played = 1;
    w_.action("Hole_cmd")->trigger();
    EXPECT_EQ(rec.count(platform::RecordingPrinter::Entry::document_end), 1);
    EXPECT_EQ(script_.boxes.size(), 1u);
}

TEST_F(HoleStatsCommands, OpenStatisticsFileShowsTheViewerOrTheErrorBox) {
    script_.answer_file(testing_support::data_file("all_course_literal.hty"));
    QString caption;
    EXPECT_EQ(modal_shown(w_.action("AllOpen"), "Command4", &caption), "Form17");
    EXPECT_EQ(caption, "Statistics from multiple courses for Jack Hale");
    EXPECT_TRUE(script_.boxes.empty());

    testing_support::write_bytes(dir_.filePath("bad.hty"), "#1997-02-21#\r\n\"Jack Hale\"\r\nten\r\n");
    script_.answer_file(dir_.filePath("bad.hty"));
    w_.action("AllOpen")->trigger();
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].text, "Input File ERROR!. Missing File, wrong format, incomplete or corrupted");
    EXPECT_EQ(script_.beeps, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
