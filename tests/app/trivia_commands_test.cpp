#include "app/main_window.h"
#include "trivia/trivia_window.h"

#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/sound.h"

#include "../support/test_support.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using testing_support::read_bytes;
using testing_support::write_bytes;

namespace {

const QDate kToday = testing_support::kProgramToday;
const QByteArray kTodayNumber = testing_support::program_day_item(0);
const QByteArray kYesterday = testing_support::program_day_item(-1);

// The start-up, with the window the main window shows by itself.
class TriviaAtStartUp : public testing_support::ProgramFolderTest {
protected:
    QString file() const { return dir_.filePath("trivia.dat"); }

    // Starts the program; returns the question number the trivia window
    // showed, or an empty text when it did not show.
    QString start(app::MainWindow& w, const char* close_with = "Command6") {
        QString shown;
        // Owned here, so that a window that never showed leaves no timer behind.
        QObject guard;
        QTimer::singleShot(0, &guard, [&] {
            auto* trivia_window = qobject_cast<trivia::TriviaWindow*>(QApplication::activeModalWidget());
            if (!trivia_window) return;
            EXPECT_TRUE(w.isVisible());
            shown = trivia_window->findChild<QLabel*>("Label7")->text();
            trivia_window->findChild<QPushButton*>(close_with)->click();
        });
        w.start();
        return shown;
    }
    platform::ScriptedResponder script_;
    platform::RecordingSound sound_{0};
};

TEST_F(TriviaAtStartUp, TheQuestionShowsOnlyWhenDue) {
    struct Case {
        QByteArray stored;
        const char* shown;
    };
    const Case cases[] = {
        {kYesterday + ",4,12,1\r\n", " 5"},
        {kTodayNumber + ",4,12,1\r\n", ""},
        {kYesterday + ",4,12,0\r\n", ""},
        {"garbage\r\n", " 1"},                         // unreadable: a new series
        {kYesterday + ",-3,12,1\r\n", " 1"},           // a negative count is unreadable
        {kYesterday + ",1e308,12,1\r\n", " 1"},
    };
    for (const Case& c : cases) {
        write_bytes(file(), c.stored);
        app::MainWindow w;
        EXPECT_EQ(start(w), c.shown) << c.stored.constData();
    }
    // The unreadable file was made again, and left unanswered it stays so.
    EXPECT_EQ(read_bytes(file()), kYesterday + ",0,0,1\r\n");
}

TEST_F(TriviaAtStartUp, NoFileAtAllAsksTheFirstQuestion) {
    app::MainWindow w;
    EXPECT_EQ(start(w, "Command5"), " 1");
    EXPECT_EQ(read_bytes(file()), kTodayNumber + ",0,0,1\r\n");
    EXPECT_EQ(w.trivia_state.trivia_enabled, 1);
}

}  // namespace
