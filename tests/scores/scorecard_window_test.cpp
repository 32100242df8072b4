/*
 * Drives the score entry window as a golfer would, with focus changes, keys and clicks on widgets
 * found by object name. Results are checked in the window's RoundEntry, in the open course and
 * session, and in the course file on disk. The fixture provides a temporary folder with a copy of
 * a course, a fixed today, and responders that record message boxes and sounds. A typical save
 * test types a round, clicks Save (Command1) and compares the record and the file's bytes with
 * those before the save or with round_after.crs. A refused save has to leave both as they were.
 */
#include "scores/scorecard_window.h"

#include "scores/all_course_dialog.h"
#include "ui/path_label.h"

#include "course/course_file.h"
#include "course/session.h"
#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/sound.h"

#include "../support/box_checks.h"
#include "../support/save_faults.h"
#include "../support/shown_whole.h"
#include "../support/test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <memory>

using scores::ScorecardWindow;
using testing_support::data_file;
using testing_support::read_bytes;
using testing_support::write_bytes;

namespace {

// SetUp hands this to the platform as today, so the dates expected below do not depend on the day
// the tests run.
const QDate kToday(2026, 12, 21);
const double kTodayNumber = platform::day_number(kToday);
const double kRoundDay = 46020;  // 12/29/2025, the date of the worked round

using Holes = std::array<int, 18>;

// The round of round_before.crs -> round_after.crs.
const Holes kScores = {4, 5, 2, 6, 5, 3, 4, 5, 4, 4, 4, 5, 4, 5, 3, 4, 7, 4};
// Hole 6 has no putts, so saving this round brings up the chip-in question. Together with kScores
// it makes 38 out and 40 in, 78 strokes, with 32 putts.
const Holes kPutts = {2, 1, 1, 3, 2, 0, 1, 2, 2, 2, 2, 2, 1, 2, 2, 2, 3, 2};
// 72 strokes, which can be told apart from the 78 of kScores in the list of the last rounds.
const Holes kFours = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};

// The boxes are numbered by nine: front scores 1 to 9, front putts 10 to 18, back scores 19 to 27,
// back putts 28 to 36. Hole 10 therefore has its score in box 19, not 10.
int score_box(int hole) { return hole <= 9 ? hole : hole + 9; }
// The same numbering for putts: hole 9 is box 18, and hole 10 jumps to box 28.
int putts_box(int hole) { return hole <= 9 ? hole + 9 : hole + 18; }

// The open course, the session, today and the program folder are shared by the whole process, so
// SetUp gives them known values and TearDown resets them. Tests change the course or session
// before open_window when the window is to pick the change up as it is shown.
class ScoreWindow : public ::testing::Test {
protected:
    void SetUp() override {
        platform::set_program_dir_for_testing(dir_.path());
        platform::set_today_for_testing(kToday);
        // Comes before open_course, which fills the session again; the other way round the path
        // set there would be wiped.
        course::reset_session();
        path_ = dir_.filePath("maple.crs");
        open_course(data_file("round_before.crs"));
    }
    // The course as opened from the main window: the record and what its file held.
    void open_course(const QString& fixture) {
        // The test works on a copy in its temporary folder, so a save does not change the fixture
        // file that later comparisons read.
        write_bytes(path_, read_bytes(fixture));
        QByteArray bytes;
        auto course = course::read_course_file(path_, &bytes);
        // A failed ASSERT leaves only this function. When that happens during SetUp, the test body
        // is not run.
        ASSERT_TRUE(course.has_value());
        // The file's bytes go in with the record, because a later save has to notice that the file
        // no longer holds what was read here.
        course::take_open_course(*course, bytes);
        course::session().course_file_path = path_;
    }
    void TearDown() override {
        platform::set_program_dir_for_testing(QString());
        platform::set_today_for_testing(QDate());
        course::reset_session();
    }

    std::unique_ptr<ScorecardWindow> open_window() {
        // The window has to be active, or focus changes would not reach its boxes and the checks
        // made on leaving a box would not run. The wait below uses EXPECT because ASSERT needs a
        // function that returns nothing.
        auto w = std::make_unique<ScorecardWindow>(settings_);
        w->show();
        QApplication::setActiveWindow(w.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return w;
    }

    static QLineEdit* box(ScorecardWindow& w, int n) { return w.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n)); }
    static QLabel* label(ScorecardWindow& w, int n) { return w.findChild<QLabel*>(QStringLiteral("Label%1").arg(n)); }
    static QPushButton* button(ScorecardWindow& w, const char* name) { return w.findChild<QPushButton*>(name); }

    // The user moves to a box (its text selected, as a Tab leaves it) and types.
    static void type(ScorecardWindow& w, int n, const QString& keys) {
        QLineEdit* b = box(w, n);
        // Moving the focus makes the box just left run its checks. This is why typing into box 1
        // is enough to have the date box read.
        b->setFocus(Qt::TabFocusReason);
        // With the text selected the first key replaces it; otherwise the keys would be added to
        // what the box already holds.
        b->selectAll();
        QTest::keyClicks(b, keys);
    }
    // Sends real mouse events, which a disabled button ignores, so the button's state counts here.
    static void click(ScorecardWindow& w, const char* name) { QTest::mouseClick(button(w, name), Qt::LeftButton); }

    static void type_card(ScorecardWindow& w, const Holes& scores, const Holes& putts) {
        // A 0 leaves the box empty, which is how the tests express a missing score or a hole
        // without putts. The 18 scores come before the putts, as in the tab order.
        for (int h = 1; h <= 18; ++h)
            if (scores[h - 1] > 0) type(w, score_box(h), QString::number(scores[h - 1]));
        for (int h = 1; h <= 18; ++h)
            if (putts[h - 1] > 0) type(w, putts_box(h), QString::number(putts[h - 1]));
    }

    // The worked round as the golfer types it, date and handicap first.
    static void type_worked_round(ScorecardWindow& w) {
        // These entries belong to round_after.crs, to which the saved file is compared byte for
        // byte, so a changed entry here can break that comparison.
        type(w, 39, QStringLiteral("12/29/2025"));
        type(w, 43, QStringLiteral("12"));
        type_card(w, kScores, kPutts);
        type(w, 37, QStringLiteral("9"));
        type(w, 40, QStringLiteral("2.5"));
        type(w, 42, QStringLiteral("2.5"));
        type(w, 38, QStringLiteral("1"));
        type(w, 41, QStringLiteral("1.5"));
    }

    // Titles in the order the boxes came up, so a single comparison covers which messages
    // appeared, how often and in what order.
    std::vector<QString> box_titles() const {
        std::vector<QString> titles;
        for (const auto& b : script_.boxes) titles.push_back(b.title);
        return titles;
    }

    QTemporaryDir dir_;
    QString path_;
    // Answers message boxes in place of the user and records them with their beeps. Answers queued
    // by a test are used in order; without one, the questions here are taken as OK or Yes.
    platform::ScriptedResponder script_;
    platform::RecordingSound sound_{1};
    // The 0 keeps the all-course step switched off; a test that wants it sets the switch before
    // the window opens.
    scores::AllStatsSettings settings_{0, QString()};
};

TEST_F(ScoreWindow, OpensReadyForADate) {
    // Set before the window opens, because the handicap box is filled from the open course when
    // the window is shown.
    course::current_course().course_handicap = 14;
    auto w = open_window();
    EXPECT_EQ(w->windowTitle(), "Add a New Score -  " + path_);
    EXPECT_TRUE(button(*w, "Command1")->isEnabled());
    EXPECT_TRUE(button(*w, "Command8")->isEnabled());
    for (const char* off : {"Command2", "Command3", "Command7", "Command5"})
        EXPECT_FALSE(button(*w, off)->isEnabled()) << off;
    EXPECT_EQ(box(*w, 43)->text(), " 14");
    EXPECT_EQ(box(*w, 39)->text(), "12/21/2026");
    // Today is only offered in the box. The session's date stays 0, meaning none chosen, until the
    // box is left.
    EXPECT_EQ(course::session().round_date, 0);
    EXPECT_EQ(QApplication::focusWidget(), box(*w, 39));
    for (int n : {1, 2, 3, 4, 51, 52, 5, 19, 35, 42, 91, 94}) EXPECT_EQ(label(*w, n)->text(), "") << n;
    for (int n = 1; n <= 38; ++n) EXPECT_EQ(box(*w, n)->text(), "") << n;
    EXPECT_TRUE(script_.boxes.empty());
}

TEST_F(ScoreWindow, KeyFiltersAndQueries) {
    struct Case {
        int box;
        const char* keys;
        const char* text;
        double value;  // what the window keeps for the box
        std::vector<QString> boxes;
    };
    const QString score_query = QStringLiteral("Are you sure you have entered the correct score?");
    const QString putts_query = QStringLiteral("Are you sure!");
    // Each key is judged by the text it would make. For "100" the last 0 is dropped because 100 is
    // above 99, so 10 remains. A 15 followed by Backspace has already asked its question at 15,
    // before the text becomes 1. Boxes 40 and 41 take letters, and the value comes from the number
    // at the start: "-1.5x" is kept as -1.5 and "ab" as 0.
    const Case cases[] = {
        {1, "15", "15", 15, {score_query}},  // after the 5 only
        {1, "100", "10", 10, {}},
        {1, "057", "057", 57, {score_query}},
        {1, "0", "0", 0, {}},
        {1, "15\b", "1", 1, {score_query}},
        {19, "a-.+ 4\r/", "4", 4, {}},
        {27, "99", "99", 99, {score_query}},
        {10, "10", "10", 10, {putts_query}},
        {36, "9", "9", 9, {}},
        {36, "99", "99", 99, {putts_query}},
        {37, "19", "1", 1, {}},  // the 9 would make 19, above 18
        {38, "19", "1", 1, {}},
        {38, "18", "18", 18, {}},
        {40, "2.5", "2.5", 2.5, {}},
        {40, "ab", "ab", 0, {}},
        {41, "-1.5x", "-1.5x", -1.5, {}},
        {42, "3", "3", 3, {}},
    };
    auto w = open_window();
    type(*w, 1, "4");  // leaves the date box first
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string("Text") + std::to_string(k.box) + " " + k.keys);
        // Cleared before the records are reset, so that whatever the clearing sets off is not
        // counted in this case.
        box(*w, k.box)->clear();
        script_.boxes.clear();
        script_.beeps = 0;
        type(*w, k.box, QString::fromLatin1(k.keys));
        EXPECT_EQ(box(*w, k.box)->text(), k.text);
        std::vector<QString> texts;
        for (const auto& b : script_.boxes) {
            texts.push_back(b.text);
            EXPECT_EQ(b.title, "Score Query");
            EXPECT_EQ(b.style, platform::style::information);
        }
        EXPECT_EQ(texts, k.boxes);
        // A query beeps once as it comes up, so beeps and boxes have to agree.
        EXPECT_EQ(script_.beeps, static_cast<int>(k.boxes.size()));
        const scores::RoundEntry& r = w->round();
        double kept = 0;
        if (k.box <= 36) {
            // Undoes score_box and putts_box: box 27 leads back to hole 18 as a score, and box 36
            // to hole 18 as putts.
            const int hole = k.box <= 9 ? k.box : k.box <= 18 ? k.box - 9 : k.box <= 27 ? k.box - 9 : k.box - 18;
            const bool score = k.box <= 9 || (k.box >= 19 && k.box <= 27);
            kept = (score ? r.round_score_by_hole : r.round_putts_by_hole)[hole];
        } else {
            kept = k.box == 37   ? r.round_fairways_hit
                   : k.box == 38 ? r.round_sand_saves
                   : k.box == 40 ? r.round_penalty_strokes
                   : k.box == 41 ? r.round_sand_save_attempts
                                 : r.round_bunker_shots;
        }
        EXPECT_EQ(kept, k.value);
    }

    // A selected text is replaced by the digit.
    type(*w, 10, "9");
    box(*w, 10)->selectAll();
    QTest::keyClicks(box(*w, 10), "1");
    EXPECT_EQ(box(*w, 10)->text(), "1");
    // The caret in the middle: 1|5 with a 0 typed gives 105, above 99.
    box(*w, 20)->setText("15");
    box(*w, 20)->setCursorPosition(1);
    QTest::keyClick(box(*w, 20), Qt::Key_0);
    EXPECT_EQ(box(*w, 20)->text(), "15");
}

TEST_F(ScoreWindow, PastedTextIsTakenOnlyWhenItCanBeKept) {
    auto w = open_window();
    type(*w, 1, "4");
    script_.boxes.clear();
    QLineEdit* hole2 = box(*w, 2);
    hole2->clear();
    // insert() changes the text without key events, as a paste does, so the key filter is passed
    // by and the window has to judge the whole text.
    hole2->insert("40000");  // beyond a 16-bit value: refused like a dropped key
    EXPECT_EQ(hole2->text(), "");
    hole2->insert("-3");
    EXPECT_EQ(hole2->text(), "");
    hole2->insert("150");  // the conversions apply to what may be kept
    EXPECT_EQ(w->round().round_score_by_hole[2], 150);
    // 150 is taken although keys stop at 99, and being 15 or more it asks the score query. That is
    // the only box, so the two refusals before it came silently.
    ASSERT_EQ(script_.boxes.size(), 1u);
    hole2->clear();
    hole2->insert("4.5");
    // 4.5 lies halfway and is rounded to the even neighbour, 4.
    EXPECT_EQ(w->round().round_score_by_hole[2], 4);
    // A nine whose sum would not fit a 16-bit value.
    box(*w, 3)->insert("32000");
    box(*w, 4)->insert("800");
    EXPECT_EQ(box(*w, 4)->text(), "");
    EXPECT_EQ(w->round().round_front_nine_score, 4 + 4 + 32000);
    // At the limit on either side of the turn: hole 9 sums with the front
    // nine, hole 10 with the back.
    box(*w, score_box(9))->insert("760");
    EXPECT_EQ(box(*w, score_box(9))->text(), "");
    box(*w, score_box(9))->insert("759");
    EXPECT_EQ(w->round().round_front_nine_score, 32767);
    // The back nine starts from nothing although the front nine is full: 32000 + 768 is refused
    // and 32000 + 767 is the limit.
    box(*w, score_box(11))->insert("32000");
    box(*w, score_box(10))->insert("768");
    EXPECT_EQ(box(*w, score_box(10))->text(), "");
    box(*w, score_box(10))->insert("767");
    EXPECT_EQ(w->round().round_back_nine_score, 32767);
    // The number is understood in exponent form too, and is refused because sand saves have to fit
    // 16 bits.
    box(*w, 38)->insert("1e40");
    EXPECT_EQ(box(*w, 38)->text(), "");
}

TEST_F(ScoreWindow, SumsInTheLeadingBlankForm) {
    auto w = open_window();
    type(*w, 1, "4");
    EXPECT_EQ(label(*w, 1)->text(), " 4");
    EXPECT_EQ(label(*w, 51)->text(), " 4");
    // A nine with nothing entered keeps an empty label instead of showing 0.
    EXPECT_EQ(label(*w, 3)->text(), "");
    type(*w, 19, "5");
    type(*w, 27, "6");
    EXPECT_EQ(label(*w, 3)->text(), " 11");
    // Label51 adds both nines: 4 + 11 = 15.
    EXPECT_EQ(label(*w, 51)->text(), " 15");
    type(*w, 10, "2");
    type(*w, 36, "3");
    EXPECT_EQ(label(*w, 2)->text(), " 2");
    EXPECT_EQ(label(*w, 4)->text(), " 3");
    EXPECT_EQ(label(*w, 52)->text(), " 5");
    // Emptying the one box that was filled leaves " 0", not the empty label of a nine that was not
    // begun.
    QTest::keyClick(box(*w, 1), Qt::Key_Backspace);
    EXPECT_EQ(label(*w, 1)->text(), " 0");
    EXPECT_EQ(label(*w, 51)->text(), " 11");
    EXPECT_EQ(w->round().round_front_nine_score, 0);
    EXPECT_EQ(w->round().round_back_nine_putts, 3);
}

TEST_F(ScoreWindow, FairwaysAboveTheCoursesAreRefused) {
    auto w = open_window();  // 14 fairways available
    // The 1 is accepted, but at 15 the refusal empties the box and the value instead of dropping
    // just the last key. A 19 does not get this far: the key filter stops its 9 without a message.
    type(*w, 37, "15");
    EXPECT_EQ(box(*w, 37)->text(), "");
    EXPECT_EQ(w->round().round_fairways_hit, 0);
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].text,
              "Par 3's are not counted in this statistic.\r\nThe maximum number of Fairways available on this course "
              "is  14");
    EXPECT_EQ(script_.boxes[0].style, platform::style::exclamation);
    EXPECT_EQ(script_.boxes[0].title, "Incorrect Fairway calculation");
    EXPECT_EQ(script_.beeps, 1);
    type(*w, 37, "14");
    EXPECT_EQ(w->round().round_fairways_hit, 14);
    EXPECT_EQ(script_.boxes.size(), 1u);
}

TEST_F(ScoreWindow, OnACourseOfParThreesAnyFairwayIsRefused) {
    // With no fairways on offer the limit is 0, so a 0 is still a proper entry and a 1 is refused.
    course::current_course().fairway_holes = 0;
    auto w = open_window();
    type(*w, 37, "0");
    EXPECT_TRUE(script_.boxes.empty());
    type(*w, 37, "1");
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_TRUE(script_.boxes[0].text.endsWith("on this course is  0"));
    EXPECT_EQ(box(*w, 37)->text(), "");
}

TEST_F(ScoreWindow, DateBoxIsCheckedWhenLeft) {
    auto w = open_window();
    box(*w, 39)->clear();
    type(*w, 1, "4");
    // The message repeats the box's text, so an emptied date box gives one that begins with a
    // blank.
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].text, " is not a valid date.");
    EXPECT_EQ(script_.boxes[0].style, platform::style::information);
    EXPECT_EQ(script_.boxes[0].title, "");
    EXPECT_EQ(script_.beeps, 0);
    // The focus is sent back to the date box although another box was being typed into, so the
    // date can be corrected at once.
    EXPECT_EQ(QApplication::focusWidget(), box(*w, 39));
    EXPECT_EQ(course::session().round_date, 0);

    // Save with the date still wrong says so once and saves nothing.
    type(*w, 39, "2/30/2026");
    click(*w, "Command1");
    // One more box, not two: the click both leaves the date box and saves, and the wrong date may
    // be reported only once.
    ASSERT_EQ(script_.boxes.size(), 2u);
    EXPECT_EQ(script_.boxes[1].text, "2/30/2026 is not a valid date.");
    EXPECT_TRUE(button(*w, "Command1")->isEnabled());

    // A time after the date is accepted and dropped; the session gets the whole day number.
    type(*w, 39, "3/5/2026 10:30");
    type(*w, 1, "5");
    EXPECT_EQ(course::session().round_date, platform::day_number(QDate(2026, 3, 5)));
    click(*w, "Command6");  // "-"
    EXPECT_EQ(course::session().round_date, platform::day_number(QDate(2026, 3, 4)));
    EXPECT_EQ(box(*w, 39)->text(), "3/4/2026");
    EXPECT_EQ(script_.boxes.size(), 2u);
}

// Day 0 means "no date chosen": a round of the end of 1899 or before would
// be stored undated. Neither typing nor "-" reaches it.
TEST_F(ScoreWindow, NoRoundOnDayZeroOrBefore) {
    auto w = open_window();
    type(*w, 39, "12/31/1899");
    type(*w, 1, "4");
    // 12/31/1899 is day 1, the lowest that is allowed. One day back would be 0, so "-" leaves both
    // the session and the text alone.
    EXPECT_EQ(course::session().round_date, 1);
    click(*w, "Command6");  // "-"
    EXPECT_EQ(course::session().round_date, 1);
    EXPECT_EQ(box(*w, 39)->text(), "12/31/1899");
    // These are days 0 and -1 and one far earlier. After each refusal the session still holds the
    // 1 of the last accepted date.
    for (const char* early : {"12/30/1899", "12/29/1899", "1/1/1800"}) {
        script_.boxes.clear();
        type(*w, 39, early);
        click(*w, "Command1");  // Save
        ASSERT_EQ(script_.boxes.size(), 1u) << early;
        EXPECT_EQ(script_.boxes[0].text, QString::fromLatin1(early) + " is not a valid date.");
        EXPECT_EQ(QApplication::focusWidget(), box(*w, 39)) << early;
        EXPECT_EQ(course::session().round_date, 1) << early;
        EXPECT_TRUE(button(*w, "Command1")->isEnabled()) << early;
    }
}

// Where the day comes first the box reads and writes that order, and the
// date offered when none is chosen reads back as today.
TEST_F(ScoreWindow, ADayFirstLocaleReadsAndWritesItsOwnOrder) {
    struct Case {
        const char* locale;
        const char* today;      // shown at opening and after clearing, round date 0
        const char* typed;      // 21 February 1997
        const char* next_day;   // after "+"
        const char* day_zero;   // refused
    } cases[] = {
        {"en_GB", "21/12/2026", "21/2/97", "22/02/1997", "30/12/1899"},
        {"de_DE", "21.12.2026", "21.02.1997", "22.02.1997", "30.12.1899"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // The locale has to be in force before the window opens, because the date box is written
        // at that moment.
        const testing_support::LocaleFor locale(c.locale);
        // The turn before leaves 35483 here, and the window would show that date instead of today.
        course::session().round_date = 0;
        script_.boxes.clear();
        auto w = open_window();
        EXPECT_EQ(box(*w, 39)->text(), c.today);
        type(*w, 43, "12");  // leaving the box takes today as it reads
        EXPECT_EQ(course::session().round_date, kTodayNumber);

        course::session().round_date = 0;
        w->clear_scorecard();  // as "Next Score" and the closing commands do
        EXPECT_EQ(box(*w, 39)->text(), c.today);
        // The focus has to enter the date box first, so that typing into box 43 leaves it again
        // and the text is read.
        box(*w, 39)->setFocus(Qt::TabFocusReason);
        type(*w, 43, "12");
        EXPECT_EQ(course::session().round_date, kTodayNumber);

        type(*w, 39, c.typed);
        click(*w, "Command4");  // "+"
        // 21 February 1997 is day 35482, and "+" makes it 35483. The two-digit year 97 has to be
        // read as 1997 to get there.
        EXPECT_EQ(course::session().round_date, 35483);
        EXPECT_EQ(box(*w, 39)->text(), c.next_day);

        type(*w, 39, c.day_zero);
        type(*w, 43, "12");
        ASSERT_EQ(script_.boxes.size(), 1u);
        EXPECT_EQ(script_.boxes[0].text, QString::fromLatin1(c.day_zero) + " is not a valid date.");
        EXPECT_EQ(course::session().round_date, 35483);
    }
}

TEST_F(ScoreWindow, PlusFirstThingShowsTomorrow) {
    auto w = open_window();
    // With no date chosen the step starts from the today shown in the box, not from day 0.
    click(*w, "Command4");
    EXPECT_EQ(course::session().round_date, kTodayNumber + 1);
    EXPECT_EQ(box(*w, 39)->text(), "12/22/2026");
    // Typed, then "+" at once: the step starts from the date typed.
    type(*w, 39, "1/31/2026");
    click(*w, "Command4");
    EXPECT_EQ(box(*w, 39)->text(), "2/1/2026");
    EXPECT_TRUE(script_.boxes.empty());
}

TEST_F(ScoreWindow, ShowsTheDateOfTheLastRound) {
    // A date already in the session takes precedence over today when the window opens.
    course::session().round_date = kRoundDay;
    auto w = open_window();
    EXPECT_EQ(box(*w, 39)->text(), "12/29/2025");
}

TEST_F(ScoreWindow, TabOrderIsTheOrderOfEntry) {
    auto w = open_window();
    // The focus starts in the date box, so the first Tab lands on the handicap. Disabled buttons
    // are passed over by Tab, which keeps Command2, Command3, Command5 and Command7 out of the
    // list.
    QStringList expected = {"Text43"};
    for (int h = 1; h <= 18; ++h) expected << QStringLiteral("Text%1").arg(score_box(h));
    for (int h = 1; h <= 18; ++h) expected << QStringLiteral("Text%1").arg(putts_box(h));
    expected << "Text37"
             << "Text40"
             << "Text42"
             << "Text38"
             << "Text41"
             << "Command1"
             << "Command8";
    QStringList seen;
    for (int i = 0; i < expected.size(); ++i) {
        // The key goes to whichever widget has the focus at that moment, so one wrong stop also
        // shows in the stops after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(seen, expected);
}

TEST_F(ScoreWindow, SandShotHelp) {
    auto w = open_window();
    click(*w, "SSCommand1");
    testing_support::expect_help_boxes(
        script_, {{.text = "Total # of Sand Shots refers to the number\r\n"
                           "of Sand Shots made from bunkers this round.\r\n\r\n"
                           "A Sand Save is a Par made after taking a shot\r\nfrom a greenside bunker.\r\n\r\n"
                           "Attempts refers to the number of attempts to score a Sand\r\n"
                           "Save. This can not be less than the number of Sand Saves.",
                   .title = "How to enter Sand Shot totals",
                   .style = platform::style::information}});
}

TEST_F(ScoreWindow, SavesTheRoundIntoTheCourseAndItsFile) {
    int all_course_calls = 0;
    // Switches on the all-course step, which does not run while this is 0.
    settings_.all_course_stats_enabled = 1;
    auto w = open_window();
    // The hook runs when the statistics are complete and the last message has been shown, so it
    // can read final figures from the window's round.
    w->add_round_to_all_course_file = [&](ScorecardWindow& s) {
        ++all_course_calls;
        EXPECT_EQ(s.round().round_stableford_points, 42);
        EXPECT_EQ(s.round().round_par_sums.par5_strokes, 21);  // what "Avg. Par 5's" shows, 5.25
        EXPECT_EQ(box_titles().back(), "Best Score");  // the last thing the save does
    };
    type_worked_round(*w);
    EXPECT_TRUE(script_.boxes.empty());
    click(*w, "Command1");

    // The file is compared as bytes and the open course as a record, because the save has to bring
    // both to the same state.
    EXPECT_EQ(read_bytes(path_), read_bytes(data_file("round_after.crs")));
    EXPECT_EQ(course::current_course(), course::read_course_file(data_file("round_after.crs")).value());
    EXPECT_EQ(course::session().round_date, kRoundDay);
    // Hole 6 was a chip-in: asked about, and OK'd.
    EXPECT_EQ(box_titles(),
              (std::vector<QString>{"Possible CHIP-IN, HOLE-IN-ONE or Putting Score Error", "Best Score"}));
    ASSERT_EQ(script_.boxes.size(), 2u);
    EXPECT_EQ(
        script_.boxes[1].text,
        "Congratulations you have just beaten your best recorded score.\r\n\r\nTo remember your game you may wish "
        "to print out a detailed score summary of this round.\r\n\r\nClick PRINT to begin.");
    EXPECT_EQ(script_.boxes[1].style, platform::style::information);
    EXPECT_EQ(sound_.played, QStringList{platform::program_file("crowd.wav")});
    EXPECT_EQ(all_course_calls, 1);

    EXPECT_EQ(label(*w, 5)->text(), " 4");
    // 21 strokes on four par 5s are 5.25, and 32 putts on 18 holes are 1.78.
    EXPECT_EQ(label(*w, 10)->text(), "5.25");
    EXPECT_EQ(label(*w, 19)->text(), "1.78");
    EXPECT_EQ(label(*w, 35)->text(), " 76");
    EXPECT_EQ(label(*w, 39)->text(), " 77");
    EXPECT_EQ(label(*w, 91)->text(), " 30");
    EXPECT_EQ(label(*w, 94)->text(), " 42");
    EXPECT_FALSE(button(*w, "Command1")->isEnabled());
    for (const char* on : {"Command2", "Command3", "Command7", "Command5", "Command8"})
        EXPECT_TRUE(button(*w, on)->isEnabled()) << on;
    EXPECT_EQ(w->round().round_greens_in_regulation, 9);
}

TEST_F(ScoreWindow, AllCourseStepWaitsForTheSwitch) {
    int calls = 0;
    auto w = open_window();
    w->add_round_to_all_course_file = [&](ScorecardWindow&) { ++calls; };
    type_worked_round(*w);
    click(*w, "Command1");
    // The hook is left out, yet the round itself is saved, as the disabled Save button shows.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(button(*w, "Command1")->isEnabled());
}

TEST_F(ScoreWindow, MissingScoreIsRefusedWithNothingChanged) {
    auto w = open_window();
    Holes scores = kScores;
    // type_card skips a 0, so the box for this hole stays empty.
    scores[11] = 0;  // hole 12
    type(*w, 39, "12/29/2025");
    type_card(*w, scores, kPutts);
    // Taken after typing, so it also shows that entering a card does not touch the open course.
    const auto before = course::current_course();
    click(*w, "Command1");
    // Only one box: missing scores are looked for before holes without putts, or hole 6 would have
    // asked its question as well.
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].text,
              "Unable to save this score.\r\n\r\nMissing Hole Score(s). You must fill in the data for ALL holes before "
              "continuing.");
    EXPECT_EQ(script_.boxes[0].style, platform::style::critical);
    EXPECT_EQ(script_.boxes[0].title, "Hole Score Error!");
    EXPECT_EQ(script_.beeps, 1);
    EXPECT_EQ(course::current_course(), before);
    EXPECT_EQ(read_bytes(path_), read_bytes(data_file("round_before.crs")));
    EXPECT_TRUE(button(*w, "Command1")->isEnabled());
    EXPECT_FALSE(button(*w, "Command2")->isEnabled());
    EXPECT_EQ(label(*w, 5)->text(), "");
}

TEST_F(ScoreWindow, HolesWithoutPuttsAreAskedAbout) {
    Holes putts = kPutts;
    putts[10] = 0;  // hole 11; hole 6 has none either
    const QString question_6 =
        "Unable to save this score.\r\n\r\nYou are possibly missing a Putting Score on Hole # 6  You must fill in the "
        "data for ALL holes before continuing.\r\n\r\nIf you had a CHIP-IN (0 putts) or a HOLE-IN-ONE on this hole "
        "click OK to continue else correct the error first by selecting CANCEL.";
    {
        // The answers are used in order: OK for hole 6, then Cancel for hole 11.
        script_.answer(platform::Answer::ok);
        script_.answer(platform::Answer::cancel);
        auto w = open_window();
        type(*w, 39, "12/29/2025");
        type_card(*w, kScores, putts);
        const auto before = course::current_course();
        click(*w, "Command1");
        ASSERT_EQ(script_.boxes.size(), 2u);
        EXPECT_EQ(script_.boxes[0].text, question_6);
        EXPECT_EQ(script_.boxes[0].style, platform::style::question | platform::style::ok_cancel);
        EXPECT_EQ(script_.boxes[0].title, "Possible CHIP-IN, HOLE-IN-ONE or Putting Score Error");
        EXPECT_TRUE(script_.boxes[1].text.contains("Hole # 11  You must"));
        EXPECT_EQ(script_.beeps, 2);
        EXPECT_EQ(course::current_course(), before);
        EXPECT_EQ(read_bytes(path_), read_bytes(data_file("round_before.crs")));
        EXPECT_TRUE(button(*w, "Command1")->isEnabled());
        // Hole 6 had already been confirmed, but cancelling at hole 11 leaves no chip-in counted.
        EXPECT_EQ(w->round().round_chip_ins, 0);
        w->done_click();
    }
    // Both windows share the fixture's responder, so the boxes of the first have to go before the
    // second is checked.
    script_.boxes.clear();
    {
        auto w = open_window();  // OK to both: hole 11 is a chip-in too
        type(*w, 39, "12/29/2025");
        type_card(*w, kScores, putts);
        click(*w, "Command1");
        EXPECT_EQ(box_titles(),
                  (std::vector<QString>{"Possible CHIP-IN, HOLE-IN-ONE or Putting Score Error",
                                        "Possible CHIP-IN, HOLE-IN-ONE or Putting Score Error", "Best Score"}));
        EXPECT_EQ(w->round().round_chip_ins, 2);
        // The file held 3 rounds. The cancelled attempt added none, so this save makes 4.
        EXPECT_EQ(course::current_course().rounds_played, 4);
        EXPECT_EQ(course::read_course_file(path_)->total_chip_ins, 2);
    }
}

TEST_F(ScoreWindow, HolesInOneAreCelebratedEachInTurn) {
    Holes scores = kScores, putts = kPutts;
    scores[2] = 1;  // par 3
    // With no putts, holes 3 and 15 are asked about like hole 6, which makes three questions
    // before the first celebration at index 3.
    putts[2] = 0;
    scores[14] = 1;  // par 3
    putts[14] = 0;
    auto w = open_window();
    type(*w, 39, "12/29/2025");
    type_card(*w, scores, putts);
    click(*w, "Command1");
    const QString question = "Possible CHIP-IN, HOLE-IN-ONE or Putting Score Error";
    EXPECT_EQ(box_titles(),
              (std::vector<QString>{question, question, question, "HOLE IN ONE!!!", "HOLE IN ONE!!!", "Best Score"}));
    EXPECT_EQ(script_.boxes[3].text,
              "Congratulations on your HOLE IN ONE!!!  A nice cold beer would go good just about now!");
    EXPECT_EQ(script_.boxes[3].style, platform::style::information);
    // Two for the holes in one and one for the best score.
    EXPECT_EQ(sound_.played.size(), 3);
    // One stroke on a par 3 is two under par and is counted as an eagle.
    EXPECT_EQ(course::current_course().total_eagles_by_hole[3], 1);
    EXPECT_EQ(course::current_course().total_eagles_by_hole[15], 1);
}

TEST_F(ScoreWindow, NoSoundWithoutADevice) {
    platform::RecordingSound silent(0);
    Holes scores = kScores, putts = kPutts;
    // A hole in one together with a best score, so both occasions for a sound come up.
    scores[2] = 1;
    putts[2] = 0;
    auto w = open_window();
    type(*w, 39, "12/29/2025");
    type_card(*w, scores, putts);
    click(*w, "Command1");
    EXPECT_EQ(box_titles().back(), "Best Score");
    EXPECT_TRUE(silent.played.isEmpty());
}

TEST_F(ScoreWindow, OverflowIsRefusedWithNothingChanged) {
    // 32690 + 78 = 32768, one above the largest 16-bit value.
    course::current_course().total_strokes = 32767 - 77;  // the round of 78 would pass the range
    ASSERT_TRUE(course::write_course_file(path_, course::current_course(), course::CourseWriterKind::round_save));
    // The file with the raised total is the reference for this test, not round_before.crs.
    const QByteArray file = read_bytes(path_);
    const auto before = course::current_course();
    auto w = open_window();
    type_worked_round(*w);
    click(*w, "Command1");
    EXPECT_EQ(box_titles().back(), "Course File Full");
    EXPECT_EQ(script_.boxes.back().style, platform::style::critical);
    EXPECT_TRUE(script_.boxes.back().text.contains("32767"));
    EXPECT_EQ(course::current_course(), before);
    EXPECT_EQ(read_bytes(path_), file);
    EXPECT_TRUE(button(*w, "Command1")->isEnabled());
    // The counts worked out for a refused round must not stay in the window's entry.
    EXPECT_EQ(w->round().round_pars, 0);
    EXPECT_TRUE(sound_.played.isEmpty());

    // A course handicap beyond a 16-bit field is refused as well.
    course::current_course().total_strokes = 0;
    type(*w, 43, "99999");
    click(*w, "Command1");
    EXPECT_EQ(box_titles().back(), "Course Handicap Error");
    EXPECT_EQ(course::current_course().rounds_played, before.rounds_played);
}

// The widest texts pasted into the boxes whose refusal repeats them: the
// box keeps its own text whole and stays on the screen.
TEST_F(ScoreWindow, RefusalsRepeatOneLineOfWhatWasPasted) {
    using namespace testing_support;
    // Both turns below try to save, and this count shows that no attempt got through.
    const float rounds = course::current_course().rounds_played;
    auto w = open_window();
    type_worked_round(*w);
    for (const QString& typed : {three_hundred_digits(), ten_thousand_characters()}) {
        SCOPED_TRACE(typed.size());
        script_.boxes.clear();
        paste_into(box(*w, 39), typed);
        box(*w, 43)->setFocus(Qt::TabFocusReason);  // leaving the date box refuses it
        ASSERT_EQ(script_.boxes.size(), 1u);
        expect_echo_of(echoed_part(script_.boxes[0].text, "", " is not a valid date."), typed);
        expect_box_on_screen(script_.boxes[0], "date");
        // A valid date again, so that the save below gets as far as the handicap.
        type(*w, 39, "12/29/2025");

        paste_into(box(*w, 43), typed);
        click(*w, "Command1");
        ASSERT_EQ(box_titles().back(), "Course Handicap Error");
        expect_echo_of(echoed_part(script_.boxes.back().text,
                                   "Unable to save this score.\r\n\r\nThe Course Handicap \"",
                                   "\" cannot be stored in the course file.\r\n\r\nCorrect your Course Handicap "
                                   "and click Save again."),
                       typed);
        expect_box_on_screen(script_.boxes.back(), "course handicap");
        EXPECT_EQ(course::current_course().rounds_played, rounds);
        type(*w, 43, "12");
    }
}

TEST_F(ScoreWindow, FailedWriteLeavesCourseAndFileAndAllowsARetry) {
    const auto before = course::current_course();
    // The folder "gone" is not created, so the file cannot be written there.
    course::session().course_file_path = dir_.filePath("gone/maple.crs");
    auto w = open_window();
    type_worked_round(*w);
    click(*w, "Command1");
    EXPECT_EQ(box_titles().back(), "Course File Error");
    EXPECT_TRUE(script_.boxes.back().text.contains(dir_.filePath("gone/maple.crs")));
    // The new totals must not stay in the open course after a failed write, or the retry would add
    // the round a second time.
    EXPECT_EQ(course::current_course(), before);
    EXPECT_EQ(read_bytes(path_), read_bytes(data_file("round_before.crs")));
    EXPECT_TRUE(button(*w, "Command1")->isEnabled());
    EXPECT_FALSE(button(*w, "Command2")->isEnabled());
    EXPECT_EQ(label(*w, 94)->text(), "");
    EXPECT_EQ(w->round().round_one_putt_greens, 0);

    // Once the file may be written the same card saves once, not twice.
    course::session().course_file_path = path_;
    click(*w, "Command1");
    EXPECT_EQ(read_bytes(path_), read_bytes(data_file("round_after.crs")));
    // One putt was taken on holes 2, 3, 7 and 13. A count left over from the failed attempt would
    // make this 8.
    EXPECT_EQ(w->round().round_one_putt_greens, 4);
}

// What stops the save comes in a critical box with a beep; what only tells
// comes without one. The worked round asks about its chip-in first.
TEST_F(ScoreWindow, EachSaveMessageInItsBox) {
    struct Case {
        const char* title;
        platform::BoxStyle style;
        // The chip-in question accounts for one beep; a critical box adds a second, while Best
        // Score adds none.
        int beeps;
        std::function<void(ScorecardWindow&)> prepare;  // once the round is typed
    };
    const QString gone = dir_.filePath("gone/maple.crs");
    const Case cases[] = {
        {"Best Score", platform::style::information, 1, [](ScorecardWindow&) {}},
        {"Course File Full", platform::style::critical, 2, [](ScorecardWindow&) { course::current_course().total_strokes = 32767 - 77; }},
        {"Course Handicap Error", platform::style::critical, 2, [](ScorecardWindow& w) { type(w, 43, "99999"); }},
        {"Course File Error", platform::style::critical, 2, [&](ScorecardWindow&) { course::session().course_file_path = gone; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Puts back the file, the record and the path, which the case before may have changed by
        // saving, by raising the total or by pointing to a folder that does not exist.
        open_course(data_file("round_before.crs"));
        script_.boxes.clear();
        script_.beeps = 0;
        auto w = open_window();
        type_worked_round(*w);
        // Runs after the typing and before Save, so the trouble meets a complete card.
        c.prepare(*w);
        click(*w, "Command1");
        EXPECT_EQ(box_titles(),
                  (std::vector<QString>{"Possible CHIP-IN, HOLE-IN-ONE or Putting Score Error", c.title}));
        EXPECT_EQ(script_.boxes.back().style, c.style);
        EXPECT_EQ(script_.beeps, c.beeps);
    }
}

// A disk that fills up while the round is written: the golfer is told, and
// the course and its file stay without the round.
TEST_F(ScoreWindow, AFullDiskIsToldAndTheRoundIsNotTaken) {
    const auto before = course::current_course();
    auto w = open_window();
    type_worked_round(*w);
    // The helper hands back one bool, so the checks made while the limit is in force are folded
    // into it: the message, the unchanged course and a Save button that still works.
    const bool told = testing_support::save_with_file_limit(500, [&] {
        click(*w, "Command1");
        return !script_.boxes.empty() && box_titles().back() == "Course File Error" &&
               script_.boxes.back().text.contains("\r\nThe disk is full.\r\n") &&
               script_.boxes.back().text.endsWith("Make room on the disk, then click Save again.") &&
               course::current_course() == before && button(*w, "Command1")->isEnabled();
    });
    EXPECT_TRUE(told);
    EXPECT_EQ(read_bytes(path_), read_bytes(data_file("round_before.crs")));
    // Nothing but the course file may be left in the folder; a partly written file beside it would
    // show up here.
    EXPECT_EQ(testing_support::files_in(dir_.path()), QStringList{"maple.crs"});
}

// Another copy of the program saved the same round to the course file after
// this one read it. Nothing is written over it unread: read again, the file
// keeps both rounds; left, it stays as the other copy wrote it, and the card
// keeps its round. A file that is gone is written afresh.
TEST_F(ScoreWindow, AChangedCourseFileIsNeverWrittenOverUnread) {
    const QByteArray other = read_bytes(data_file("round_after.crs"));
    const QByteArray damaged = "\"cut\",\"short\"\r\n";
    const QString chip_in = "Possible CHIP-IN, HOLE-IN-ONE or Putting Score Error", asked = "File Changed";
    using platform::Answer;
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
        Answer answer;
        std::vector<QString> boxes;  // after the chip-in question
        // round_before.crs holds 3 rounds and the other copy's file 4, so a save makes 4, or 5
        // after reading again.
        float rounds;                // in the file afterwards; 0 when nothing is written
        QByteArray left;             // the file then
    };
    const Case cases[] = {
        {"unchanged", [] {}, Answer::yes, {"Best Score"}, 4, {}},
        {"gone", [&] { QFile::remove(path_); }, Answer::yes, {"Best Score"}, 4, {}},
        // The other copy's 78 is the best now: this one no longer beats it.
        {"read again", [&] { write_bytes(path_, other); }, Answer::yes, {asked}, 5, {}},
        {"left", [&] { write_bytes(path_, other); }, Answer::no, {asked}, 0, other},
        {"damaged", [&] { write_bytes(path_, damaged); }, Answer::yes, {asked, "File Error"}, 0, damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open_course(data_file("round_before.crs"));
        const auto before = course::current_course();
        script_.boxes.clear();
        script_.answer(Answer::ok);  // the chip-in
        // Queued only when the question will come; an unused answer would be waiting for the first
        // question of the next case.
        if (c.boxes[0] == asked) script_.answer(c.answer);
        auto w = open_window();
        type_worked_round(*w);
        // The change falls after the course was opened and the card typed, but before the save
        // looks at the file.
        c.meanwhile();
        click(*w, "Command1");
        std::vector<QString> titles = {chip_in};
        titles.insert(titles.end(), c.boxes.begin(), c.boxes.end());
        EXPECT_EQ(box_titles(), titles);
        // 0 marks the cases in which nothing is written and the card has to stay ready for another
        // attempt.
        if (c.rounds > 0) {
            const auto saved = course::read_course_file(path_);
            ASSERT_TRUE(saved.has_value());
            EXPECT_EQ(saved->rounds_played, c.rounds);
            EXPECT_EQ(saved->last20_count, c.rounds);
            // The open course has to match the file, including the round of the other copy when it
            // was read again.
            EXPECT_EQ(course::current_course(), *saved);
            // The session's bytes move on with the save. With the old ones kept, the next save
            // would take the program's own round for somebody else's change.
            EXPECT_EQ(course::session().course_file_bytes, read_bytes(path_));
            EXPECT_FALSE(button(*w, "Command1")->isEnabled());
            EXPECT_EQ(label(*w, 94)->text(), " 42");
        } else {
            EXPECT_EQ(read_bytes(path_), c.left);
            EXPECT_EQ(course::current_course(), before);
            EXPECT_TRUE(button(*w, "Command1")->isEnabled());
            // Hole 17 with its 7 stands for the whole card, which must survive so that the round
            // can be saved later.
            EXPECT_EQ(box(*w, score_box(17))->text(), "7");
            EXPECT_EQ(w->round().round_score_by_hole[17], 7);
            EXPECT_EQ(label(*w, 94)->text(), "");
        }
        if (c.boxes[0] == asked) {
            EXPECT_EQ(script_.boxes[1].text, "The course file\r\n" + path_ +
                                                 "\r\nhas changed since it was opened.\r\n\r\nRead it again and add "
                                                 "this round to what it holds now?\r\nNo leaves the file as it is.");
            EXPECT_EQ(script_.boxes[1].style, platform::style::yes_no | platform::style::exclamation);
        }
        if (c.boxes.back() == "File Error") {
            EXPECT_EQ(script_.boxes.back().style, platform::style::critical);
            EXPECT_EQ(script_.boxes.back().text,
                      "The course file\r\n" + path_ +
                          "\r\nhas changed and can no longer be read: it is incomplete or is not a course "
                          "file.\r\n\r\nNothing has been written. Your round is still on the scorecard.");
        }
    }
}

// Two copies of the program on one course file: A saves a round, B saves
// one, A saves another. Each copy has its own open course and session; all
// three rounds are kept.
TEST_F(ScoreWindow, TwoCopiesOnOneFileKeepEveryRound) {
    // The open course and the session make up what one running program knows, so swapping both in
    // and out lets one process play two copies.
    struct Copy {
        course::CourseRecord course;
        course::SessionState session;
    };
    Copy a{course::current_course(), course::session()};
    // Taken before the first save, so both copies start from the file with 3 rounds.
    Copy b = a;
    auto save_in = [&](Copy& copy, const Holes& scores) {
        course::current_course() = copy.course;
        course::session() = copy.session;
        auto w = open_window();
        type(*w, 39, QStringLiteral("12/29/2025"));
        type_card(*w, scores, kPutts);
        click(*w, "Command1");  // the chip-in OK'd, the file read again
        EXPECT_FALSE(button(*w, "Command1")->isEnabled());
        // Stores what this copy knows after its save, the file's bytes included, for its next
        // turn.
        copy = {course::current_course(), course::session()};
    };
    save_in(a, kScores);
    save_in(b, kFours);
    save_in(a, kScores);
    const auto saved = course::read_course_file(path_);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->rounds_played, 6);
    EXPECT_EQ(saved->last20_count, 6);
    // The list held 3 rounds before, so entries 4 to 6 are the new ones in the order they were
    // saved.
    EXPECT_EQ(saved->last20_score[4], 78);
    EXPECT_EQ(saved->last20_score[5], 72);
    EXPECT_EQ(saved->last20_score[6], 78);
    const std::vector<QString> titles = box_titles();
    // The first save finds the file as it was opened. The second finds A's round in it and the
    // third finds B's, so two of the three ask.
    EXPECT_EQ(std::count(titles.begin(), titles.end(), QString("File Changed")), 2);
}

TEST_F(ScoreWindow, NextScoreClearsTheCardAndKeepsDateAndHandicap) {
    auto w = open_window();
    type_worked_round(*w);
    click(*w, "Command1");
    script_.boxes.clear();
    click(*w, "Command3");
    EXPECT_EQ(box(*w, 39)->text(), "12/29/2025");
    EXPECT_EQ(box(*w, 43)->text(), "12");
    for (int n = 1; n <= 42; ++n) {
        if (n == 39) continue;
        EXPECT_EQ(box(*w, n)->text(), "") << n;
    }
    for (int n : {1, 51, 52, 5, 17, 19, 35, 42, 91, 94}) EXPECT_EQ(label(*w, n)->text(), "") << n;
    EXPECT_TRUE(button(*w, "Command1")->isEnabled());
    EXPECT_FALSE(button(*w, "Command3")->isEnabled());
    EXPECT_FALSE(button(*w, "Command5")->isEnabled());
    EXPECT_TRUE(button(*w, "Command2")->isEnabled());
    EXPECT_TRUE(button(*w, "Command7")->isEnabled());
    // The date and the handicap are kept, so entry goes on at hole 1.
    EXPECT_EQ(QApplication::focusWidget(), box(*w, 1));
    // A RoundEntry as constructed is the measure of an empty card. The two adjusted scores outlast
    // the clearing, so they are copied over before the comparison.
    scores::RoundEntry cleared;
    cleared.round_standard_adjusted_score = w->round().round_standard_adjusted_score;
    cleared.round_usga_adjusted_score = w->round().round_usga_adjusted_score;
    EXPECT_EQ(w->round(), cleared);
    EXPECT_TRUE(script_.boxes.empty());

    // A second round on the same card.
    type_card(*w, kFours, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
    click(*w, "Command1");
    const auto saved = course::read_course_file(path_);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->rounds_played, 5);
    EXPECT_EQ(saved->last20_score[5], 72);
    // The kept date and handicap go into the file with the second round without being typed again.
    EXPECT_EQ(saved->last_round_date, kRoundDay);
    EXPECT_EQ(saved->course_handicap, 12);
}

TEST_F(ScoreWindow, LeftOnlyThroughDoneOrCancel) {
    for (const char* leave : {"Command2", "Command8"}) {
        auto w = open_window();
        // Raised by hand so that leaving the window can be seen to lower it.
        w->round().handicap_file_loaded = true;
        type(*w, 1, "4");
        // Neither a close request nor Escape, from a digits-only box or from a free one, may lose
        // a card that has been started.
        w->close();
        QTest::keyClick(box(*w, 1), Qt::Key_Escape);
        QTest::keyClick(box(*w, 40), Qt::Key_Escape);
        EXPECT_TRUE(w->isVisible());
        // Done (Command2) is disabled as long as no round has been saved, and the click would then
        // have no effect.
        button(*w, leave)->setEnabled(true);
        click(*w, leave);
        EXPECT_FALSE(w->isVisible());
        EXPECT_FALSE(w->round().handicap_file_loaded);
        EXPECT_EQ(box(*w, 1)->text(), "");
        EXPECT_EQ(w->round().round_front_nine_score, 0);
        // Typing into box 1 left the date box and so made today the chosen date, which the
        // clearing writes with slashes.
        EXPECT_EQ(box(*w, 39)->text(), "12/21/2026");
    }
    EXPECT_TRUE(script_.boxes.empty());
}

TEST_F(ScoreWindow, CancelWithNoDateChosenShowsTodayHyphenated) {
    auto w = open_window();
    // setText leaves the focus in the date box, so the text is checked only when Cancel is
    // clicked.
    box(*w, 39)->setText("soon");
    click(*w, "Command8");  // the date is refused, the window still closes
    EXPECT_EQ(box_titles(), std::vector<QString>{""});
    EXPECT_FALSE(w->isVisible());
    // The refused text does not reach the session. With the date still 0, the clearing writes
    // today in the form with hyphens.
    EXPECT_EQ(course::session().round_date, 0);
    EXPECT_EQ(box(*w, 39)->text(), "12-21-2026");
}

TEST_F(ScoreWindow, IsSetUpAfreshEachTimeItIsShown) {
    auto w = open_window();
    type_worked_round(*w);
    click(*w, "Command1");
    // Done hides the window without destroying it, so the same object is shown again and has to
    // shed what the last round left.
    click(*w, "Command2");
    // Changed while the window is hidden, to show that the handicap is read again on showing.
    course::current_course().course_handicap = 7;
    w->show();
    EXPECT_EQ(box(*w, 43)->text(), " 7");
    // The date of the round just saved is offered, not today.
    EXPECT_EQ(box(*w, 39)->text(), "12/29/2025");
    EXPECT_TRUE(button(*w, "Command1")->isEnabled());
    EXPECT_FALSE(button(*w, "Command7")->isEnabled());
    EXPECT_EQ(label(*w, 94)->text(), "");
}

TEST_F(ScoreWindow, PrintAndUpdateHandicapCallTheirCommands) {
    auto w = open_window();
    int printed = 0, handed = 0;
    // The window reaches both commands through these hooks, so the clicks can be counted without a
    // printer or a handicap window.
    w->print_scorecard = [&](ScorecardWindow&) { ++printed; };
    w->update_handicap_command = [&](ScorecardWindow& s) {
        ++handed;
        // Disables the button while its own click is still being handled.
        s.disable_update_handicap();  // as the handicap window does when it closes
    };
    type_worked_round(*w);
    click(*w, "Command1");
    click(*w, "Command5");
    click(*w, "Command7");
    EXPECT_EQ(printed, 1);
    EXPECT_EQ(handed, 1);
    EXPECT_FALSE(button(*w, "Command7")->isEnabled());
    click(*w, "Command3");
    EXPECT_FALSE(button(*w, "Command7")->isEnabled());  // "Next Score" leaves it as it is
}

// A course file however deep it lies keeps its name in the caption, which
// fits the window's title bar.
TEST_F(ScoreWindow, ALongPathKeepsItsFileNameInTheCaption) {
    const QString folders = dir_.filePath("Golf/Courses/All the courses I have played/Every season since I started/");
    ASSERT_TRUE(QDir().mkpath(folders));
    course::session().course_file_path = folders + QStringLiteral("Maple Ridge, north and south nines.crs");
    write_bytes(course::session().course_file_path, read_bytes(path_));
    auto w = open_window();
    // The caption keeps both ends of the path and is cut in between. Its width is measured in the
    // caption's font against the room of this window's title bar.
    const QString caption = w->windowTitle();
    EXPECT_TRUE(caption.startsWith(QStringLiteral("Add a New Score -  /"))) << caption.toStdString();
    EXPECT_TRUE(caption.endsWith(QStringLiteral("/Maple Ridge, north and south nines.crs"))) << caption.toStdString();
    EXPECT_LE(QFontMetrics(ui::caption_font()).horizontalAdvance(caption), ui::caption_room(w.get()))
        << caption.toStdString();
}

// The widest round the save takes, on a course without rounds: every box,
// sum and statistic of it is shown whole. So is the all-course question's
// file, however deep it lies: cut between its folders, its name in view.
TEST_F(ScoreWindow, TheWidestRoundAndALongFilePathAreShownWhole) {
    course::current_course() = *course::read_course_file(data_file("new_course_expected.crs"));
    // Writes the replaced course to the file as well, so that memory and disk hold the same course
    // before the save.
    ASSERT_TRUE(course::write_course_file(path_, course::current_course(), course::CourseWriterKind::round_save));
    auto w = open_window();
    type(*w, 39, QStringLiteral("12/29/2025"));
    Holes most;
    // 99 is the most the keys let into a hole's box, so the putts come to 18 x 99 = 1782.
    most.fill(99);
    type_card(*w, most, most);
    type(*w, 37, QString::number(course::current_course().fairway_holes));
    for (int n : {40, 42, 41}) type(*w, n, QStringLiteral("32767"));
    type(*w, 38, QStringLiteral("18"));
    click(*w, "Command1");
    // This has to be fatal: without a save the statistics labels are empty, and the checks below
    // would say nothing about their widest values.
    ASSERT_FALSE(button(*w, "Command1")->isEnabled()) << "the round was not saved";
    EXPECT_EQ(label(*w, 52)->text(), " 1782");
    for (int n = 1; n <= 43; ++n)
        testing_support::expect_shown_whole(w.get(), {QStringLiteral("Text%1").arg(n).toLatin1().constData()});
    for (int n : {1, 2, 3, 4, 51, 52, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 35, 36, 37, 38, 39, 40,
                  41, 42, 91, 94})
        testing_support::expect_shown_whole(w.get(), {QStringLiteral("Label%1").arg(n).toLatin1().constData()},
                                            QStringLiteral("after the save"));

    const QString folders = dir_.filePath("Golf/Statistics/All my courses/Every season since I started/");
    // The path is made long enough that the label cannot show it without a cut.
    scores::AllStatsSettings all{1, folders + QStringLiteral("Saturday club.hty")};
    platform::CommonDialog dialog;
    scores::AllCourseDialog question(all, dialog, QStringLiteral("Jack Hale"), nullptr);
    question.show();
    testing_support::expect_shown_whole(&question, {"Label1", "Label2", "Label3", "Label5"});
    // Its check box speaks in the window's own size, on one line in its room.
    const auto* never = question.findChild<QCheckBox*>(QStringLiteral("SSCheck1"));
    ASSERT_NE(never, nullptr);
    EXPECT_GE(never->font().pointSizeF(), question.font().pointSizeF());
    QStyleOptionButton option;
    option.initFrom(never);
    option.text = never->text();
    // The style gives the room left for the text beside the check mark, and the text has to stay
    // two pixels inside it.
    const QRect room = never->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, never);
    EXPECT_LE(QFontMetrics(never->font()).horizontalAdvance(never->text()), room.width() - 2);
    auto* shown = question.findChild<ui::PathLabel*>(QStringLiteral("Label4"));
    ASSERT_NE(shown, nullptr);
    // The text and the tool tip keep the full path; just what is drawn, shown_text(), is cut.
    EXPECT_EQ(shown->text(), all.all_course_file_path);
    EXPECT_EQ(shown->toolTip(), all.all_course_file_path);
    EXPECT_TRUE(shown->shown_text().endsWith(QStringLiteral("/Saturday club.hty"))) << shown->shown_text().toStdString();
    // Shows that a cut took place. Had the path fitted, the check on its ending would prove
    // nothing.
    EXPECT_NE(shown->shown_text(), shown->text());
}

}  // namespace
