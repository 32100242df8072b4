#include "app/main_window.h"

#include "course/session.h"
#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "stats/general_stats.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class StatisticsCommands : public ::testing::Test {
protected:
    void SetUp() override {
        course::reset_session();
        course::CourseRecord& c = course::current_course();
        c.player_name = "Ann Reid";
        c.tee_name = "Blue";
        c.course_name = "Oak Hollow";
        c.rounds_played = 3;
        c.first_round_date = c.last_round_date = platform::day_number(QDate(2026, 5, 1));
        for (int h = 1; h <= 18; ++h) c.par_by_hole[h] = 4;
        w_.enable_course_commands();
    }
    void TearDown() override { course::reset_session(); }

    // Runs a command that shows a window modally; the window found is
    // closed through its OK button.
    QString modal_window_of(const std::function<void()>& command) {
        QString seen;
        // Owned here, so that a command that shows nothing leaves no timer
        // behind to fire in a later test.
        QObject guard;
        QTimer::singleShot(0, &guard, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            seen = d->objectName() + ": " + d->windowTitle();
            d->findChild<QPushButton*>("Command6")->click();
        });
        command();
        return seen;
    }

    app::MainWindow w_;
    platform::ScriptedResponder script_;
};

TEST_F(StatisticsCommands, MenuAndButtonShowTheGeneralStatistics) {
    const QString general = "Stats2: Golf Statistics for Ann Reid from the Blue tees";
    EXPECT_EQ(modal_window_of([&] { w_.action("Gen_stats")->trigger(); }), general);
    EXPECT_EQ(modal_window_of([&] { w_.button("SSCommand9")->click(); }), general);
    EXPECT_TRUE(script_.events.empty());
    // No round: the gate refuses and nothing opens.
    course::current_course().rounds_played = 0;
    EXPECT_EQ(modal_window_of([&] { w_.action("Gen_stats")->trigger(); }), "");
    EXPECT_EQ(script_.boxes.size(), 1u);
}

TEST_F(StatisticsCommands, ReportsAndBlankCardsGoToThePrinter) {
    platform::RecordingPrinter rec;
    for (const char* name : {"Gen_cmd", "Greens_cmd", "Avg_cmd"}) w_.action(name)->trigger();
    script_.answer_input(QStringLiteral("3"));
    w_.action("Blank_Cmd")->trigger();
    EXPECT_EQ(rec.count(platform::RecordingPrinter::Entry::document_end), 4);
    EXPECT_EQ(rec.count(platform::RecordingPrinter::Entry::page_break), 1);

    // With no round the reports refuse; blank cards print all the same.
    course::current_course().rounds_played = 0;
    platform::RecordingPrinter none;
    for (const char* name : {"Gen_cmd", "Greens_cmd", "Avg_cmd"}) w_.action(name)->trigger();
    EXPECT_TRUE(none.entries.empty());
    EXPECT_EQ(script_.boxes.size(), 3u);
    EXPECT_EQ(script_.beeps, 3);
    script_.answer_input(QStringLiteral("1"));
    w_.action("Blank_Cmd")->trigger();
    EXPECT_EQ(none.count(platform::RecordingPrinter::Entry::document_end), 1);
}

// The main window's gate and the reports' gate make the one test: each
// refuses exactly the courses without rounds, with its own box.
TEST_F(StatisticsCommands, BothGatesRefuseExactlyTheCoursesWithoutRounds) {
    const struct Case {
        float rounds;
        bool open;
    } cases[] = {{0, false}, {-0.0f, false}, {1, true}, {0.5f, true}, {-2, true}};
    for (const auto& k : cases) {
        course::current_course().rounds_played = k.rounds;
        EXPECT_EQ(stats::has_rounds(course::current_course()), k.open) << k.rounds;
        platform::ScriptedResponder script;
        platform::RecordingPrinter rec;
        EXPECT_EQ(w_.statistics_gate(), k.open) << k.rounds;
        w_.action("Gen_cmd")->trigger();
        w_.action("Hole_cmd")->trigger();
        EXPECT_EQ(rec.count(platform::RecordingPrinter::Entry::document_end), k.open ? 2 : 0) << k.rounds;
        QStringList texts;
        for (const auto& box : script.boxes) texts << box.text;
        EXPECT_EQ(texts, k.open ? QStringList()
                                : QStringList({"You have no scores entered in this file.",
                                               "Nothing to report. You have no scores entered in this file.",
                                               "Nothing to report. You have no scores entered in this file."}))
            << k.rounds;
    }
}

}  // namespace
