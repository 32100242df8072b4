/*
 * Drives the new-course window with simulated keys and clicks, then checks the record it builds,
 * the boxes it raises, the file it writes and the session it leaves behind. The fixture opens a
 * fresh window on a fake main window and a scripted responder. The responder hands queued answers
 * to message boxes and file dialogs and keeps what was asked. Answers must be queued before the
 * save that needs them, because a save runs to its end inside one click. The session is shared by
 * the whole process, so it is reset around each window test. Two further tests exercise the key
 * filters on bare text boxes, without the window.
 */
#include "course/course_file.h"
#include "course/course_rules.h"
#include "course/main_window_link.h"
#include "course/session.h"
#include "course/new_course_window.h"

#include "platform/dates.h"
#include "platform/dialogs.h"
#include "ui/text_box.h"

#include "../support/box_checks.h"
#include "../support/shown_whole.h"
#include "../support/test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace course;
using testing_support::read_bytes;

namespace {

// The main window as the new-course window sees it.
class FakeMain : public MainWindowLink {
public:
    void enable_course_commands() override { commands = "all"; }
    void disable_course_commands_but_last20() override { commands = "last20 only"; }
    void set_caption(const QString& c) override { caption = c; }
    void show_course_file_path(const QString& p) override { path = p; }
    // Returned by reference, so this fake must outlive the window that uses the dialog.
    platform::CommonDialog& file_dialog() override { return dialog; }
    // These start as "unchanged" so that a call that never came can be told from one that passed
    // an empty text.
    QString commands = "unchanged";
    QString caption = "unchanged";
    QString path = "unchanged";
    platform::CommonDialog dialog;
};

// Texts, not numbers, because they are typed key by key. The order is par, handicap, length, which
// differs from the row order in the window.
struct Hole {
    const char* par;
    const char* handicap;
    const char* length;
};
// Other tests lean on these values: the pars add up to 36 + 36 = 72, the default rating in
// RatingAndSlopeRules, and hole 18 is a par 5. The handicaps use 1 to 18 once each, odd in front
// and even at the back. The expected course file holds the same data, so a change here must be
// made there too.
const Hole kHolesTyped[18] = {{"4", "7", "382"},  {"4", "3", "410"},  {"3", "17", "152"}, {"5", "1", "521"},
                              {"4", "11", "344"}, {"4", "5", "398"},  {"3", "15", "187"}, {"4", "9", "365"},
                              {"5", "13", "540"}, {"4", "8", "401"},  {"3", "16", "120"}, {"4", "2", "420"},
                              {"5", "12", "505"}, {"4", "4", "356"},  {"4", "10", "372"}, {"3", "18", "121"},
                              {"4", "6", "395"},  {"5", "14", "575"}};

// Members are destroyed in reverse order, so window_ stands last: it was given main_ by reference
// and must go first.
class NewCourse : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the window is built, so that nothing taken from this clock can differ between
        // runs.
        platform::set_today_for_testing(QDate(2026, 12, 21));
        reset_session();
        window_ = std::make_unique<NewCourseWindow>(main_);
        window_->show();
        QApplication::setActiveWindow(window_.get());
        // Focus moves and Tab need an active window. A failed assertion here makes gtest skip the
        // test body, while TearDown still runs.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }
    void TearDown() override {
        // The window goes before the date and session are reset, so it never sees them change
        // under it.
        window_.reset();
        platform::set_today_for_testing(QDate());
        reset_session();
    }

    // Finds a control by its object name. T is needed only where a test calls something QWidget
    // lacks, such as text() or click().
    template <class T = QWidget>
    T* child(const char* name) {
        return testing_support::child<T>(window_.get(), name);
    }
    // Types into a box as a user does: focus in, keys, focus out by Tab.
    void type(QWidget* box, const QString& text) {
        // The Tab reason matters: a line edit entered that way selects its whole text, so the keys
        // replace the old content. With another reason "3" typed into a box holding "4" could give
        // "43". An empty text therefore changes nothing.
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }
    // Goes hole by hole, setting the focus itself instead of following the tab order. It may be
    // run over boxes that are already filled, since type() replaces their text.
    void type_holes() {
        for (int h = 1; h <= 18; ++h) {
            type(window_->hole_box(par_row, h), kHolesTyped[h - 1].par);
            type(window_->hole_box(length_row, h), kHolesTyped[h - 1].length);
            type(window_->hole_box(handicap_row, h), kHolesTyped[h - 1].handicap);
        }
    }
    void type_header() {
        type(child("Text1"), "Jack Hale");
        type(child("Text2"), "Pine Valley, East");
        // The tee box is editable, so the keys go to the line edit inside the combo box.
        type(child<QComboBox>("Combo1")->lineEdit(), "White");
        type(child("Text4"), "71.3");
        type(child("Text14"), "128");
        // Option1 is already checked when the window opens, with the unit mark at 0. After a
        // header typed here, the file b.crs in AnotherCourseWithTheSameDataOrAfresh carries the
        // mark 88.
        child<QRadioButton>("Option1")->click();
    }
    // click() leaves the focus where it is, unlike a mouse press, so a box being edited gets no
    // focus-out from the button. The handler has finished, boxes and dialogs included, when this
    // returns.
    void save() { child<QPushButton>("Command1")->click(); }

    QTemporaryDir dir_;
    FakeMain main_;
    // Catches the boxes of a test by default. Tests that construct their own responder find the
    // boxes there instead while it lives.
    platform::ScriptedResponder script_;
    std::unique_ptr<NewCourseWindow> window_;
};

// One key is pressed in a fresh box per row. The key counts only if the text it would produce is a
// number within min to max: "1" and '8' give 18, which fits 1 to 18, but "18" and '9' would give
// 189, so the box stays at "18". Leading zeros are judged by value: '0' before "12" gives "012",
// still 12.
TEST(GridKeyFilter, CandidateTextAgainstTheRowRange) {
    struct Case {
        int min, max;
        const char* text;
        int sel_start, sel_len, caret;
        char key;
        const char* after;
    } cases[] = {
        {3, 9, "", 0, 0, 0, '2', ""},          {3, 9, "", 0, 0, 0, '3', "3"},
        {3, 9, "3", 0, 0, 1, '4', "3"},        {3, 9, "3", 0, 1, 1, '4', "4"},  // selected: replaced
        {1, 18, "1", 0, 0, 1, '8', "18"},      {1, 18, "18", 0, 0, 2, '9', "18"},
        {1, 18, "1", 0, 0, 1, '0', "10"},      {1, 999, "999", 0, 0, 3, '1', "999"},
        {1, 999, "12", 0, 0, 0, '0', "012"},   {1, 999, "", 0, 0, 0, '0', ""},
        {3, 9, "", 0, 0, 0, '0', ""},          {1, 18, "", 0, 0, 0, '0', ""},
        {1, 999, "5", 0, 0, 1, 'a', "5"},      {1, 999, "5", 0, 0, 1, ' ', "5"},
        {1, 999, "5", 0, 0, 1, '-', "5"},      {1, 999, "5", 0, 0, 1, '.', "5"},
        {1, 999, "12", 1, 1, 2, '5', "15"},    {1, 999, "5", 0, 0, 1, '"', "5"},
    };
    for (const auto& c : cases) {
        ui::TextBox box;
        box.set_filter(ui::TextBox::Filter::digits_range, c.min, c.max);
        box.setText(c.text);
        // A row with a selection ignores its caret value; setSelection places the cursor itself.
        if (c.sel_len > 0) box.setSelection(c.sel_start, c.sel_len);
        else box.setCursorPosition(c.caret);
        QTest::keyClick(&box, c.key);
        EXPECT_EQ(box.text(), c.after) << c.text << " + " << c.key;
    }
    // Deleting is not held to the range: the box may become empty although 3 is the lowest number
    // that can be typed.
    ui::TextBox box;
    box.set_filter(ui::TextBox::Filter::digits_range, 3, 9);
    box.setText("7");
    box.setCursorPosition(1);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "");
}

TEST(RatingKeyFilter, DigitsAndOnePoint) {
    ui::TextBox box;
    box.set_filter(ui::TextBox::Filter::decimal);
    // The letter, the space, the minus sign and the second point are dropped one by one while the
    // keys around them stay, which leaves 7, 1, the first point, 3 and 5.
    QTest::keyClicks(&box, "7a1 .-3.5");
    EXPECT_EQ(box.text(), "71.35");
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "71.3");
}

TEST_F(NewCourse, OpensEmptyWithYardsAndUnitZero) {
    EXPECT_EQ(window_->windowTitle(), "New Course Information");
    EXPECT_TRUE(child<QRadioButton>("Option1")->isChecked());
    EXPECT_EQ(child<QLabel>("Label33")->text(), "Yards");
    EXPECT_EQ(child<QLabel>("Label36")->text(), "Yards");
    // Entry 1 of course_options is the unit mark. Only 1 is read as metres, so 0 goes with the
    // "Yards" labels and the click on Option2 below must store 1.
    EXPECT_EQ(window_->new_course().course_options[1], 0);
    EXPECT_EQ(child<QComboBox>("Combo1")->count(), 7);
    EXPECT_EQ(child<QComboBox>("Combo1")->itemText(6), "Championship");
    // The list offers names but none is chosen in advance. An empty tee name is allowed;
    // take_name_defaults turns it into "Standard".
    EXPECT_EQ(child<QComboBox>("Combo1")->currentText(), "");
    EXPECT_EQ(QApplication::focusWidget(), child("Text1"));
    child<QRadioButton>("Option2")->click();
    EXPECT_EQ(child<QLabel>("Label33")->text(), "Metres");
    EXPECT_EQ(window_->new_course().course_options[1], 1);
}

// Tab runs along a row and not down a hole: from the slope to the pars of holes 1 to 18, then the
// lengths, then the handicaps. The test jumps to hole 18 of a row to check the step to the next
// row.
TEST_F(NewCourse, TabOrderAndTotals) {
    QWidget* slope = child("Text14");
    slope->setFocus(Qt::TabFocusReason);
    QTest::keyClick(slope, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window_->hole_box(par_row, 1));
    // Tabbing through an empty box shows a total of 0.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Totals are shown with a leading space, so comparisons must include it. A label that has not
    // been filled, or has been cleared, is empty and does not read " 0".
    EXPECT_EQ(child<QLabel>("Label21")->text(), " 0");
    window_->hole_box(par_row, 18)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window_->hole_box(length_row, 1));
    window_->hole_box(length_row, 18)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window_->hole_box(handicap_row, 1));

    // 4+4+3+5+4+4+3+5+4 is 36. Later steps change one hole at a time: hole 9 from 4 to 3 gives 35,
    // and hole 1 from 4 to nothing gives 31.
    const char* pars = "443544354";
    for (int h = 1; h <= 9; ++h) type(window_->hole_box(par_row, h), QString(QChar(pars[h - 1])));
    EXPECT_EQ(child<QLabel>("Label21")->text(), " 36");
    // Hole 10 belongs to the back nine, so its length shows in Label24 and not among the front
    // totals.
    type(window_->hole_box(length_row, 10), "400");
    EXPECT_EQ(child<QLabel>("Label24")->text(), " 400");
    // Entered by Tab the whole text is selected, so the digit replaces it.
    type(window_->hole_box(par_row, 9), "3");
    EXPECT_EQ(child<QLabel>("Label21")->text(), " 35");
    // Emptied with backspace: the hole counts 0.
    auto* box = window_->hole_box(par_row, 1);
    box->setFocus(Qt::TabFocusReason);
    // One backspace is enough because entering by Tab selected the whole text.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(child<QLabel>("Label21")->text(), " 31");
    EXPECT_EQ(window_->new_course().par_by_hole[1], 0);
    // A handicap box changes no total.
    type(window_->hole_box(handicap_row, 2), "5");
    EXPECT_EQ(child<QLabel>("Label21")->text(), " 31");
}

TEST_F(NewCourse, CopyButtonsMakeTheBackNineACopy) {
    type(window_->hole_box(par_row, 1), "4");
    type(window_->hole_box(length_row, 1), "350");
    type(window_->hole_box(handicap_row, 1), "7");
    type(window_->hole_box(handicap_row, 2), "18");
    // The last type() ended with Tab, so the front values are already stored when the copies run.
    child<QPushButton>("Command4")->click();
    child<QPushButton>("Command5")->click();
    child<QPushButton>("Command6")->click();
    EXPECT_EQ(window_->hole_box(par_row, 10)->text(), "4");
    EXPECT_EQ(window_->new_course().par_by_hole[10], 4);
    // An empty front box is copied as empty and stored as 0, so a gap in front stays a gap at the
    // back for the check on saving.
    EXPECT_EQ(window_->hole_box(par_row, 11)->text(), "");
    EXPECT_EQ(window_->new_course().par_by_hole[11], 0);
    // The back totals follow the copy at once, without any of those boxes being visited.
    EXPECT_EQ(child<QLabel>("Label22")->text(), " 4");
    EXPECT_EQ(child<QLabel>("Label24")->text(), " 350");
    EXPECT_EQ(window_->hole_box(handicap_row, 10)->text(), " 8");
    // The copied handicap is front plus one, so 18 becomes 19. It is computed and not typed, so
    // the row's limit of 18 does not stop it. Handicaps written this way carry a leading space,
    // unlike the copied pars.
    EXPECT_EQ(window_->hole_box(handicap_row, 11)->text(), " 19");
    EXPECT_EQ(window_->new_course().handicap_by_hole[11], 19);
    EXPECT_EQ(window_->hole_box(handicap_row, 12)->text(), " 1");  // an empty front box
}

TEST_F(NewCourse, SaveRefusesMissingHolesInScanOrder) {
    // One length is present and the pars are all missing, so the par scan must speak first
    // although lengths and handicaps have gaps too.
    type(window_->hole_box(length_row, 3), "200");
    save();
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].title, "Hole Par Error!");
    EXPECT_EQ(script_.boxes[0].style, platform::style::critical);
    EXPECT_EQ(script_.boxes[0].text,
              "Unable to create a course file.\r\n\r\nMissing Hole Par information. You must fill in the "
              "specifications for ALL holes before continuing.\r\n\r\nThis information can be found on your "
              "scorecard.");
    type_holes();
    type(window_->hole_box(length_row, 7), QString());  // selected, then nothing typed: still there
    auto* box = window_->hole_box(length_row, 7);
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Tab);
    // Two gaps are now open: the length of hole 7 and the handicap of hole 2. The next save names
    // only the length, which is scanned first. Once 187 is typed back, the handicap is the one gap
    // left.
    window_->hole_box(handicap_row, 2)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    save();  // the focused box is stored before Save runs
    ASSERT_EQ(script_.boxes.size(), 2u);
    EXPECT_EQ(script_.boxes[1].title, "Yardage Error!");
    type(window_->hole_box(length_row, 7), "187");
    save();
    ASSERT_EQ(script_.boxes.size(), 3u);
    EXPECT_EQ(script_.boxes[2].title, "Hole Handicap Error!");
    EXPECT_EQ(script_.beeps, 3);
    // The hole checks come before the file dialog, so three refused saves never asked for a file
    // name.
    EXPECT_TRUE(script_.file_requests.empty());
}

TEST_F(NewCourse, RatingAndSlopeRules) {
    type_holes();  // the course par is 72
    // A rating outside 50 to 80 becomes the course par, and a slope of 0 becomes 113. Both happen
    // before the slope is held to 80 to 150. So "49.9" with "79" ends with rating 72 and slope 79
    // in the record, and the save is refused.
    struct Case {
        const char* rating;
        const char* slope;
        // Only an empty box raises the question. A typed 0 takes the default silently.
        bool asked;
        float rating_after;
        bool refused;
        float slope_after;
    } cases[] = {
        {"", "120", true, 72, false, 120},    {"0", "120", false, 72, false, 120},
        {"50", "80", false, 50, false, 80},   {"80", "150", false, 80, false, 150},
        {"49.9", "79", false, 72, true, 79},  {"80.1", "151", false, 72, true, 151},
        {"71.5", "", true, 71.5f, false, 113}, {"71.5", "0", false, 71.5f, false, 113},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        // A new responder per row, so that the counts of boxes and file requests start from zero.
        platform::ScriptedResponder script;
        window_->findChild<QLineEdit*>("Text4")->setText(c.rating);
        window_->findChild<QLineEdit*>("Text14")->setText(c.slope);
        // The cancelled dialog keeps the window open for the next row. The ratings question has no
        // queued answer here, and the save still goes on to the dialog.
        script.answer_file(std::nullopt);  // stop at the dialog
        save();
        // The question comes before the slope check, so it is looked for in the first box and the
        // refusal in the last.
        const bool asked = !script.boxes.empty() && script.boxes[0].title == "Course or slope rating missing!";
        EXPECT_EQ(asked, c.asked) << c.rating << "/" << c.slope;
        EXPECT_EQ(window_->new_course().course_rating, c.rating_after) << c.rating;
        EXPECT_EQ(window_->new_course().slope_rating, c.slope_after) << c.slope;
        const bool refused = !script.boxes.empty() && script.boxes.back().title == "Incorect Slope Rating";
        EXPECT_EQ(refused, c.refused) << c.slope;
        EXPECT_EQ(script.file_requests.size(), c.refused ? 0u : 1u);
        if (refused) {
            EXPECT_EQ(script.boxes.back().text, "Slope rating Invalid. Must be between 80 and 150");
        }
    }
    // "No" to the ratings question ends the save.
    platform::ScriptedResponder script;
    // The slope box still holds the last row's "0", which does not count as missing. The empty
    // rating alone brings up the question.
    window_->findChild<QLineEdit*>("Text4")->setText("");
    script.answer(platform::Answer::no);
    save();
    EXPECT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(script.boxes[0].style, platform::style::question | platform::style::yes_no);
    EXPECT_EQ(script.boxes[0].text,
              "You have not specified a course and/or slope rating.\r\n\r\n"
              "This information can be obtained from the scorecard or Golf Professional.\r\n\r\n"
              "Defaults will be used for Incorrect or missing ratings. This could make your handicap\r\n"
              "statistics inaccurate.\r\n\r\nDo you wish to Continue?");
    EXPECT_TRUE(script.file_requests.empty());
}

TEST_F(NewCourse, WritesTheCourseFileAndOpensIt) {
    type_header();
    type_holes();
    // Given without an extension. The request names "crs" as the default, and the file is expected
    // as pine.crs.
    const QString path = dir_.filePath("pine");
    script_.answer_file(path);
    script_.answer(platform::Answer::no);  // no other course
    save();
    ASSERT_EQ(script_.file_requests.size(), 1u);
    const auto& request = script_.file_requests[0];
    EXPECT_EQ(request.title, "Create a NEW COURSE File");
    EXPECT_EQ(request.flags, testing_support::kSaveDialogFlags);
    EXPECT_EQ(request.default_ext, "crs");
    EXPECT_EQ(request.filter, "Course Files (*.crs)|*.crs|");
    EXPECT_EQ(request.file_name, "");
    EXPECT_EQ(request.mode, platform::FileDialogMode::save);
    // Compared byte for byte, so a change to the typed data or to the file format needs a new
    // expected file.
    EXPECT_EQ(read_bytes(path + ".crs"), read_bytes(testing_support::data_file("new_course_expected.crs")));
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].text, "Do you wish to Set up a Another Course.");
    EXPECT_EQ(script_.boxes[0].style, platform::style::question | platform::style::yes_no);
    EXPECT_EQ(script_.boxes[0].title, "");
    EXPECT_EQ(script_.beeps, 0);
    // Answering no to another course closes the window and makes the saved file the open course,
    // with its path and bytes kept in the session.
    EXPECT_EQ(current_course().course_name, "Pine Valley, East");
    EXPECT_EQ(session().course_file_path, path + ".crs");
    EXPECT_EQ(session().course_file_bytes, read_bytes(path + ".crs"));  // what a save checks the file against
    EXPECT_EQ(main_.commands, "all");
    EXPECT_EQ(main_.caption, "Tarnwick");
    EXPECT_EQ(main_.path, path + ".crs");
    EXPECT_EQ(window_->result(), QDialog::Accepted);
}

TEST_F(NewCourse, AnotherCourseWithTheSameDataOrAfresh) {
    // A mark to show whether the open course gets replaced. It must survive as long as the golfer
    // goes on entering courses.
    current_course().player_name = "already open";
    type_header();
    type_holes();
    script_.answer_file(dir_.filePath("a.crs"));
    script_.answer(platform::Answer::yes);
    script_.answer(platform::Answer::yes);  // same course, another player
    save();
    // After "yes" the session already holds the path of a.crs, while the open course is still the
    // earlier one and the main window has not been given a path.
    EXPECT_EQ(main_.commands, "last20 only");
    EXPECT_EQ(main_.path, "unchanged");
    EXPECT_EQ(current_course().player_name, "already open");
    EXPECT_EQ(session().course_file_path, dir_.filePath("a.crs"));
    // Keeping the data clears the player's name alone, in the box and in the record, and puts the
    // focus there for the next one.
    EXPECT_EQ(child<QLineEdit>("Text1")->text(), "");
    EXPECT_EQ(window_->new_course().player_name, "");
    EXPECT_EQ(window_->new_course().course_name, "Pine Valley, East");
    EXPECT_EQ(QApplication::focusWidget(), child("Text1"));
    EXPECT_TRUE(window_->isVisible());

    // No name typed: the next file is for "N/A".
    script_.answer_file(dir_.filePath("b.crs"));
    script_.answer(platform::Answer::yes);
    script_.answer(platform::Answer::no);  // everything afresh
    save();
    const auto b = read_course_file(dir_.filePath("b.crs"));
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(b->player_name, "N/A");
    // Any mark other than 1 reads as yards, so 88 agrees with Option1 being checked below.
    EXPECT_EQ(b->course_options[1], 88);
    EXPECT_EQ(child<QLineEdit>("Text2")->text(), "");
    EXPECT_EQ(child<QComboBox>("Combo1")->currentText(), "");
    EXPECT_EQ(window_->hole_box(par_row, 5)->text(), "");
    EXPECT_EQ(child<QLabel>("Label21")->text(), "");
    EXPECT_EQ(window_->new_course().par_by_hole[5], 0);
    EXPECT_EQ(window_->new_course().course_options[1], 88);  // the unit stays
    EXPECT_TRUE(child<QRadioButton>("Option1")->isChecked());
}

TEST_F(NewCourse, CancelAndFailuresLeaveTheOpenCourse) {
    current_course().player_name = "already open";
    // No such file is opened. The path only has to be recognisable, so that a save that ends early
    // can be seen to leave it alone.
    session().course_file_path = "/old.crs";
    type_holes();
    type(child("Text4"), "70");
    type(child("Text14"), "113");
    script_.answer_file(std::nullopt);
    save();  // cancelled dialog: silent
    EXPECT_TRUE(script_.boxes.empty());
    EXPECT_EQ(session().course_file_path, "/old.crs");
    EXPECT_EQ(main_.commands, "unchanged");

    // The folders do not exist, so the file cannot be created.
    script_.answer_file(dir_.filePath("missing/folder/x.crs"));
    save();  // a write that fails is told, and the window keeps everything typed
    // Still a single box, because the cancelled save before it added none.
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].title, "File Error");
    EXPECT_EQ(session().course_file_path, "/old.crs");
    EXPECT_EQ(main_.commands, "unchanged");
    EXPECT_EQ(window_->new_course().par_by_hole[18], 5);
    EXPECT_TRUE(window_->isVisible());

    child<QPushButton>("Command2")->click();
    EXPECT_EQ(window_->result(), QDialog::Rejected);
    EXPECT_EQ(current_course().player_name, "already open");
}

// The header's captions, a column right-aligned against its boxes and the
// two beside the rating boxes, all in the window's font and drawn whole.
TEST_F(NewCourse, HeaderCaptionsShareOneSizeAndShowWhole) {
    const auto names = {"Label25", "Label26", "Label27", "Label38", "Label28", "Label29"};
    for (const char* name : names)
        EXPECT_EQ(child<QLabel>(name)->font().pointSizeF(), window_->font().pointSizeF()) << name;
    testing_support::expect_shown_whole(window_.get(), names);
    // Each caption still ends before the control it names.
    for (const auto& [caption, control] : {std::pair{"Label26", "Text2"}, {"Label38", "Option1"}})
        EXPECT_LT(child(caption)->geometry().right(), child(control)->x()) << caption;
}

// The nine-hole group's copy buttons speak in the window's size, each
// caption whole inside its button.
TEST_F(NewCourse, CopyButtonsInTheWindowsSizeAndWhole) {
    for (const char* name : {"Command4", "Command5", "Command6"}) {
        const auto* b = child<QPushButton>(name);
        EXPECT_EQ(b->font().pointSizeF(), window_->font().pointSizeF()) << name;
        // initFrom copies the widget's state, rectangle and font metrics but not the caption, so
        // the text is set by hand. The style then gives the area left inside the button's frame.
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
        const QFontMetrics fm(b->font());
        EXPECT_LE(fm.horizontalAdvance(b->text()), room.width()) << name;
        EXPECT_LE(fm.height(), room.height()) << name;
    }
}

TEST_F(NewCourse, BoxesTheFocusLeftShowTheStartOfTheirText) {
    auto* tees = child<QComboBox>("Combo1")->lineEdit();
    const std::pair<QLineEdit*, const char*> boxes[] = {
        {child<QLineEdit>("Text1"), "Bartholomew Featherstonehaugh-Worthington of Muirfield Village"},
        {child<QLineEdit>("Text2"), "The Royal and Ancient Golf Club of St Andrews, Old Course, Championship Links"},
        {tees, "Championship Black"},
    };
    // Typing leaves the cursor at the end, which scrolls a long text out of sight at its start.
    // The check waits for a second loop, when the focus has left the three boxes.
    for (const auto& [box, text] : boxes) type(box, QString::fromLatin1(text));
    for (const auto& [box, text] : boxes) testing_support::expect_shows_start(box);
    // The list holds "Championship", so this also shows that a longer typed name is stored as
    // typed and not swapped for the entry.
    EXPECT_EQ(window_->new_course().tee_name, "Championship Black");
}

// The folder chosen is told on one line of the box, whatever its length.
TEST_F(NewCourse, AFailedSaveNamesALongPathOnOneLine) {
    type_header();
    type_holes();
    // Three nested folder names of 120 characters make the path far longer than one line. None of
    // them is created, so the save fails.
    const QString folder = QString(120, u'f') + "/" + QString(120, u'g') + "/" + QString(120, u'h');
    const QString path = dir_.filePath(folder + "/pine.crs");
    script_.answer_file(path);
    save();
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].title, "File Error");
    testing_support::expect_echo_of(
        testing_support::echoed_part(script_.boxes[0].text, "Unable to save the course file\r\n",
                                     "\r\n\r\nCheck that the folder exists and may be written to, then click Save "
                                     "again. Nothing you typed has been lost."),
        path);
    // The character is an ellipsis: the path is shown shortened, not wrapped.
    EXPECT_TRUE(script_.boxes[0].text.contains(QChar(0x2026)));
    testing_support::expect_box_on_screen(script_.boxes[0]);
}

TEST_F(NewCourse, ASavedFileThatDoesNotReadBackIsTold) {
    // Cuts the new file short while the golfer is being asked about another course.
    struct SpoilTheFile : platform::ScriptedResponder {
        QString path;
        platform::Answer message_box(QWidget* parent, const QString& text, platform::BoxStyle style,
                                     const QString& title) override {
            // The question is asked after the file is written and before it is read back, so
            // cutting the file to 10 bytes here makes only the reading fail. The base class then
            // records the box and gives the queued answer as usual.
            if (text.startsWith("Do you wish to Set up")) QFile(path).resize(10);
            return ScriptedResponder::message_box(parent, text, style, title);
        }
    } script;
    current_course().player_name = "already open";
    type_header();
    type_holes();
    const QString path = dir_.filePath("pine.crs");
    script.path = path;
    script.answer_file(path);
    script.answer(platform::Answer::no);
    save();
    ASSERT_EQ(script.boxes.size(), 2u);
    EXPECT_EQ(script.boxes[1].title, "File Error");
    EXPECT_EQ(script.boxes[1].style, platform::style::critical);
    EXPECT_EQ(script.boxes[1].text, "The course file was saved but could not be read back:\r\n" + path +
                                        "\r\n\r\nOpen it from the main window with \"Open a Course File\".");
    EXPECT_EQ(script.beeps, 1);
    // The golfer answered no, which would otherwise close the window. The failed reading keeps it
    // open and leaves the open course and the caption as they were.
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(current_course().player_name, "already open");
    EXPECT_EQ(main_.caption, "unchanged");
}

TEST_F(NewCourse, ADoubleQuoteIsRefusedByTheNameBoxes) {
    // Typed key by key, only the quotes are lost. Text inserted in one piece, as further down, is
    // taken or refused as a whole.
    type(child("Text1"), "Tom \"Big\" Smith");
    EXPECT_EQ(window_->new_course().player_name, "Tom Big Smith");
    type(child<QComboBox>("Combo1")->lineEdit(), "Red\"");
    EXPECT_EQ(window_->new_course().tee_name, "Red");
    // Pasted text with a quote, or a value no 16-bit field holds, is refused whole.
    auto* name = child<QLineEdit>("Text2");
    name->insert("A \"quoted\" course");
    EXPECT_EQ(name->text(), "");
    auto* length = window_->hole_box(length_row, 1);
    // Above 32767, the highest value a 16-bit field holds.
    length->insert("40000");
    EXPECT_EQ(length->text(), "");
    length->insert("1200");  // in range of the field, out of the row's: a paste is not filtered
    EXPECT_EQ(length->text(), "1200");
}

TEST_F(NewCourse, EscapeAndEnterLoseNothingTyped) {
    type(child("Text1"), "Jack Hale");
    auto* par1 = window_->hole_box(par_row, 1);
    par1->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(par1, "4");
    // A plain QDialog closes on Escape and lets Enter press its default button, so the window has
    // to hold these keys back itself.
    QTest::keyClick(par1, Qt::Key_Escape);
    QTest::keyClick(par1, Qt::Key_Return);
    // Qt reports the main key as Key_Return and the keypad's as Key_Enter, so both are tried.
    QTest::keyClick(par1, Qt::Key_Enter);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_TRUE(script_.boxes.empty());  // Enter pressed no Save
    EXPECT_EQ(window_->new_course().player_name, "Jack Hale");
    EXPECT_EQ(par1->text(), "4");
}

TEST_F(NewCourse, HelpBoxes) {
    child<QPushButton>("Command3")->click();
    // The lower-case name is intended: object names are matched by case. The clicks must keep this
    // order, since the expected boxes below are listed in it.
    child<QPushButton>("command7")->click();
    testing_support::expect_help_boxes(
        script_,
        {{.text = "Enter the par, yards & hole handicap as found on your scorecard. Press the TAB key between entries. "
                  "The program will cycle through each category completely before moving on to the next.\r\n\r\n"
                  "The hole handicap is the difficulty rating of the hole. Nearly all golf courses allocate the odd "
                  "numbers in the order of difficulty to the Front 9 and the even numbers to the Back 9.\r\n"
                  "The hole handicap is most often used in match play events.",
          .title = "How to Enter Scorecard Data",
          .style = platform::style::exclamation},
         {.text = "To set up a nine hole course you must first copy the information you entered for the front 9 into "
                  "the back 9. You can quickly do this by clicking the appropriate buttons above.\r\n\r\n"
                  "COPY HDCP TO BACK 9 button assumes odd holes on the front 9 and even holes on the back 9. You may "
                  "need to manually correct this if it is different on your course. Check your scorecard first.\r\n\r\n"
                  "This will set up a 9 hole course as if it had 18 holes. All you need to do then is save two "
                  "consecutive scores and enter them together in the NEW SCORE dialog box.",
          .title = "How to Set up a 9 Hole Course",
          .style = platform::style::exclamation}});
}

}  // namespace
