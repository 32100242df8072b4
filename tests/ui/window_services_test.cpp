#include "ui/help_window.h"
#include "ui/window_services.h"

#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/sound.h"

#include "../support/test_support.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A program folder and PATH of the test's making, put back afterwards.
class HelpSearch : public ::testing::Test {
protected:
    void SetUp() override {
        saved_path_ = qgetenv("PATH");
        platform::set_program_dir_for_testing(dir_.filePath("prog"));
        QDir().mkpath(dir_.filePath("prog"));
        QDir().mkpath(dir_.filePath("a"));
        QDir().mkpath(dir_.filePath("b"));
    }
    void TearDown() override {
        qputenv("PATH", saved_path_);
        platform::set_program_dir_for_testing(QString());
    }
    void put_help(const QString& folder) {
        testing_support::write_bytes(dir_.filePath(folder + "/kelvard.hlp"),
                                     "<html><body><h1>Tarnwick Help</h1></body></html>");
    }
    QString path(const QString& folder) const { return dir_.filePath(folder + "/kelvard.hlp"); }

    QTemporaryDir dir_;
    QByteArray saved_path_;
};

TEST_F(HelpSearch, ProgramFolderWinsOverPath) {
    put_help("prog");
    put_help("a");
    qputenv("PATH", dir_.filePath("a").toUtf8());
    QString found;
    ASSERT_TRUE(ui::locate_help_file(found));
    EXPECT_EQ(found, path("prog"));
}

TEST_F(HelpSearch, PathIsSearchedInOrderToItsLastEntry) {
    put_help("b");
    qputenv("PATH", (dir_.filePath("missing") + ":" + dir_.filePath("a") + "/:" + dir_.filePath("b")).toUtf8());
    QString found;
    ASSERT_TRUE(ui::locate_help_file(found));
    EXPECT_EQ(found, path("b"));
    put_help("a");
    ASSERT_TRUE(ui::locate_help_file(found));
    EXPECT_EQ(found, path("a"));
}

TEST_F(HelpSearch, NotFoundLeavesEverythingAndSaysWhere) {
    qputenv("PATH", "");
    QString found = "before";
    EXPECT_FALSE(ui::locate_help_file(found));
    EXPECT_EQ(found, "before");

    platform::ScriptedResponder script;
    ui::show_help_contents(nullptr, found);
    testing_support::expect_help_boxes(
        script, {{.text = "kelvard.hlp not found in your path.\r\n\r\n"
                          "Windows searches your PATH environment variable for help files, so you need to copy "
                          "kelvard.hlp to a directory included in your PATH if you wish to obtain help while running "
                          "TARNWICK.",
                  .title = "Tarnwick Help not available",
                  .style = platform::style::exclamation}});
}

TEST_F(HelpSearch, ContentsShowsTheHelpFileInOurWindow) {
    put_help("prog");
    platform::ScriptedResponder script;
    QString found;
    ui::show_help_contents(nullptr, found);
    EXPECT_TRUE(script.boxes.empty());
    auto* window = qobject_cast<ui::HelpWindow*>(
        [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "HelpWindow" && w->isVisible()) return w;
            return static_cast<QWidget*>(nullptr);
        }());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->browser()->toPlainText().contains("Tarnwick Help"));
    window->close();
}

// The help window opens centred over the main window, wherever that stands,
// as every secondary window does.
TEST_F(HelpSearch, TheHelpWindowOpensOverTheMainWindow) {
    put_help("prog");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // no help window left open
    QWidget main;
    main.setGeometry(240, 130, 640, 480);
    main.show();
    ui::set_main_window(&main);
    QString found;
    ui::show_help_contents(&main, found);
    QWidget* help = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "HelpWindow" && w->isVisible()) help = w;
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(main.frameGeometry().contains(help->frameGeometry()));
    QWidget same;
    same.resize(help->size());
    ui::center_form(&same);
    EXPECT_EQ(help->pos(), same.pos());
    ui::set_main_window(nullptr);
    help->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(CenterForm, OverTheMainWindowOrOnTheScreen) {
    QWidget main;
    main.setGeometry(100, 50, 640, 480);
    ui::set_main_window(&main);

    QWidget small;
    small.resize(301, 200);
    ui::center_form(&small);
    // (640 - 301) twips-wise: 5085 \ 2 = 2542 twips = 169.47 px, shown at whole pixels
    EXPECT_EQ(small.y(), 50 + 140);
    EXPECT_EQ(small.x(), 100 + 169);

    QWidget same;
    same.resize(640, 480);
    ui::center_form(&same);
    EXPECT_EQ(same.pos(), QPoint(100, 50));

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QWidget tall;
    tall.resize(200, 481);
    ui::center_form(&tall);
    EXPECT_EQ(tall.x(), screen.x() + (screen.width() - 200) / 2);
    EXPECT_EQ(tall.y(), screen.y() + static_cast<int>(std::lround(((screen.height() - 481) * 15 / 2) / 15.0)));
    ui::set_main_window(nullptr);
}

TEST(AboutBox, ShowsTheApplicationAndOtherTexts) {
    platform::ScriptedResponder script;
    ui::show_about_box(nullptr, "Tarnwick Version 4.0a\rSecond line", "Windows 95 & Tarnwick");
    ASSERT_EQ(script.events.size(), 1u);
    EXPECT_EQ(script.events[0].kind, platform::ScriptedResponder::Event::about);
    EXPECT_EQ(script.events[0].title, "About Windows 95 & Tarnwick");
    EXPECT_EQ(script.events[0].text, "Windows 95 & Tarnwick\nTarnwick Version 4.0a\nSecond line");

    QApplication::setApplicationDisplayName("Tarnwick");
    ui::show_about_box(nullptr, "x", "   ");
    EXPECT_EQ(script.events[1].title, "About Tarnwick");
}

TEST(PlayWaveFile, LooksInTheProgramFolder) {
    platform::RecordingSound sound(1);
    platform::set_program_dir_for_testing("/opt/tarnwick");
    EXPECT_TRUE(ui::sound_device_present());
    ui::play_wave_file("putt.wav");
    platform::set_program_dir_for_testing(QString());
    EXPECT_EQ(sound.played, QStringList({"/opt/tarnwick/putt.wav"}));
    platform::RecordingSound none(0);
    EXPECT_FALSE(ui::sound_device_present());
}

}  // namespace
