/*
 * Drives the course editor over a temporary copy of a course file and checks the three states it
 * has to keep apart: the editor's working copy, the session's open course and the bytes on disk. A
 * change in a box reaches the working copy at once; Save, which is Command1, carries it to the
 * file and then to the open course. The tests open() a data file, edit through set() and click(),
 * and compare the outcome with before_ or with a copy of the open course taken earlier. The tests
 * outside the fixture cover a file that does not load and the reopening of a saved one.
 */
#include "course/course_file.h"
#include "course/course_editor.h"
#include "course/open_course.h"
#include "course/session.h"

#include "platform/dialogs.h"
#include "ui/text_box.h"
#include "ui/wrap_button.h"

#include "../support/test_support.h"

#include <QApplication>
#include <QPushButton>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <optional>

using namespace course;
using testing_support::read_bytes;
using testing_support::write_bytes;

namespace {

constexpr HoleRow par = par_row, length = length_row, handicap = handicap_row;

// Splitting at the newline leaves an empty piece after the last one, dropped here so that the size
// is the number of lines. The carriage return stays on each line, so expected lines end in \r and
// joining with a newline gives the same bytes back.
QList<QByteArray> lines_of(const QByteArray& file) {
    QList<QByteArray> lines = file.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

class CourseEditorTest : public ::testing::Test {
protected:
    // The open course as the main window left it after opening `fixture`,
    // its stored unit mark replaced by `unit_mark` when one is given.
    void open(const char* fixture, std::optional<int> unit_mark = std::nullopt) {
        reset_session();
        window_.reset();
        path_ = dir_.filePath("course.crs");
        // QFile::copy does not replace an existing file, and some tests call open() several times,
        // so the earlier copy has to go first.
        QFile::remove(path_);
        QFile::copy(testing_support::data_file(fixture), path_);
        if (unit_mark) {
            QList<QByteArray> lines = lines_of(read_bytes(testing_support::data_file(fixture)));
            QList<QByteArray> options = lines[48].split(',');
            options[0] = QByteArray::number(*unit_mark);
            lines[48] = options.join(',');
            testing_support::write_bytes(path_, lines.join('\n') + '\n');
        }
        // QFile::copy hands on the permissions of its source as well. From a read-only data file
        // it would make a copy that Save could not write.
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
        // load() finds the file through the session, so the path must be set before the window is
        // loaded. The open course is read from the same file, so the editor and the session start
        // out equal.
        session().course_file_path = path_;
        current_course() = *read_course_file(path_);
        before_ = read_bytes(path_);
        window_ = std::make_unique<CourseEditor>();
        ASSERT_TRUE(window_->load());
        window_->show();
        // Keyboard focus belongs to the active window; without this wait the tests of tab order
        // and selection could run before a box can take focus.
        QApplication::setActiveWindow(window_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }
    void TearDown() override {
        window_.reset();
        reset_session();
    }
    template <class T = QWidget>
    T* child(const char* name) {
        return testing_support::child<T>(window_.get(), name);
    }
    // The editor takes a change of text however it comes about, so the value is in the working
    // copy when this returns, with no key press or change of focus.
    void set(HoleRow row, int hole, const QString& text) { window_->hole_box(row, hole)->setText(text); }
    void click(const char* name) { child<QPushButton>(name)->click(); }

    QTemporaryDir dir_;
    QString path_;
    // The bytes on disk just before the editor was built; a later difference means that something
    // was written.
    QByteArray before_;
    platform::ScriptedResponder script_;
    std::unique_ptr<CourseEditor> window_;
};

TEST_F(CourseEditorTest, OpensOnTheFileWithItsForms) {
    open("edit_with_rounds.crs");
    EXPECT_EQ(window_->windowTitle(), "Edit Course Specifications");
    EXPECT_EQ(child<QLineEdit>("Text57")->text(), "Jack Hale");
    EXPECT_EQ(child<QLineEdit>("Text58")->text(), "Pine Valley, East");
    EXPECT_EQ(child<QLineEdit>("Text55")->text(), " 71.3");
    EXPECT_EQ(child<QLineEdit>("Text56")->text(), " 128");
    // Pars and ratings are filled with a leading blank and lengths without one, so the blank
    // belongs to the expected text.
    EXPECT_EQ(child<QLineEdit>("Text1")->text(), " 4");
    EXPECT_EQ(child<QLineEdit>("Text10")->text(), "382");
    EXPECT_EQ(child<QLineEdit>("Text19")->text(), " 7");
    EXPECT_EQ(child<QLineEdit>("Text54")->text(), " 14");
    EXPECT_EQ(child<QPushButton>("Command4")->text(), "Convert Yards to Metres");
    EXPECT_EQ(child<QLabel>("Label13")->text(), "Yards");
    EXPECT_EQ(window_->working_copy(), current_course());  // filling the boxes changes nothing
    // The panels carry their sunken border.
    const QImage border = child<platform::PictureBox>("Picture1")->canvas().image();
    EXPECT_EQ(border.pixelColor(5, 0), QColor(0x80, 0x80, 0x80));
}

TEST_F(CourseEditorTest, ConvertsLengthsBothWays) {
    open("edit_with_rounds.crs");
    // These lengths come back whole although the metres are rounded: 100 yards is 91.44 metres,
    // kept as 91, and 91 times 1.094 is 99.55, which rounds to 100 again.
    struct Case {
        int hole;
        const char* yards;
        int metres, back;
    } cases[] = {{1, "400", 366, 400}, {2, "100", 91, 100}, {3, "1", 1, 1}, {4, "999", 913, 999}};
    for (const auto& c : cases) set(length, c.hole, c.yards);
    click("Command4");
    EXPECT_EQ(window_->working_copy().course_options[1], 1);
    EXPECT_EQ(child<QPushButton>("Command4")->text(), "Convert Metres to Yards");
    EXPECT_EQ(child<QLabel>("Label25")->text(), "Metres");
    for (const auto& c : cases) {
        EXPECT_EQ(window_->working_copy().length_by_hole[c.hole], c.metres) << c.hole;
        EXPECT_EQ(window_->hole_box(length, c.hole)->text(), QString::number(c.metres));
    }
    click("Command4");
    EXPECT_EQ(window_->working_copy().course_options[1], 0);  // back to yards as 0, not 88
    for (const auto& c : cases) EXPECT_EQ(window_->working_copy().length_by_hole[c.hole], c.back) << c.hole;

    // Metres to yards: 250 gives 273.5, a half that rounds to the even 274.
    click("Command5");
    // The captions button changes the mark and leaves the lengths alone, so the numbers typed next
    // count as metres.
    EXPECT_EQ(window_->working_copy().course_options[1], 1);
    set(length, 1, "250");
    set(length, 2, "750");
    set(length, 3, "32000");  // a typed length the field cannot hold once converted
    click("Command4");
    EXPECT_EQ(window_->working_copy().length_by_hole[1], 274);
    EXPECT_EQ(window_->working_copy().length_by_hole[2], 821);
    // 32000 times 1.094 is 35008, past the top of a signed 16-bit number; the result is held at
    // 32767 instead of wrapping round to a negative length.
    EXPECT_EQ(window_->working_copy().length_by_hole[3], 32767);
}

TEST_F(CourseEditorTest, CaptionsOnlyChangeTheUnit) {
    open("edit_with_rounds.crs");
    click("Command5");
    EXPECT_EQ(window_->working_copy().course_options[1], 1);
    EXPECT_EQ(child<QLabel>("Label13")->text(), "Metres");
    // The number stays 382 while its caption turns from Yards to Metres. This serves a file whose
    // lengths were metric all along, where a conversion would spoil them.
    EXPECT_EQ(window_->working_copy().length_by_hole[1], 382);
    click("Command5");
    EXPECT_EQ(window_->working_copy().course_options[1], 0);
    EXPECT_EQ(child<QLabel>("Label13")->text(), "Yards");
}

// Only a mark of 1 is metres: 0, 88 and any other mark a hand-edited file
// holds show yards, convert to metres and are classed by the yards bounds.
// Save keeps the mark as stored.
TEST_F(CourseEditorTest, EveryMarkButOneIsYards) {
    // Nine counts of holes: short, medium and long, and within each of these par 3, par 4 and par
    // 5. The lengths are the same in both lists and only the bounds differ, so each par keeps its
    // total: the four par 3s are 1+2+1 or 0+3+1, the ten par 4s 1+8+1 or 0+4+6, the four par 5s
    // 1+2+1 or 0+2+2.
    const QByteArray yards_classes = "1,1,1,2,8,2,1,1,1\r", metres_classes = "0,0,0,3,4,2,1,6,2\r";
    struct Case {
        int mark;
        const char *convert, *caption;
        const QByteArray& classes;
        int converted_mark, hole_1_converted;  // hole 1 is 382
    } cases[] = {
        {0, "Convert Yards to Metres", "Yards", yards_classes, 1, 349},
        {88, "Convert Yards to Metres", "Yards", yards_classes, 1, 349},
        {1, "Convert Metres to Yards", "Metres", metres_classes, 0, 418},
        {2, "Convert Yards to Metres", "Yards", yards_classes, 1, 349},
        {-7, "Convert Yards to Metres", "Yards", yards_classes, 1, 349},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mark);
        open("edit_with_rounds.crs", c.mark);
        EXPECT_EQ(child<QPushButton>("Command4")->text(), c.convert);
        EXPECT_EQ(child<QLabel>("Label13")->text(), c.caption);
        EXPECT_EQ(child<QLabel>("Label25")->text(), c.caption);
        click("Command1");
        const auto saved = lines_of(read_bytes(path_));
        ASSERT_EQ(saved.size(), 112);
        EXPECT_EQ(saved[45], c.classes);
        // The comma after the mark makes this a test of the whole item, so a mark that merely
        // begins with the same digit does not pass.
        EXPECT_TRUE(saved[48].startsWith(QByteArray::number(c.mark) + ",88,")) << saved[48].constData();
        click("Command4");
        // Unlike Save, a conversion writes a mark of its own: 2 or -7 becomes 1, and 1 becomes 0.
        // For hole 1, 382 yards is about 349.3 metres, and 382 metres times 1.094 is 417.9 yards.
        EXPECT_EQ(window_->working_copy().course_options[1], c.converted_mark);
        EXPECT_EQ(window_->working_copy().length_by_hole[1], c.hole_1_converted);
        EXPECT_EQ(child<QLabel>("Label13")->text(), c.converted_mark == 1 ? "Metres" : "Yards");
    }
}

TEST_F(CourseEditorTest, BoxesStoreOnEveryChange) {
    open("edit_with_rounds.crs");
    // Text is read up to the first character that is no part of a number, and as 0 when it does
    // not begin with one. Halves go to the even neighbour, so 4.5 gives 4 and 5.5 gives 6. Nothing
    // is refused while typing: -3 and 1200 are stored as they stand.
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"4.5", 4}, {"5.5", 6}, {"", 0}, {"abc", 0}, {"12abc", 12}, {"-3", -3}, {"1200", 1200}};
    for (const auto& c : cases) {
        set(par, 2, c.text);
        EXPECT_EQ(window_->working_copy().par_by_hole[2], c.value) << c.text;
    }
    child<QLineEdit>("Text55")->setText("72.5x");
    EXPECT_EQ(window_->working_copy().course_rating, 72.5f);
    child<QLineEdit>("Text55")->setText("");
    EXPECT_EQ(window_->working_copy().course_rating, 0);
    child<QLineEdit>("Text57")->setText("Ann Cole");
    EXPECT_EQ(window_->working_copy().player_name, "Ann Cole");
    QTest::keyClicks(child<QLineEdit>("Text57"), " \"Nan\"");  // the course file cannot hold a quote
    EXPECT_EQ(window_->working_copy().player_name, "Ann Cole Nan");
    // The working copy is a record of its own, so the open course keeps the old name until Save.
    EXPECT_EQ(current_course().player_name, "Jack Hale");
}

TEST_F(CourseEditorTest, EnteringABoxSelectsFromTheCaretToTheEnd) {
    open("edit_with_rounds.crs");
    auto* first = window_->hole_box(length, 1);
    auto* second = window_->hole_box(length, 2);
    first->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(first->selectedText(), "382");  // set by the program, caret at the start
    // Entering selected the whole text, and a key typed now would replace it. End drops the
    // selection first, so the 5 is added behind 382 and gives 3825.
    QTest::keyClick(first, Qt::Key_End);
    QTest::keyClicks(first, "5");
    second->setFocus(Qt::TabFocusReason);
    first->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(first->selectedText(), "");  // left with the caret at the end
    EXPECT_EQ(window_->working_copy().length_by_hole[1], 3825);
}

TEST_F(CourseEditorTest, SaveKeepsTheStatisticsAndRegroupsTheClasses) {
    open("edit_with_rounds.crs");
    set(par, 5, "3");
    set(length, 5, "180");
    click("Command1");
    EXPECT_TRUE(script_.boxes.empty());
    EXPECT_TRUE(window_->isVisible());
    const auto before = lines_of(before_);
    const auto after = lines_of(read_bytes(path_));
    ASSERT_EQ(after.size(), 112);
    for (int line = 1; line <= 112; ++line) {
        QByteArray expected = before[line - 1];
        if (line == 2) expected.replace(",14\r", ",13\r");
        if (line == 7) expected = "3,11,180\r";
        if (line == 46) expected = "1,0,1,3,8,2,1,1,1\r";
        if (line == 47) expected = "11,0,10,30,82,19,10,9,9\r";
        EXPECT_EQ(after[line - 1], expected) << "line " << line;
    }
    EXPECT_EQ(current_course().par_by_hole[5], 3);
    EXPECT_EQ(current_course().fairway_holes, 13);
    // A score from the rounds already played: saving the specifications must carry the history
    // into the open course along with them.
    EXPECT_EQ(current_course().last20_score[2], 85);
    // Further edits then Cancel leave the saved values.
    set(par, 6, "5");
    click("Command2");
    EXPECT_EQ(current_course().par_by_hole[6], 4);
    EXPECT_EQ(read_course_file(path_)->par_by_hole[6], 4);
}

TEST_F(CourseEditorTest, ACourseWithoutRoundsGetsZerosAndItsFiller) {
    open("new_course_expected.crs");
    click("Command5");  // metres: the classes are counted by the other bounds
    click("Command1");
    const auto after = lines_of(read_bytes(path_));
    const auto before = lines_of(before_);
    EXPECT_EQ(after[48], "1,88,88,88,88,55,55,55,55,55\r");
    EXPECT_EQ(after[49], "77,77,77,77,77,33,33,33,33,33\r");
    // In metres no hole is short; par 4s above 375 are long, 344 to 372 medium.
    EXPECT_EQ(after[45], "0,0,0,3,4,2,1,6,2\r");
    for (int line : {21, 22, 30, 45, 47, 48, 51, 70, 112}) EXPECT_EQ(after[line - 1], before[line - 1]) << line;
}

TEST_F(CourseEditorTest, RefusesAnOverlongHoleAndWritesNothing) {
    open("edit_with_rounds.crs");
    set(length, 3, "1000");
    set(length, 12, "1200");
    set(length, 7, "1000");
    click("Command1");
    // Three holes are too long, yet Save stops at one box naming hole 3, and the file has to stay
    // untouched.
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].text, "The yardage entered for Hole # 3 is incorrect.");
    EXPECT_EQ(script_.boxes[0].title, "Incorrect Yardage");
    EXPECT_EQ(script_.boxes[0].style, platform::style::critical);
    EXPECT_EQ(script_.beeps, 1);
    EXPECT_EQ(read_bytes(path_), before_);
    set(length, 3, "999");
    set(length, 12, "0");
    set(length, 7, "187");
    // 999 is the longest hole Save takes, and 0 passes as well. The count of boxes staying at 1
    // shows that this second Save met no complaint.
    click("Command1");
    EXPECT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(read_course_file(path_)->length_by_hole[3], 999);
}

TEST_F(CourseEditorTest, ClosingWithoutSaveChangesNothing) {
    open("edit_with_rounds.crs");
    // This must be a copy: current_course() returns a reference to the session's record, and
    // comparing that with itself would pass whatever the editor did.
    const CourseRecord open_before = current_course();
    set(par, 1, "5");
    child<QLineEdit>("Text58")->setText("Other");
    click("Command3");  // OK writes nothing either
    EXPECT_EQ(read_bytes(path_), before_);
    EXPECT_EQ(current_course(), open_before);
}

TEST_F(CourseEditorTest, AFailedWriteKeepsFileAndOpenCourse) {
    open("edit_with_rounds.crs");
    const CourseRecord open_before = current_course();
    QFile::setPermissions(path_, QFile::ReadOwner);
    set(par, 1, "5");
    click("Command1");
    // Restored before the first ASSERT, which leaves the test when it fails and would skip the
    // line if it stood further down.
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].title, "File Error");
    EXPECT_EQ(read_bytes(path_), before_);
    EXPECT_EQ(current_course(), open_before);
    // The typed par survives the failed write, so the golfer can press Save again without entering
    // it anew.
    EXPECT_EQ(window_->working_copy().par_by_hole[1], 5);
}

// A rating beyond single precision would be written as "inf", which no
// read takes: the file would no longer open.
TEST_F(CourseEditorTest, ARatingTheFileCannotHoldIsRefused) {
    open("edit_with_rounds.crs");
    const CourseRecord open_before = current_course();
    for (const char* name : {"Text55", "Text56"}) {
        // Both passes share the fixture's script, so its boxes and beeps are cleared to count one
        // refusal at a time.
        script_.boxes.clear();
        script_.beeps = 0;
        // Single precision ends near 3.4e38, so 1e39 is a proper number as typed but becomes
        // infinity in the record.
        child<QLineEdit>(name)->setText("1e39");
        click("Command1");
        ASSERT_EQ(script_.boxes.size(), 1u) << name;
        EXPECT_EQ(script_.boxes[0].title, "File Error");
        EXPECT_EQ(script_.boxes[0].style, platform::style::critical);
        EXPECT_EQ(script_.boxes[0].text,
                  "The Course Rating and the Slope Rating must be numbers the course file can hold.\r\n"
                  "The course file has not been changed.");
        EXPECT_EQ(script_.beeps, 1);
        EXPECT_EQ(read_bytes(path_), before_) << name;
        EXPECT_EQ(current_course(), open_before);
        EXPECT_TRUE(window_->isVisible());
        // A valid number goes back in, so that the next pass is refused for its own box and not
        // for this one.
        child<QLineEdit>(name)->setText("71.3");
    }
}

// Another copy of the program saved a round to the course file, and renamed
// the course, after the editor read it. Nothing is written over it unread:
// read again, the file keeps the other copy's rounds under the specification
// edited here; left, it stays as the other copy wrote it and the editor keeps
// what was typed. A file that is gone is written afresh.
TEST_F(CourseEditorTest, AChangedCourseFileIsNeverWrittenOverUnread) {
    // What the other copy wrote: the same course with one more round, four more strokes on hole 5
    // and a new name. The totals by length class are left alone here, so the 34 expected below, 30
    // and these 4, shows that Save works out the classes from the strokes of each hole.
    CourseRecord other = *read_course_file(testing_support::data_file("edit_with_rounds.crs"));
    other.rounds_played += 1;
    other.total_strokes_by_hole[5] += 4;
    other.course_name = "Renamed";
    const QByteArray other_bytes = course_file_bytes(other, CourseWriterKind::round_save);
    const QByteArray damaged = "\"cut\",\"short\"\r\n";
    const QString asked = "File Changed";
    using platform::Answer;
    struct Case {
        const char* what;
        // Called after the typing and before Save. By then open() has set path_, which these
        // functions look up when they run, not when the table is built.
        std::function<void()> meanwhile;
        Answer answer;
        std::vector<QString> boxes;
        float rounds;                // in the file afterwards; 0 when nothing is written
        int class4_strokes;          // medium par 3s, which hole 5 joins
        QByteArray left;             // the file when nothing is written
    };
    const Case cases[] = {
        {"unchanged", [] {}, Answer::yes, {}, other.rounds_played - 1, 30, {}},
        {"gone", [&] { QFile::remove(path_); }, Answer::yes, {}, other.rounds_played - 1, 30, {}},
        {"read again", [&] { write_bytes(path_, other_bytes); }, Answer::yes, {asked}, other.rounds_played, 34, {}},
        {"left", [&] { write_bytes(path_, other_bytes); }, Answer::no, {asked}, 0, 0, other_bytes},
        {"damaged", [&] { write_bytes(path_, damaged); }, Answer::yes, {asked, "File Error"}, 0, 0, damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open("edit_with_rounds.crs");
        const CourseRecord open_before = current_course();
        script_.boxes.clear();
        // The unchanged file and the missing one must bring up no question, so no answer is queued
        // for them.
        if (!c.boxes.empty()) script_.answer(c.answer);
        set(par, 5, "3");
        set(length, 5, "180");
        c.meanwhile();
        click("Command1");
        std::vector<QString> titles;
        for (const auto& b : script_.boxes) titles.push_back(b.title);
        EXPECT_EQ(titles, c.boxes);
        // Checked in all five cases: whether Save wrote, was declined or failed, the edit is still
        // in the working copy and in its box.
        EXPECT_EQ(window_->working_copy().par_by_hole[5], 3);
        EXPECT_EQ(window_->hole_box(par, 5)->text(), "3");
        if (c.rounds > 0) {
            const auto saved = read_course_file(path_);
            ASSERT_TRUE(saved.has_value());
            EXPECT_EQ(saved->rounds_played, c.rounds);
            // The two sides are merged by kind: the specifications come from the editor, so its
            // name wins over Renamed, and the rounds come from the file as it is now.
            EXPECT_EQ(saved->course_name, "Pine Valley, East");
            EXPECT_EQ(saved->par_by_hole[5], 3);
            EXPECT_EQ(saved->total_strokes_by_length_class[4], c.class4_strokes);
            EXPECT_EQ(current_course(), *saved);
            EXPECT_EQ(window_->working_copy(), *saved);
            // What it wrote is what it knows: a second Save asks nothing.
            click("Command1");
            EXPECT_EQ(script_.boxes.size(), c.boxes.size());
        } else {
            EXPECT_EQ(read_bytes(path_), c.left);
            EXPECT_EQ(current_course(), open_before);
        }
        if (!c.boxes.empty()) {
            EXPECT_EQ(script_.boxes[0].text, "The course file\r\n" + path_ +
                                                 "\r\nhas changed since it was opened.\r\n\r\nRead it again and add "
                                                 "the specifications edited here to what it holds now?\r\nNo leaves "
                                                 "the file as it is.");
        }
        // The damaged file brings a second box: the answer was to read it again, the reading
        // failed, and Save gives up without writing.
        if (c.boxes.size() == 2) {
            EXPECT_TRUE(script_.boxes[1].text.endsWith("Nothing has been written. Your changes are still here."));
        }
    }
}

TEST(CourseEditorLoad, AFileThatNoLongerReadsOpensNothing) {
    reset_session();
    // A marker: if a failed load() cleared or replaced the open course, this name would be gone.
    current_course().player_name = "open";
    session().course_file_path = "/no/such/course.crs";
    platform::ScriptedResponder script;
    CourseEditor window;
    EXPECT_FALSE(window.load());
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(script.boxes[0].style, platform::style::critical);
    EXPECT_EQ(current_course().player_name, "open");
    // The session is global and this test has no fixture to tidy up after it, so the false path
    // must not reach the next test.
    reset_session();
}

TEST_F(CourseEditorTest, TabRunsThroughEachNineRowByRowThenTheRatings) {
    open("edit_with_rounds.crs");
    // Two nines of three rows with nine boxes make 54 stops, and the two ratings follow as the
    // last ones, 56 in all.
    std::vector<QWidget*> expected;
    for (int first : {1, 10})
        for (HoleRow row : kHoleRows)
            for (int hole = first; hole < first + 9; ++hole) expected.push_back(window_->hole_box(row, hole));
    expected.push_back(child("Text55"));
    expected.push_back(child("Text56"));
    expected.front()->setFocus(Qt::TabFocusReason);
    for (size_t i = 1; i < expected.size(); ++i) {
        // The key goes to whichever widget has the focus now, so the walk follows the real tab
        // chain. The first box was focused by hand, which is why the loop starts at 1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected[i]) << "stop " << i;
    }
}

TEST_F(CourseEditorTest, EscapeAndEnterLoseNothingTyped) {
    open("edit_with_rounds.crs");
    ui::TextBox* box = window_->hole_box(par, 1);
    box->setFocus(Qt::TabFocusReason);
    // Entering by Tab selected the old par, so the 5 replaces it and the box must read 5 alone.
    QTest::keyClicks(box, "5");
    // By default a Qt dialog closes on Escape and lets Enter press its default button. Here either
    // would lose what was typed or save it unasked, so the editor has to swallow all three keys.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(box, key);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(window_->result(), 0);
    EXPECT_EQ(box->text(), "5");
    EXPECT_EQ(read_bytes(path_), before_);  // nor did Enter press Save
}

TEST_F(CourseEditorTest, HelpOnDistances) {
    open("edit_with_rounds.crs");
    click("Command6");
    testing_support::expect_help_boxes(
        script_, {{.text = "Click the Convert Yards to Metres button to change the distance\r\n"
                           "measurements between Yards and Metres.  Click again\r\n"
                           "to change back.  All distances and captions will be\r\n"
                           "shown in your preferred scale.\r\n\r\n"
                           "If you are using a old course file where you have entered\r\n"
                           "metric distances but the program shows the captions in yards\r\n"
                           "Click Change Distance Captions Only.  This will change all\r\n"
                           "all program captions to Yards.\r\n\r\n"
                           "Click SAVE to record the changes in your course file.",
                   .title = "Distance Conversions",
                   .style = platform::style::information}});
}

}  // namespace

// After a save, the open course is what the file holds, or stays as it was
// with the golfer told.
TEST(SavedCourse, ReopensAsTheOpenCourseOrIsTold) {
    QTemporaryDir dir;
    auto path = [&](const char* name) { return dir.filePath(name); };
    platform::ScriptedResponder script;
    current_course() = CourseRecord{};
    current_course().player_name = "open";
    CourseRecord saved;
    saved.player_name = "saved";
    // The file comes from the real writer, so the reopening below also shows that what a course
    // edit writes can be read back.
    ASSERT_TRUE(write_course_file(path("s.crs"), saved, CourseWriterKind::course_edit));
    EXPECT_TRUE(reopen_saved_course(nullptr, path("s.crs")));
    EXPECT_EQ(current_course().player_name, "saved");
    EXPECT_TRUE(script.boxes.empty());

    // A file that no longer reads at the moment of reopening. The name checked afterwards is still
    // the one from the first reopening, so a failed read leaves the open course as it was.
    write_bytes(path("s.crs"), "\"cut\",\"short\"\r\n");
    EXPECT_FALSE(reopen_saved_course(nullptr, path("s.crs")));
    EXPECT_EQ(current_course().player_name, "saved");
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(script.boxes[0].title, "File Error");
    EXPECT_EQ(script.boxes[0].style, platform::style::critical);
    EXPECT_EQ(script.boxes[0].text, "The course file was saved but could not be read back:\r\n" + path("s.crs") +
                                        "\r\n\r\nOpen it from the main window with \"Open a Course File\".");
    EXPECT_EQ(script.beeps, 1);
}
