/*
 * Exercises the main window from start-up to closing: its two state files, its menus and buttons,
 * the commands that wait for a course, and the windows they bring up. Most tests run in a
 * temporary program folder with a fixed date, while recorders take message boxes, file dialogs,
 * sounds and print output. Results are read back from the files, the shared course session and
 * those recorders. Box counts add up within a test, except where a nested recorder starts afresh.
 * Where a command opens a modal window, a zero timer queued before it does the golfer's part.
 */
#include "app/main_window.h"

#include "course/course_file.h"
#include "course/session.h"
#include "platform/printer.h"
#include "scores/all_course_file.h"
#include "scores/scorecard_window.h"
#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/sound.h"

#include "../support/damaged_copies.h"
#include "../support/save_faults.h"
#include "../support/shown_whole.h"
#include "../support/test_support.h"
#include "ui/path_label.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QApplication>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using testing_support::read_bytes;
using testing_support::write_bytes;

namespace {

const QDate kToday = testing_support::kProgramToday;
// The whole number that trivia.dat holds for today. The tests write one less for a question last
// asked yesterday and five more for a date still to come.
const qint64 kTodayNumber = static_cast<qint64>(platform::day_number(kToday));

// Adds a clean course session to the base fixture's program folder. The session is shared by the
// whole process, so it is reset on both sides of a test; otherwise a course opened in one would
// enable commands or leave rounds in the next.
class MainWindowTest : public testing_support::ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        course::reset_session();
    }
    void TearDown() override {
        ProgramFolderTest::TearDown();
        course::reset_session();
    }
    QString file(const char* name) const { return dir_.filePath(name); }

    // A course file in the temporary folder with the given rounds and last-20 count.
    QString course_file(const char* name, float rounds, int last20) {
        course::CourseRecord r;
        // The file name doubles as the player's name, so a test can tell from the record alone
        // which file was loaded.
        r.player_name = name;
        r.rounds_played = rounds;
        r.last20_count = static_cast<course::int16>(last20);
        r.course_options[1] = 88;
        const QString path = file(name);
        // An EXPECT, because gtest's ASSERT macros need a function that returns nothing and this
        // one returns the path.
        EXPECT_TRUE(course::write_course_file(path, r, course::CourseWriterKind::round_save));
        return path;
    }

    // Runs the start-up and counts whether the trivia window was due.
    int start(app::MainWindow& w) {
        int trivia_shown = 0;
        // Must be set before the start-up, which calls it directly when a question is due. The
        // count is read as soon as start returns, so a call that came later from the event loop
        // would be missed.
        w.show_trivia_window = [&] {
            EXPECT_TRUE(w.isVisible());  // over the main window, once it is shown
            ++trivia_shown;
        };
        w.start();
        return trivia_shown;
    }

    // Belongs to the fixture and so outlives the windows built in the test bodies. A file dialog
    // for which no answer was queued counts as cancelled.
    platform::ScriptedResponder script_;
    platform::RecordingSound sound_{0};
};

TEST_F(MainWindowTest, FirstStartCreatesBothStateFilesAndAsksTheQuestion) {
    app::MainWindow w;
    EXPECT_EQ(start(w), 1);
    // A new file is dated yesterday, not today, so that the date check finds a question due on the
    // very first day. The count and the points follow as zeros, then the switch as 1.
    EXPECT_EQ(read_bytes(file("trivia.dat")), QByteArray::number(kTodayNumber - 1) + ",0,0,1\r\n");
    EXPECT_EQ(read_bytes(file("allstats.dat")), "1,\"\"\r\n");
    EXPECT_TRUE(w.action("Trv_cmd")->isChecked());
    EXPECT_EQ(w.action("Trv_cmd")->text(), "Trivia Enabled");
    EXPECT_TRUE(w.action("AllCourse")->isChecked());
    EXPECT_EQ(w.windowTitle(), "Tarnwick");
    EXPECT_TRUE(script_.boxes.empty());
    // No course yet: the fourteen course commands wait for one.
    for (const char* name : {"AddScoreCmd", "EditCrs", "Gen_cmd", "Greens_cmd", "Avg_cmd", "Hole_cmd", "Last20_cmd",
                             "Gen_stats", "Hole_stats", "Bar_stats", "Blank_Cmd"})
        EXPECT_FALSE(w.action(name)->isEnabled()) << name;
    // These three buttons and the eleven menu items above make up the fourteen.
    for (const char* name : {"SSCommand2", "SSCommand6", "SSCommand9"}) EXPECT_FALSE(w.button(name)->isEnabled());
    for (const char* name : {"Open_cmd", "NewCourseCmd", "AllOpen", "MajorCmd"}) EXPECT_TRUE(w.action(name)->isEnabled());
    EXPECT_TRUE(w.button("SSCommand1")->isEnabled());
    // The fixture's recorder reports no sound device, so the start-up stays silent.
    EXPECT_TRUE(sound_.played.isEmpty());
}

// Each menu as the golfer reads it: captions with their access keys, and
// separators as "-".
TEST_F(MainWindowTest, MenusReadAsTheGolferKnowsThem) {
    // The window is not started here: the captions, and the two check marks tested at the end,
    // have to be in place from construction, before a state file is read.
    app::MainWindow w;
    const std::vector<std::pair<QString, QStringList>> expected = {
        {"&Course",
         {"&New Course SetUp", "-", "&Open a Course File", "Edit Course Speci&fications", "-",
          "All Course Stats Enabled", "Trivia Enabled", "-", "&Quit"}},
        {"Han&dicap", {"Crea&te Handicap File", "Open Handi&cap File", "Slope &Index Converter"}},
        {"&Statistics",
         {"&Enter Scores", "-", "General Statistics", "Hole by Hole Statistics", "Charts and Graphs", "Last 20 Games",
          "-", "Open Statistics (All Courses) File", "-", "P&GA Awards", "The &Majors", "International Cup Matches"}},
        {"Print &Reports",
         {"General Statistics Report", "Around the Greens Report", "Averages\\Misc. Stats Report",
          "Hole By Hole Report", "-", "Print Blank Scorecards"}},
        {"&Help", {"Contents", "-", "&About"}},
    };
    const QList<QAction*> menus = w.menuBar()->actions();
    // Has to stop the test on a mismatch, since the loop below indexes the menus by the expected
    // list.
    ASSERT_EQ(menus.size(), static_cast<qsizetype>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(menus[i]->text(), expected[i].first);
        QStringList items;
        for (QAction* a : menus[i]->menu()->actions()) items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        EXPECT_EQ(items, expected[i].second) << expected[i].first.toStdString();
    }
    EXPECT_TRUE(w.action("AllCourse")->isChecked());
    EXPECT_TRUE(w.action("Trv_cmd")->isChecked());
}

TEST_F(MainWindowTest, SlopeIndexConverterStaysOpenBesideItAsOneWindow) {
    app::MainWindow w;
    w.show();
    w.button("SSCommand5")->click();
    auto* converter = w.findChild<QDialog*>("Form8");
    ASSERT_NE(converter, nullptr);
    EXPECT_TRUE(converter->isVisible());
    EXPECT_FALSE(converter->isModal());
    // A marker for the check below: a converter closed and built again would come up without the
    // typed 8.4.
    converter->findChild<QLineEdit*>("Text1")->setText("8.4");
    w.action("Hdcp_Calc")->trigger();  // to the front as it stands, not loaded again
    EXPECT_EQ(w.findChildren<QDialog*>("Form8").size(), 1);
    EXPECT_EQ(converter->findChild<QLineEdit*>("Text1")->text(), "8.4");
    converter->findChild<QPushButton*>("SSCommand3")->click();
    // The closed converter is only scheduled for deletion, and no event loop runs here to carry
    // that out. Without this line it would still be found as a child.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.findChild<QDialog*>("Form8"), nullptr);
}

TEST(MainWindowPlace, MaximisedOnANarrowScreenElseCentred) {
    // An empty result means there is no place to give and the window is to be maximised; otherwise
    // the result is its top left corner.
    EXPECT_FALSE(app::MainWindow::start_position({640, 480}, {0, 0, 640, 480}));
    EXPECT_FALSE(app::MainWindow::start_position({640, 480}, {0, 0, 646, 480}));  // 100 twips is under 7 pixels
    // The spare width is 7 pixels, just over the limit of 100 / 15 = 6.67, and half of it rounds
    // down to 3. The height has nothing to spare and still gives a position, so only the width
    // decides.
    EXPECT_EQ(app::MainWindow::start_position({640, 480}, {0, 0, 647, 480}), QPoint(3, 0));
    EXPECT_EQ(app::MainWindow::start_position({640, 480}, {0, 0, 1024, 768}), QPoint(192, 144));
    // The halves of 385 and 289 round down to 192 and 144. The screen's own origin is added, so
    // the window lands on a second screen that begins at 1920.
    EXPECT_EQ(app::MainWindow::start_position({640, 480}, {1920, 0, 1025, 769}), QPoint(1920 + 192, 144));
}

TEST_F(MainWindowTest, StoredTriviaSwitchAndDateDecideTheQuestion) {
    // The question is due only when the switch is exactly 1 and the stored date lies before today.
    // A switch of 2 still shows as enabled but asks nothing, and a date in the future asks nothing
    // either. The date may be a day number or a literal between # signs, and empty fields between
    // the date and the switch are accepted.
    struct Case {
        QByteArray stored;
        int shown;
        bool checked;
        const char* caption;
    } cases[] = {
        {QByteArray::number(kTodayNumber - 1) + ",4,12,1\r\n", 1, true, "Trivia Enabled"},
        {QByteArray::number(kTodayNumber) + ",4,12,1\r\n", 0, true, "Trivia Enabled"},
        {QByteArray::number(kTodayNumber - 1) + ",4,12,0\r\n", 0, false, "Trivia Disabled"},
        {QByteArray::number(kTodayNumber - 1) + ",4,12,2\r\n", 0, true, "Trivia Enabled"},
        {QByteArray::number(kTodayNumber + 5) + ",4,12,1\r\n", 0, true, "Trivia Enabled"},
        {"#2026-12-21#,,,1\r\n", 0, true, "Trivia Enabled"},
        {"#2026-12-20#,,,1\r\n", 1, true, "Trivia Enabled"},
    };
    for (const auto& c : cases) {
        write_bytes(file("trivia.dat"), c.stored);
        // A new window for each case, so that nothing read from the previous file is left in
        // memory.
        app::MainWindow w;
        EXPECT_EQ(start(w), c.shown) << c.stored.constData();
        EXPECT_EQ(w.action("Trv_cmd")->isChecked(), c.checked) << c.stored.constData();
        EXPECT_EQ(w.action("Trv_cmd")->text(), c.caption) << c.stored.constData();
        EXPECT_EQ(read_bytes(file("trivia.dat")), c.stored);  // reading never rewrites
    }
}

// A note below the line, a Ctrl-Z an old editor added: the golfer's 13
// questions, 41 points, his switches and his path are read, and kept.
TEST_F(MainWindowTest, StateFilesWithATrailerReadAsTheyHoldAndStayAsTheyAre) {
    for (const auto& trailer : testing_support::trailers()) {
        SCOPED_TRACE(trailer.what);
        // The trailer follows the last field directly, so a line end, where there is one, is part
        // of the trailer's own bytes.
        const QByteArray trivia = QByteArray::number(kTodayNumber - 1) + ",13,41,0" + trailer.bytes;
        const QByteArray settings = "0,\"/home/golfer/all.hty\"" + trailer.bytes;
        write_bytes(file("trivia.dat"), trivia);
        write_bytes(file("allstats.dat"), settings);
        app::MainWindow w;
        // The stored date is yesterday's, so it is the switch of 0, read correctly in front of the
        // trailer, that holds the question back.
        EXPECT_EQ(start(w), 0);
        EXPECT_FALSE(w.action("Trv_cmd")->isChecked());
        EXPECT_EQ(w.action("Trv_cmd")->text(), "Trivia Disabled");
        EXPECT_EQ(w.trivia_state.questions_done(), 13);
        EXPECT_EQ(w.trivia_state.total_points(), 41);
        EXPECT_FALSE(w.action("AllCourse")->isChecked());
        EXPECT_EQ(w.all_stats.all_course_file_path, "/home/golfer/all.hty");
        EXPECT_EQ(read_bytes(file("trivia.dat")), trivia);
        EXPECT_EQ(read_bytes(file("allstats.dat")), settings);
        // The exact list of files also shows that no .unreadable copy was made, which would mean
        // that a trailer had been taken for damage.
        EXPECT_EQ(testing_support::files_in(dir_.path()), (QStringList{"allstats.dat", "trivia.dat"}));
        EXPECT_TRUE(script_.boxes.empty());
    }
}

// What the start-up could not read is kept beside the fresh file, an older
// copy replaced, and nothing is told.
TEST_F(MainWindowTest, UnreadableStateFilesAreKeptAndCreatedAfresh) {
    // The line breaks off after an empty third field, so the points and the switch are both
    // missing.
    const QByteArray trivia = "35482,13,\r\n";
    // Text stands where the switch belongs, and the Ctrl-Z comes before the comma instead of after
    // the whole line, so this is damage and not a trailer.
    const QByteArray settings = "\"x\"\x1a,1";
    write_bytes(file("trivia.dat"), trivia);
    write_bytes(file("allstats.dat"), settings);
    write_bytes(file("trivia.dat.unreadable"), "an older copy");
    app::MainWindow w;
    // The damaged line is given up whole, its 13 questions included, and the fresh values make a
    // question due as on a first start.
    EXPECT_EQ(start(w), 1);
    EXPECT_EQ(read_bytes(file("trivia.dat")), QByteArray::number(kTodayNumber - 1) + ",0,0,1\r\n");
    EXPECT_EQ(read_bytes(file("allstats.dat")), "1,\"\"\r\n");
    // The copy holds the damaged bytes exactly, and the older copy under the same name has made
    // way for it.
    EXPECT_EQ(read_bytes(file("trivia.dat.unreadable")), trivia);
    EXPECT_EQ(read_bytes(file("allstats.dat.unreadable")), settings);
    EXPECT_TRUE(script_.boxes.empty());
}

// When the copy cannot be made, the file is not written over: the program
// goes on with a missing file's values in memory, and tells nothing.
TEST_F(MainWindowTest, AnUnreadableStateFileThatCannotBeKeptStaysAsItIs) {
    const QByteArray trivia = "35482,13,\r\n";
    const QByteArray settings = "\"x\"";
    write_bytes(file("trivia.dat"), trivia);
    write_bytes(file("allstats.dat"), settings);
    // A folder that already has the copy's name makes it impossible to keep the damaged file under
    // that name.
    QDir(dir_.path()).mkdir("trivia.dat.unreadable");
    QDir(dir_.path()).mkdir("allstats.dat.unreadable");
    app::MainWindow w;
    // The values in memory are those of a missing file, so the question is due although nothing
    // was written.
    EXPECT_EQ(start(w), 1);
    EXPECT_EQ(read_bytes(file("trivia.dat")), trivia);
    EXPECT_EQ(read_bytes(file("allstats.dat")), settings);
    EXPECT_TRUE(w.action("Trv_cmd")->isChecked());
    EXPECT_EQ(w.trivia_state.trivia_enabled, 1);
    EXPECT_EQ(w.trivia_state.questions_done(), 0);
    EXPECT_EQ(w.all_stats, (scores::AllStatsSettings{1, QString()}));
    EXPECT_TRUE(w.action("AllCourse")->isChecked());
    EXPECT_TRUE(script_.boxes.empty());
}

TEST_F(MainWindowTest, UnwritableStateFilesAreToldOnceAndTheProgramGoesOn) {
    // A folder in the way of both files: neither reads nor can be written.
    QDir(dir_.path()).mkdir("trivia.dat");
    QDir(dir_.path()).mkdir("allstats.dat");
    app::MainWindow w;
    EXPECT_EQ(start(w), 1);
    // Two files fail but there is one box, and its text names trivia.dat. Both switches still come
    // up as 1 from the values in memory.
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].title, "File Error");
    EXPECT_TRUE(script_.boxes[0].text.contains("trivia.dat"));
    EXPECT_EQ(w.trivia_state.trivia_enabled, 1);
    EXPECT_EQ(w.all_stats.all_course_stats_enabled, 1);
    EXPECT_TRUE(w.action("AllCourse")->isChecked());
}

TEST_F(MainWindowTest, StoredAllCourseSwitchAndItsMenuItem) {
    write_bytes(file("allstats.dat"), "0,\"/home/golfer/all.hty\"\r\n");
    app::MainWindow w;
    start(w);
    EXPECT_FALSE(w.action("AllCourse")->isChecked());
    EXPECT_EQ(w.all_stats.all_course_file_path, "/home/golfer/all.hty");
    // The stored 0 becomes 1 here and 0 again at the second trigger, with the check mark and the
    // value in memory moving together.
    w.action("AllCourse")->trigger();
    EXPECT_TRUE(w.action("AllCourse")->isChecked());
    EXPECT_EQ(w.all_stats.all_course_stats_enabled, 1);
    w.action("AllCourse")->trigger();
    EXPECT_EQ(w.all_stats.all_course_stats_enabled, 0);
    // Only memory changes.
    EXPECT_EQ(read_bytes(file("allstats.dat")), "0,\"/home/golfer/all.hty\"\r\n");
}

TEST_F(MainWindowTest, TriviaSwitchKeepsTheStoredDate) {
    app::MainWindow w;
    start(w);
    // Removed after the start-up has created it, so the switch finds no stored date to keep.
    QFile::remove(file("trivia.dat"));
    w.action("Trv_cmd")->trigger();  // off, file missing
    // With no file to read, the switch writes today as a literal between # signs, not as the day
    // number that the start-up writes, and zeros for the count and the points.
    EXPECT_EQ(read_bytes(file("trivia.dat")), "#2026-12-21#,0,0,0\r\n");
    EXPECT_EQ(w.action("Trv_cmd")->text(), "Trivia Disabled");
    w.action("Trv_cmd")->trigger();  // on again the same day: the literal stays
    EXPECT_EQ(read_bytes(file("trivia.dat")), "#2026-12-21#,0,0,1\r\n");
    EXPECT_EQ(w.action("Trv_cmd")->text(), "Trivia Enabled");
    EXPECT_TRUE(w.action("Trv_cmd")->isChecked());

    write_bytes(file("trivia.dat"), "46000,13,41,1\r\n");
    w.action("Trv_cmd")->trigger();
    // The command reads the line first and changes only its last field. The 46000 stays a number,
    // the 13 questions reach memory, and the file ends in 0 while memory keeps the 1 it read.
    EXPECT_EQ(read_bytes(file("trivia.dat")), "46000,13,41,0\r\n");
    EXPECT_EQ(w.trivia_state.questions_done(), 13);
    EXPECT_EQ(w.trivia_state.trivia_enabled, 1);  // the old switch, as stored

    // Switched on with the file gone: what memory holds, unset values empty.
    app::MainWindow fresh;
    // The file still holds the 13 questions from above; it has to go so that the new window
    // creates its own instead of reading them.
    QFile::remove(file("trivia.dat"));
    start(fresh);  // creates the file; count and points stay unset
    QFile::remove(file("trivia.dat"));
    // Switching off puts zeros into the file but leaves the count and the points unset in memory.
    // Once that file is removed too, switching on has only empty fields to write, as the last
    // check shows.
    fresh.action("Trv_cmd")->trigger();  // off
    QFile::remove(file("trivia.dat"));
    fresh.action("Trv_cmd")->trigger();  // on
    EXPECT_EQ(read_bytes(file("trivia.dat")), "#2026-12-21#,,,1\r\n");
}

TEST_F(MainWindowTest, OpeningACourseAndItsFailures) {
    app::MainWindow w;
    start(w);
    const QString first = course_file("first.crs", 3, 3);
    const QString second = course_file("second.crs", 0, 0);

    // Cancelled from the menu, then from the button: the two texts after a beep.
    w.action("Open_cmd")->trigger();
    // No answer is queued for either dialog, so both are cancelled. The menu item and the button
    // differ only in the text of the box; each adds one box and one beep.
    w.button("SSCommand1")->click();
    ASSERT_EQ(script_.boxes.size(), 2u);
    EXPECT_EQ(script_.boxes[0].text, "Input File ERROR!. Missing File, incomplete or corrupted");
    EXPECT_EQ(script_.boxes[1].text, "Input File ERROR!. File Open Cancelled  or Missing File, incomplete or corrupted");
    EXPECT_EQ(script_.boxes[0].title, "File Error");
    EXPECT_EQ(script_.boxes[0].style, platform::style::critical);
    EXPECT_EQ(script_.beeps, 2);
    // A cancelled dialog opens nothing, so the course commands go on waiting.
    EXPECT_FALSE(w.action("AddScoreCmd")->isEnabled());
    ASSERT_EQ(script_.file_requests.size(), 2u);
    EXPECT_EQ(script_.file_requests[0].title, "Open a COURSE File");
    EXPECT_EQ(script_.file_requests[0].filter, "Course Files (*.crs)|*.crs|All Files (*.*)|*.*|");

    // Answers the next file dialog only, so an answer is queued before each command that opens
    // one.
    script_.answer_file(first);
    w.action("Open_cmd")->trigger();
    EXPECT_EQ(course::current_course().player_name, "first.crs");
    EXPECT_EQ(course::session().course_file_path, first);
    EXPECT_EQ(course::session().course_file_bytes, read_bytes(first));  // what a save checks the file against
    EXPECT_EQ(w.findChild<QLabel*>("SSPanel2")->text(), first);
    EXPECT_TRUE(w.action("AddScoreCmd")->isEnabled());
    EXPECT_TRUE(w.button("SSCommand6")->isEnabled());

    // A corrupted file leaves everything as it was.
    write_bytes(file("bad.crs"), "1,2\r\n\"x\"");
    script_.answer_file(file("bad.crs"));
    // The file has to be read in full before anything is replaced. The record, the path, the bytes
    // a save compares with and the status bar therefore still belong together after the failure.
    w.button("SSCommand1")->click();
    EXPECT_EQ(course::current_course().player_name, "first.crs");
    EXPECT_EQ(course::session().course_file_path, first);
    EXPECT_EQ(course::session().course_file_bytes, read_bytes(first));
    EXPECT_EQ(w.findChild<QLabel*>("SSPanel2")->text(), first);
    EXPECT_TRUE(w.action("Gen_stats")->isEnabled());
    EXPECT_EQ(w.windowTitle(), "Tarnwick");
    // The dialog offers the file last chosen.
    EXPECT_EQ(script_.file_requests.back().file_name, first);

    // A second course replaces the first whole.
    script_.answer_file(second);
    w.action("Open_cmd")->trigger();
    EXPECT_EQ(course::current_course().player_name, "second.crs");
    // The first course had 3 rounds and a last-20 count of 3; a value left over from it would show
    // here instead of 0.
    EXPECT_EQ(course::current_course().rounds_played, 0);
    EXPECT_EQ(course::current_course().last20_count, 0);
    EXPECT_EQ(w.findChild<QLabel*>("SSPanel2")->text(), second);
}

TEST_F(MainWindowTest, GatesOfTheStatisticsCommands) {
    app::MainWindow w;
    start(w);
    // One score passes the general gate but is too few for the last-20 graph, which refuses it
    // with an untitled box and no beep. Ten rounds with a last-20 count of 0 get the text about
    // older files. A null text means that the gate lets the golfer through without a box.
    struct Case {
        float rounds;
        int last20;
        bool stats_open;
        const char* last20_text;
        const char* last20_title;
        int last20_beeps;
    } cases[] = {
        {0, 0, false, "You have no scores entered in this file.", "Access Denied", 1},
        {1, 1, true, "Graph not available with only one score", "", 0},
        {10, 0, true,
         "You have no data for your Last 20 scores entered in this file. This is due to a file created by an older "
         "version. Once you have entered at least 2 NEW scores using this version then this option will beome "
         "available to you.",
         "Access Denied", 1},
        {5, 5, true, nullptr, nullptr, 0},
    };
    for (const auto& c : cases) {
        // The gates read the shared current course, so setting two fields there is enough and no
        // file has to be opened.
        course::current_course().rounds_played = c.rounds;
        course::current_course().last20_count = static_cast<course::int16>(c.last20);
        // Takes over from the fixture's recorder for this pass, so the counts of boxes and beeps
        // start at zero for each case.
        platform::ScriptedResponder script;
        EXPECT_EQ(w.statistics_gate(), c.stats_open);
        if (!c.stats_open) {
            ASSERT_EQ(script.boxes.size(), 1u);
            EXPECT_EQ(script.boxes[0].text, "You have no scores entered in this file.");
            EXPECT_EQ(script.boxes[0].style, platform::style::information);
            EXPECT_EQ(script.beeps, 1);
        }
        // A second recorder keeps the last-20 gate's box apart from the one the general gate may
        // just have shown.
        platform::ScriptedResponder last;
        EXPECT_EQ(w.last20_gate(), c.last20_text == nullptr);
        if (c.last20_text) {
            ASSERT_EQ(last.boxes.size(), 1u);
            EXPECT_EQ(last.boxes[0].text, c.last20_text);
            EXPECT_EQ(last.boxes[0].title, c.last20_title);
            EXPECT_EQ(last.boxes[0].style, platform::style::information);
            EXPECT_EQ(last.beeps, c.last20_beeps);
        }
    }
}

TEST_F(MainWindowTest, OpenAllCourseFileForViewing) {
    app::MainWindow w;
    start(w);
    int shown = 0;
    bool reads = false;
    // Captures both locals by reference, so setting reads to true further down changes what the
    // same callback reports. False means that the viewer could not read the file.
    w.show_all_course_statistics = [&] {
        ++shown;
        return reads;
    };
    w.action("AllOpen")->trigger();  // cancelled
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].text, "Input File ERROR!. Missing File, wrong format, incomplete or corrupted");
    EXPECT_EQ(script_.boxes[0].style, platform::style::critical);
    EXPECT_EQ(script_.file_requests[0].title, "Open a ALL STATS File");
    EXPECT_EQ(script_.file_requests[0].flags, testing_support::kOpenDialogFlags);
    // A cancelled dialog goes straight to the error box without asking for the viewer.
    EXPECT_EQ(shown, 0);

    script_.answer_file(file("some.hty"));
    w.action("AllOpen")->trigger();  // the window could not read it
    EXPECT_EQ(shown, 1);
    // The second box comes from the viewer's false result. The chosen path is kept in memory all
    // the same.
    EXPECT_EQ(script_.boxes.size(), 2u);
    EXPECT_EQ(w.all_stats.all_course_file_path, file("some.hty"));
    EXPECT_EQ(read_bytes(file("allstats.dat")), "1,\"\"\r\n");  // in memory only

    reads = true;
    script_.answer_file(file("some.hty"));
    w.action("AllOpen")->trigger();
    // Still the two earlier boxes: a viewer that reports success adds none.
    EXPECT_EQ(script_.boxes.size(), 2u);
}

TEST_F(MainWindowTest, SoundsOnlyWithADevice) {
    // Takes the place of the fixture's recorder, which reports no device, for as long as no newer
    // one is made.
    platform::RecordingSound device(1);
    {
        // The window lives in its own block, so it is destroyed before the list is compared. The
        // closing sound must therefore come from quitting and not a second time from the
        // destructor.
        app::MainWindow w;
        start(w);
        EXPECT_EQ(device.played, QStringList({file("teeshot.wav")}));
        w.action("QuitCmd")->trigger();
    }
    EXPECT_EQ(device.played, QStringList({file("teeshot.wav"), file("putt.wav")}));
    // From here on the newest recorder reports no device, so neither the start nor the close may
    // play anything.
    platform::RecordingSound none(0);
    app::MainWindow quiet;
    start(quiet);
    quiet.close();
    EXPECT_TRUE(none.played.isEmpty());
}

// The course windows open modally from their menu items and buttons.
TEST_F(MainWindowTest, CourseCommandsOpenTheirWindows) {
    app::MainWindow w;
    start(w);
    // A course has to be open first, since editing and score entry are disabled until then. Its
    // path is also what the score window's title must contain.
    script_.answer_file(course_file("open.crs", 2, 2));
    w.action("Open_cmd")->trigger();
    // A null caption marks the score window, whose title is checked for the path of the open
    // course instead of a fixed text.
    struct Case {
        const char* command;
        bool is_button;
        const char* window;
        const char* caption;
        const char* close_with;
    } cases[] = {
        {"NewCourseCmd", false, "setup2", "New Course Information", "Command2"},
        {"SSCommand10", true, "setup2", "New Course Information", "Command2"},
        {"EditCrs", false, "Form9", "Edit Course Specifications", "Command2"},
        {"SSCommand2", true, "Form9", "Edit Course Specifications", "Command2"},
        {"AddScoreCmd", false, "Score2", nullptr, "Command8"},
        {"SSCommand6", true, "Score2", nullptr, "Command8"},
    };
    for (const auto& c : cases) {
        QString seen;
        QString caption;
        // Queued before the command, which returns only when the modal window closes. The lambda
        // runs inside that window's event loop, where the captured locals of this pass are still
        // alive.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr) << c.command;
            seen = modal->objectName();
            caption = modal->windowTitle();
            modal->findChild<QPushButton*>(c.close_with)->click();
        });
        if (c.is_button) w.button(c.command)->click();
        else w.action(c.command)->trigger();
        EXPECT_EQ(seen, c.window) << c.command;
        if (c.caption) EXPECT_EQ(caption, c.caption) << c.command;
        else EXPECT_TRUE(caption.contains(file("open.crs"))) << c.command;
    }
    // Leaving these windows untouched by their closing button asks no question.
    EXPECT_TRUE(script_.boxes.empty());
}

// The golf history windows need no course and come up modally.
TEST_F(MainWindowTest, ReferenceCommandsOpenTheirWindows) {
    app::MainWindow w;
    start(w);
    const struct {
        const char* command;
        const char* window;
        const char* close_with;
    } cases[] = {
        {"Awardscmd", "Form12", "Club"},
        {"Match_cmd", "Form16", "Command1"},
    };
    for (const auto& c : cases) {
        // No course has been opened in this test, so being enabled here shows that the command
        // does not wait for one.
        EXPECT_TRUE(w.action(c.command)->isEnabled()) << c.command;
        QString seen;
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr) << c.command;
            seen = modal->objectName();
            modal->findChild<QPushButton*>(c.close_with)->click();
        });
        w.action(c.command)->trigger();
        EXPECT_EQ(seen, c.window) << c.command;
        // The trigger has returned, so the window must be gone and not merely hidden behind the
        // next case.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.command;
    }
}

// A golfer's round from the main window: typed, saved, added to a new
// all-course file and printed.
TEST_F(MainWindowTest, ARoundFromEntryToThePrintedCard) {
    app::MainWindow w;
    start(w);
    const QString course_path = file("pine.crs");
    QFile::copy(testing_support::data_file("new_course_expected.crs"), course_path);
    // QFile::copy takes over the permissions of its source, so a read-only data file would give a
    // copy that the save below could not write.
    QFile::setPermissions(course_path, QFile::ReadOwner | QFile::WriteOwner);
    script_.answer_file(course_path);
    w.action("Open_cmd")->trigger();
    platform::RecordingPrinter printer;

    // The two strings join into eighteen digits, one for each hole. The front nine add up to 38
    // and the back nine to 37, which gives the 75 expected as best score in both files.
    const char* scores = "545444354" "445443454";
    const char* putts = "222222222" "222221222";
    // Runs inside the scorecard's event loop. The windows that come up over the card block in
    // turn, so each needs its own timer, queued just before the click that opens it.
    QTimer::singleShot(0, [&] {
        auto* card = qobject_cast<scores::ScorecardWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(card, nullptr);
        // Boxes are numbered from 1 and the digits from 0. At h = 0 the first box takes scores[0],
        // a 5, and the tenth box takes scores[9], a 4.
        for (int h = 0; h < 9; ++h) {
            QTest::keyClicks(card->score_box(1 + h), QString(QChar(scores[h])));
            QTest::keyClicks(card->score_box(10 + h), QString(QChar(scores[9 + h])));
            QTest::keyClicks(card->putts_box(1 + h), QString(QChar(putts[h])));
            QTest::keyClicks(card->putts_box(10 + h), QString(QChar(putts[9 + h])));
        }
        // The all-course window comes up inside the save: a new file, then ADD.
        script_.answer_file(file("all"));
        QTimer::singleShot(0, [&] {
            QWidget* question = QApplication::activeModalWidget();
            ASSERT_NE(question, nullptr);
            EXPECT_EQ(question->objectName(), "Form3");
            question->findChild<QAbstractButton*>("SSCommand4")->click();
            question->findChild<QAbstractButton*>("SSCommand1")->click();
        });
        card->save_button()->click();
        // Print asks for the optional lines first.
        QTimer::singleShot(0, [&] {
            QWidget* card_info = QApplication::activeModalWidget();
            ASSERT_NE(card_info, nullptr);
            EXPECT_EQ(card_info->objectName(), "Form10");
            card_info->findChild<QLineEdit*>("Text4")->setText("Sunny");
            card_info->findChild<QPushButton*>("SSCommand1")->click();
        });
        // The timer above is queued only after the save has returned, so it meets the print window
        // and not the all-course question.
        card->print_button()->click();
        // Closes the card, which lets the trigger of AddScoreCmd below return.
        card->done_button()->click();
    });
    w.action("AddScoreCmd")->trigger();

    // Read from disk, to show that the save reached the file; the session's record is checked
    // separately after it.
    const auto saved = course::read_course_file(course_path);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->rounds_played, 1);
    EXPECT_EQ(saved->best_score, 75);
    EXPECT_EQ(course::current_course().rounds_played, 1);
    // The dialog was answered with "all", and the extension was added to it.
    const auto all = scores::read_all_course_file(file("all.hty"));
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(all->rounds_played, 1);
    EXPECT_EQ(all->best_score, 75);
    // Choosing the file during a save stores its path in allstats.dat, unlike opening one for
    // viewing, which changes memory only.
    EXPECT_EQ(read_bytes(file("allstats.dat")), "1,\"" + file("all.hty").toUtf8() + "\"\r\n");
    const auto lines = printer.lines();
    // Guards the indexed access to the fourth line below.
    ASSERT_GT(lines.size(), 47u);
    EXPECT_EQ(platform::RecordingPrinter::layout(lines[3]).trimmed(), "Scorecard for Jack Hale");
    EXPECT_EQ(platform::RecordingPrinter::layout(lines.back()).trimmed(), "Weather:  Sunny");
}

TEST_F(MainWindowTest, HelpAndAbout) {
    app::MainWindow w;
    start(w);
    w.action("AboutCmd")->trigger();
    ASSERT_EQ(script_.events.back().kind, platform::ScriptedResponder::Event::about);
    EXPECT_EQ(script_.events.back().title, "About Windows 95 & Tarnwick");
    EXPECT_TRUE(script_.events.back().text.startsWith("Windows 95 & Tarnwick\nTarnwick Version 4.0a\n"));
    const QByteArray path = qgetenv("PATH");
    // With an empty PATH no program can be found by name to show the help, so the command has to
    // fall back to its box. The old value is put back at once, because the environment is shared
    // by the whole process.
    qputenv("PATH", "");
    w.action("Cont_cmd")->trigger();
    qputenv("PATH", path);
    EXPECT_EQ(script_.boxes.back().title, "Tarnwick Help not available");
}

// With the program's own pictures: each button's picture at its size and
// its caption whole, the bar strip whole from its lit top to its shadow, and
// the status bar's caption and course file in view, a long path cut between
// its folders so that the file name stays.
TEST(MainWindowShown, PicturesAndTheStatusBarAreWhole) {
    // The pictures lie beside the test program, not in a temporary folder. This test has no
    // fixture, so it sets the folder itself and clears it on its last line.
    platform::set_program_dir_for_testing(QCoreApplication::applicationDirPath());
    app::MainWindow w;
    w.show();
    for (const char* name : {"SSCommand10", "SSCommand1", "SSCommand2", "SSCommand3", "SSCommand4", "SSCommand5",
                             "SSCommand9", "SSCommand6"}) {
        const QToolButton* b = w.button(name);
        // An icon may come out smaller than the size asked for but is not enlarged, so equal sizes
        // mean that the picture fills its place.
        EXPECT_EQ(b->icon().actualSize(b->iconSize()), b->iconSize()) << name;
        EXPECT_LE(b->sizeHint().width(), b->width()) << name;
        EXPECT_LE(b->sizeHint().height(), b->height()) << name;
    }
    const QImage strip(platform::program_file(QStringLiteral("bar.png")));
    ASSERT_FALSE(strip.isNull());
    const QImage bar = w.findChild<QWidget*>(QStringLiteral("Picture1"))->grab().toImage();
    // Compares brightness only and allows a difference of 32 out of 255, so small changes from
    // drawing and scaling do not count.
    const auto near = [](QRgb a, QRgb b) { return std::abs(qGray(a) - qGray(b)) <= 0x20; };
    for (int x = 0; x < bar.width(); x += 7) {
        EXPECT_TRUE(near(bar.pixel(x, 0), strip.pixel(0, 0))) << "top at " << x;
        // The last row of the widget must match the last row of the picture. A strip cut off at
        // the bottom would show a row from its middle here instead of the shadow.
        EXPECT_TRUE(near(bar.pixel(x, bar.height() - 1), strip.pixel(0, strip.height() - 1))) << "bottom at " << x;
    }

    const QString folders = QStringLiteral("/home/golfer/Documents/Golf/Courses/Every season since I started/");
    w.show_course_file_path(folders + QStringLiteral("Royal Oak.crs"));
    testing_support::expect_shown_whole(&w, {"SSPanel1Caption"});
    auto* path = w.findChild<ui::PathLabel*>(QStringLiteral("SSPanel2"));
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->text(), folders + QStringLiteral("Royal Oak.crs"));
    EXPECT_EQ(path->toolTip(), path->text());
    // The cut must fall before the last separator, so that the whole file name can still be read.
    EXPECT_TRUE(path->shown_text().endsWith(QStringLiteral("/Royal Oak.crs"))) << path->shown_text().toStdString();
    // Shows that the path really was too long for the label; otherwise the check on its ending
    // would prove nothing about the cut.
    EXPECT_NE(path->shown_text(), path->text());
    platform::set_program_dir_for_testing(QString());
}

}  // namespace
