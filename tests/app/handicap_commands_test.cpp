/*
 * Drives the handicap commands through the real main window, from its buttons and menu items to
 * the file on disk. The fixture gives each test a temporary folder, a fixed date and cleared
 * shared records, and scripts the answers to file prompts. Modal windows block the call that opens
 * them, so the steps inside one are queued on a zero timer before that call and run in the
 * window's own event loop.
 */
#include "app/main_window.h"
#include "handicap/handicap_window.h"
#include "handicap/handicap_commands.h"
#include "handicap/handicap_record.h"

#include "course/course_file.h"
#include "course/session.h"
#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "scores/scorecard_window.h"

#include "../support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using testing_support::data_file;
using testing_support::read_bytes;
using testing_support::shown_window;
using testing_support::write_bytes;

namespace {

// The session and the handicap record are shared by the whole program, so both are reset before
// and after each test.
class MainWindowHandicap : public ::testing::Test {
protected:
    void SetUp() override {
        platform::set_program_dir_for_testing(dir_.path());
        platform::set_today_for_testing(QDate(2026, 12, 21));
        course::reset_session();
        handicap::handicap_record() = handicap::HandicapRecord();
        hcp_ = dir_.filePath("ada.hcp");
        // The tests work on a copy, so saving a differential does not alter the data file.
        write_bytes(hcp_, read_bytes(data_file("twenty_rows.hcp")));
    }
    void TearDown() override {
        // The window is closed before the record and the session are reset.
        handicap::close_handicap_window();
        platform::set_program_dir_for_testing(QString());
        platform::set_today_for_testing(QDate());
        course::reset_session();
        handicap::handicap_record() = handicap::HandicapRecord();
    }
    QTemporaryDir dir_;
    QString hcp_;
    platform::ScriptedResponder script_;
};

TEST_F(MainWindowHandicap, TheMenuAndTheButtonsOpenTheirWindows) {
    app::MainWindow main;
    // Any date but 0 would do: the button must leave it alone, while the menu item below must
    // clear it.
    course::session().round_date = 46300;
    script_.answer_file(hcp_);
    main.button("SSCommand4")->click();
    ASSERT_NE(shown_window<handicap::HandicapWindow>(), nullptr);
    EXPECT_EQ(course::session().round_date, 46300);
    script_.answer_file(hcp_);
    main.action("Open_Hdcp")->trigger();
    EXPECT_EQ(course::session().round_date, 0);
    // One request for each of the two openings, by button and by menu.
    EXPECT_EQ(script_.file_requests.size(), 2u);

    const QString fresh = dir_.filePath("new.hcp");
    QTimer::singleShot(0, [&] {
        QWidget* form = QApplication::activeModalWidget();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->objectName(), "Form13");
        QTest::keyClicks(form->findChild<QLineEdit*>("Text1"), "Ben");
        QTest::keyClicks(form->findChild<QLineEdit*>("Text2"), "118");
        // Set before the click, since the file is asked for while the click is still being
        // handled.
        script_.answer_file(fresh);
        form->findChild<QPushButton*>("Command1")->click();
    });
    main.action("New_Hdcp")->trigger();
    ASSERT_NE(shown_window<handicap::HandicapWindow>(), nullptr);
    EXPECT_EQ(shown_window<handicap::HandicapWindow>()->windowTitle(), "Handicap Information -  " + fresh);
    EXPECT_EQ(handicap::handicap_record().home_slope_rating, 118);
}

TEST_F(MainWindowHandicap, ASavedRoundIsHandedToTheHandicapWindow) {
    app::MainWindow main;
    main.all_stats.all_course_stats_enabled = 0;
    const QString course_path = dir_.filePath("pine.crs");
    QFile::copy(data_file("new_course_expected.crs"), course_path);
    // QFile::copy carries the permissions over, so a read-only data file would give a course that
    // cannot be saved.
    QFile::setPermissions(course_path, QFile::ReadOwner | QFile::WriteOwner);
    script_.answer_file(course_path);
    main.action("Open_cmd")->trigger();

    QString handed;
    QTimer::singleShot(0, [&] {
        auto* card = qobject_cast<scores::ScorecardWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(card, nullptr);
        // Eighteen 5s make a gross score of 90; the window is later handed the adjusted score, not
        // this one.
        for (int hole = 1; hole <= 18; ++hole) QTest::keyClicks(card->score_box(hole), "5");
        for (int hole = 1; hole <= 18; ++hole) QTest::keyClicks(card->putts_box(hole), "2");
        card->save_button()->click();
        ASSERT_TRUE(card->update_handicap_button()->isEnabled());
        script_.answer_file(hcp_);
        // Queued from inside the scorecard's own steps, because the click on the update button
        // opens a second modal window and returns only after it closes.
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<handicap::HandicapWindow*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            // Read before Save Differential and Done are clicked, then compared once both windows
            // have closed.
            handed = w->findChild<QLineEdit*>("Text2")->text();
            EXPECT_EQ(w->findChild<QLineEdit*>("Text3")->text(), "71.3");
            w->findChild<QPushButton*>("SSCommand5")->click();  // Save Differential
            w->findChild<QPushButton*>("SSCommand6")->click();  // Done
        });
        card->update_handicap_button()->click();
        // The same round cannot be handed over twice: the button is off again after its first use.
        EXPECT_FALSE(card->update_handicap_button()->isEnabled());
        card->done_button()->click();
    });
    main.action("AddScoreCmd")->trigger();

    // Eighteen 5s at a course handicap of 0: each of the four par 3s counts
    // par + 1, so 90 - 4.
    EXPECT_EQ(handed, "86");
    // Nothing is left pending in the session once the round has been handed over.
    EXPECT_EQ(course::session().pending_adjusted_score, 0);
    const auto saved = handicap::read_handicap_file(hcp_);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->count_differentials, 21);
    // The new round is expected in row 1.
    EXPECT_EQ(saved->adjusted_score_by_row[1], 86);
    // 46377 is the day number of December 21, 2026, the date set in SetUp.
    EXPECT_EQ(saved->date_by_row[1], 46377);  // today, as the scorecard's date box offered it
}

}  // namespace
