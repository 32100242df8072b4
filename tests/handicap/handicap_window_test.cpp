#include "handicap/form13.h"
#include "handicap/form4.h"
#include "handicap/handicap_commands.h"
#include "handicap/handicap_figures.h"
#include "handicap/handicap_record.h"

#include "course/session.h"
#include "platform/canvas.h"
#include "platform/dates.h"
#include "platform/dialogs.h"
#include "scores/score2.h"

#include "../support/test_support.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace handicap;
using platform::Answer;
using testing_support::child;
using testing_support::data_file;
using testing_support::read_bytes;
using testing_support::write_bytes;

namespace {

const QDate kToday(2026, 12, 21);

QString text_of(const QWidget* w, const char* name) {
    if (auto* l = w->findChild<QLabel*>(QString::fromLatin1(name))) return l->text();
    if (auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(name))) return e->text();
    ADD_FAILURE() << name;
    return {};
}

void click(const QWidget* w, const char* name) { QTest::mouseClick(child<QPushButton>(w, name), Qt::LeftButton); }

// Runs `step` once the handicap window is up (inside a modal loop), then
// closes it with "Done".
void when_window_open(std::function<void(Form4&)> step) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, step] {
        Form4* w = handicap_window();
        if (!w || !w->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        step(*w);
        click(w, "SSCommand6");
    });
    poll->start(10);
}

class HandicapWindow : public ::testing::Test {
protected:
    void SetUp() override {
        platform::set_today_for_testing(kToday);
        course::reset_session();
        handicap_record() = HandicapRecord();
        fixture_ = dir_.filePath("ada.hcp");
        write_bytes(fixture_, read_bytes(data_file("twenty_rows.hcp")));
    }
    void TearDown() override {
        close_handicap_window();
        platform::set_today_for_testing(QDate());
        course::reset_session();
        handicap_record() = HandicapRecord();
    }
    bool open(OpenedFrom from, const QString& path) {
        script_.answer_file(path);
        return open_handicap_file_command(nullptr, dialog_, from);
    }

    QTemporaryDir dir_;
    QString fixture_;
    platform::ScriptedResponder script_;
    platform::CommonDialog dialog_;
};

TEST_F(HandicapWindow, OpeningAFileShowsItsRowsAndFigures) {
    course::session().round_date = 46300;
    ASSERT_TRUE(open(OpenedFrom::button, fixture_));
    const platform::FileDialogRequest& asked = script_.file_requests.back();
    EXPECT_EQ(asked.title, "Open an existing HANDICAP File");
    EXPECT_EQ(asked.filter, "Handicap files (*.hcp)|*.hcp|All Files (*.*)|*.*|");
    EXPECT_EQ(asked.flags, 6148);
    EXPECT_EQ(course::session().round_date, 46300);  // the button keeps the round's date

    Form4* w = handicap_window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Handicap Information -  " + fixture_);
    EXPECT_EQ(text_of(w, "Text1"), platform::short_date(46300));
    EXPECT_EQ(text_of(w, "Label1"), " 13");
    EXPECT_EQ(text_of(w, "Label87"), "12.3");
    EXPECT_EQ(text_of(w, "Label88"), " 14");  // 12.3 x 125 / 113 = 13.6
    EXPECT_EQ(text_of(w, "Label91"), " 10");
    // Row 1 in the left block, row 18 in the right one.
    EXPECT_EQ(text_of(w, "Text6"), platform::short_date(46354));
    EXPECT_EQ(text_of(w, "Text16"), " 88");
    EXPECT_EQ(text_of(w, "Label23"), "16.7");
    EXPECT_EQ(text_of(w, "Label33"), "15.0");
    EXPECT_EQ(text_of(w, "Text33"), platform::short_date(46235));
    EXPECT_EQ(text_of(w, "Text43"), " 82");
    EXPECT_EQ(text_of(w, "Label70"), "10.7");
    EXPECT_EQ(text_of(w, "Label80"), "9.7");
    // Only the tournament row has a white slope cell.
    EXPECT_EQ(w->slope_label(3)->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(w->slope_label(4)->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    // No score handed over: the entry is empty and cannot be saved.
    EXPECT_EQ(text_of(w, "Text2"), "");
    EXPECT_FALSE(child<QPushButton>(w, "SSCommand5")->isEnabled());
    EXPECT_TRUE(child<QRadioButton>(w, "Option1")->isChecked());
    EXPECT_TRUE(child<QWidget>(w, "Text5")->isHidden());
    EXPECT_TRUE(child<QWidget>(w, "Label83")->isHidden());

    // The frames around the 40 cells are in the grid panel's own image.
    auto* grid = child<platform::PictureBox>(w, "Picture5");
    const QImage drawn = grid->canvas().image();
    const QRect cell = w->preslope_label(1)->geometry();
    EXPECT_EQ(drawn.pixelColor(cell.left() - 1, cell.top() + 3), QColor(0x80, 0x80, 0x80));

    // The menu item opens the same file and forgets the round's date.
    ASSERT_TRUE(open(OpenedFrom::menu, fixture_));
    EXPECT_EQ(course::session().round_date, 0);
    EXPECT_EQ(text_of(handicap_window(), "Text1"), platform::short_date(platform::today_day_number()));
}

TEST_F(HandicapWindow, AFileThatDoesNotReadIsToldAndChangesNothing) {
    ASSERT_TRUE(open(OpenedFrom::button, fixture_));
    Form4* first = handicap_window();
    const HandicapRecord before = handicap_record();
    course::session().round_date = 46300;

    const QString short_file = dir_.filePath("short.hcp");
    write_bytes(short_file, read_bytes(fixture_).left(read_bytes(fixture_).lastIndexOf("13,12.3")));
    const QString letters = dir_.filePath("letters.hcp");
    write_bytes(letters, read_bytes(data_file("twenty_rows.hcp")).replace("\r\n125\r\n", "\r\nabc\r\n"));
    for (const QString& bad : {short_file, letters, dir_.filePath("missing.hcp")}) {
        SCOPED_TRACE(bad.toStdString());
        script_.boxes.clear();
        EXPECT_FALSE(open(OpenedFrom::menu, bad));
        ASSERT_EQ(script_.boxes.size(), 1u);
        EXPECT_TRUE(script_.boxes[0].text.contains(QFileInfo(bad).fileName()));
        EXPECT_EQ(script_.boxes[0].title, "File Error");
        EXPECT_EQ(handicap_record(), before);
        EXPECT_EQ(course::session().handicap_file_path, fixture_);
        EXPECT_EQ(course::session().round_date, 46300);
        EXPECT_EQ(handicap_window(), first);  // the open window stays as it was
    }

    // A cancelled dialog says nothing.
    script_.boxes.clear();
    EXPECT_FALSE(open_handicap_file_command(nullptr, dialog_, OpenedFrom::menu));
    EXPECT_TRUE(script_.boxes.empty());
    EXPECT_EQ(handicap_window(), first);
}

TEST_F(HandicapWindow, ASecondFileReopensTheWindowOnIt) {
    ASSERT_TRUE(open(OpenedFrom::button, fixture_));
    const QString fresh = dir_.filePath("fresh.hcp");
    ASSERT_TRUE(write_handicap_file(fresh, new_handicap_record("Ben", 0)));
    ASSERT_TRUE(open(OpenedFrom::button, fresh));
    QApplication::processEvents();
    Form4* w = handicap_window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(QApplication::topLevelWidgets().count(w), 1);
    EXPECT_EQ(w->windowTitle(), "Handicap Information -  " + fresh);
    // A file without rows and without a home slope.
    EXPECT_EQ(text_of(w, "Text6"), "");
    EXPECT_EQ(text_of(w, "Label23"), "");
    EXPECT_EQ(text_of(w, "Label91"), "");
    EXPECT_EQ(text_of(w, "Label1"), " 0");
    EXPECT_EQ(text_of(w, "Label87"), "0.0");
    EXPECT_EQ(text_of(w, "Label88"), "N/A");
}

TEST_F(HandicapWindow, CleanTextboxesBlanksOnlyTheUndatedRows) {
    ASSERT_TRUE(open(OpenedFrom::button, fixture_));
    Form4* w = handicap_window();
    handicap_record().date_by_row[20] = 0;
    w->clean_textboxes();
    for (const char* name : {"Text35", "Text45", "Label72", "Label82"}) EXPECT_EQ(text_of(w, name), "") << name;
    EXPECT_EQ(text_of(w, "Text34"), platform::short_date(46228));
    EXPECT_EQ(text_of(w, "Label91"), " 10");
}

TEST(HandicapFigures, TheFormsThatAreShown) {
    struct Case {
        float index;
        int16 slope;
        const char* shown;
    };
    for (const Case& c : {Case{12.4f, 125, " 14"}, Case{10.5f, 113, " 10"}, Case{11.5f, 113, " 12"},
                          Case{12.4f, 0, "none"}, Case{-2.0f, 113, "-2"}, Case{200.0f, 32767, "none"}}) {
        EXPECT_EQ(home_course_handicap_text(c.index, c.slope, "none"), c.shown) << c.index << " " << c.slope;
    }
    EXPECT_EQ(preslope_text(kPlusHandicap), "+1");
    EXPECT_EQ(preslope_text(0), " 0");
    EXPECT_EQ(index_text(0), "0.0");
    const std::pair<int, int> used[] = {{0, 0}, {4, 0}, {5, 1}, {6, 2}, {7, 2}, {17, 7}, {18, 8}, {19, 9}, {20, 10}, {21, 10}};
    for (auto [count, k] : used) EXPECT_EQ(differentials_used(count), k) << count;
    const std::pair<float, float> cuts[] = {{12.4752f, 12.4f}, {100.8f, 100.0f}, {5.678f, 5.67f},
                                            {-3.25f, -3.2f},   {-0.567f, -0.5f}, {0.0f, 0.0f}, {-12.5f, -12.0f}};
    for (auto [value, kept] : cuts) EXPECT_FLOAT_EQ(cut_to_four(value), kept) << value;
}

// The scorecard with a saved round's Standard adjusted scores shown.
class HandOver : public HandicapWindow {
protected:
    void SetUp() override {
        HandicapWindow::SetUp();
        course::open_course().course_rating = 70.5f;
        course::open_course().slope_rating = 125;
        scorecard_ = std::make_unique<scores::Score2>(settings_);
        scorecard_->update_handicap = hand_round_over;  // as the main window connects it
        scorecard_->show();
        for (int n = 35; n <= 38; ++n) scorecard_->label(n)->setText(QString::number(n + 50));
        scorecard_->command(7)->setEnabled(true);
    }
    void TearDown() override {
        scorecard_.reset();
        HandicapWindow::TearDown();
    }
    scores::AllStatsSettings settings_;
    std::unique_ptr<scores::Score2> scorecard_;
};

TEST_F(HandOver, TheScoreOfTheHandicapBandIsHandedOver) {
    const std::pair<int16, QString> bands[] = {{-3, "85"}, {0, "85"}, {18, "86"}, {19, "87"}, {32, "87"}, {33, "88"}};
    bool first = true;
    for (const auto& [course_handicap, score] : bands) {
        SCOPED_TRACE(course_handicap);
        course::open_course().course_handicap = course_handicap;
        if (first) script_.answer_file(fixture_);
        QString shown_score, shown_rating, shown_slope;
        bool save_enabled = false;
        when_window_open([&](Form4& w) {
            shown_score = text_of(&w, "Text2");
            shown_rating = text_of(&w, "Text3");
            shown_slope = text_of(&w, "Text4");
            save_enabled = child<QPushButton>(&w, "SSCommand5")->isEnabled();
            EXPECT_EQ(course::session().pending_adjusted_score, score.toInt());
        });
        scorecard_->command(7)->setEnabled(true);
        click(scorecard_.get(), "Command7");
        EXPECT_EQ(shown_score, score);
        EXPECT_EQ(shown_rating, "70.5");
        EXPECT_EQ(shown_slope, "125");
        EXPECT_TRUE(save_enabled);
        // Closing the window takes the score back and disables the button.
        EXPECT_EQ(course::session().pending_adjusted_score, 0);
        EXPECT_FALSE(scorecard_->command(7)->isEnabled());
        first = false;
    }
    // The file was asked for once, with the scorecard's own dialog.
    ASSERT_EQ(script_.file_requests.size(), 1u);
    EXPECT_EQ(script_.file_requests[0].filter, "Handicap files (*.hcp)|*.hcp|");
    EXPECT_EQ(course::session().handicap_file_path, fixture_);
}

TEST_F(HandOver, ACancelledDialogOrAReadErrorKeepsTheScoreHandedOver) {
    course::open_course().course_handicap = 12;
    click(scorecard_.get(), "Command7");  // cancelled
    EXPECT_EQ(course::session().pending_adjusted_score, 86);
    EXPECT_TRUE(scorecard_->command(7)->isEnabled());
    EXPECT_EQ(handicap_window(), nullptr);
    EXPECT_TRUE(script_.boxes.empty());

    script_.answer_file(dir_.filePath("missing.hcp"));
    click(scorecard_.get(), "Command7");
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_TRUE(script_.boxes[0].text.contains("missing.hcp"));
    EXPECT_EQ(course::session().pending_adjusted_score, 86);
    EXPECT_TRUE(course::session().handicap_file_path.isEmpty());
    EXPECT_EQ(scorecard_->round().handicap_file_loaded, 0);
    EXPECT_EQ(handicap_window(), nullptr);

    // The score still waits: the main window's open puts it into the entry.
    ASSERT_TRUE(open(OpenedFrom::button, fixture_));
    EXPECT_EQ(text_of(handicap_window(), "Text2"), "86");
    EXPECT_TRUE(child<QPushButton>(handicap_window(), "SSCommand5")->isEnabled());
}

// The new-file dialog, shown as the main window shows it.
class NewFile : public HandicapWindow {
protected:
    // Types into the dialog and clicks Save once it is up.
    void create(const QString& name, const QString& slope, std::function<void(Form13&)> after = {}) {
        QTimer::singleShot(0, [=] {
            auto* form = qobject_cast<Form13*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            QTest::keyClicks(child<QLineEdit>(form, "Text1"), name);
            QTest::keyClicks(child<QLineEdit>(form, "Text2"), slope);
            click(form, "Command1");
            if (after) after(*form);
            if (form->isVisible()) click(form, "Command2");
        });
        new_handicap_file_command(nullptr, dialog_);
    }
};

TEST_F(NewFile, CreateThenOpen) {
    dialog_.file_name = dir_.filePath("maple.crs");  // the course file opened last
    const QString path = dir_.filePath("ben.hcp");
    script_.answer_file(dir_.filePath("ben"));
    create("Ben \"Big\" Hale", "113.5");
    const platform::FileDialogRequest& asked = script_.file_requests.back();
    EXPECT_EQ(asked.title, "Create a NEW HANDICAP File");
    EXPECT_EQ(asked.filter, "Handicap files (*.hcp)|*.hcp|");
    EXPECT_EQ(asked.default_ext, "hcp");
    EXPECT_EQ(asked.flags, 3078);
    EXPECT_EQ(asked.file_name, "");

    HandicapRecord expected = new_handicap_record("Ben Big Hale", 114);
    EXPECT_EQ(handicap_record(), expected);
    EXPECT_EQ(course::session().handicap_file_path, path);
    EXPECT_EQ(read_bytes(path), handicap_file_bytes(expected));
    ASSERT_NE(handicap_window(), nullptr);
    EXPECT_EQ(handicap_window()->windowTitle(), "Handicap Information -  " + path);
    EXPECT_EQ(text_of(handicap_window(), "Label88"), " 0");

    handicap_record() = HandicapRecord();
    ASSERT_TRUE(open(OpenedFrom::menu, path));
    EXPECT_EQ(handicap_record(), expected);
}

TEST_F(NewFile, TheSlopeIsRoundedHalvesToEvenAndChecked) {
    const std::pair<const char*, int16> slopes[] = {{"113.5", 114}, {"112.5", 112}, {" ", 0}, {"abc", 0}, {"-7", -7}};
    for (auto [typed, stored] : slopes) {
        SCOPED_TRACE(typed);
        const QString path = dir_.filePath(QStringLiteral("s%1.hcp").arg(stored));
        script_.answer_file(path);
        script_.boxes.clear();
        create("Ada", typed);
        EXPECT_TRUE(script_.boxes.empty());  // not empty: no question
        EXPECT_EQ(handicap_record().home_slope_rating, stored);
    }

    // Beyond 16 bits: refused, nothing asked or written.
    const size_t asked = script_.file_requests.size();
    script_.boxes.clear();
    create("Ada", "40000", [](Form13& form) { EXPECT_TRUE(form.isVisible()); });
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].title, "Invalid slope");
    EXPECT_EQ(script_.file_requests.size(), asked);
}

TEST_F(NewFile, AnEmptySlopeIsAskedAbout) {
    // No: the dialog stays open and nothing is asked for.
    script_.answer(Answer::no);
    create("Ada", "", [](Form13& form) { EXPECT_TRUE(form.isVisible()); });
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].title, "Home course slope rating missing!");
    EXPECT_EQ(script_.boxes[0].style, platform::style::yes_no | platform::style::critical);
    EXPECT_TRUE(script_.boxes[0].text.startsWith("You have not indicated a home slope rating.\r\n\r\n You will"));
    EXPECT_TRUE(script_.file_requests.empty());
    EXPECT_EQ(handicap_window(), nullptr);

    // Yes: home slope 0, and the window shows no home course handicap.
    script_.answer(Answer::yes);
    script_.answer_file(dir_.filePath("ada.hcp"));
    create("Ada", "");
    EXPECT_EQ(handicap_record().home_slope_rating, 0);
    ASSERT_NE(handicap_window(), nullptr);
    EXPECT_EQ(text_of(handicap_window(), "Label88"), "N/A");
}

TEST_F(NewFile, ANewFileReplacesTheOneShownAndLeavesItOnDisk) {
    ASSERT_TRUE(open(OpenedFrom::button, fixture_));
    const QByteArray before = read_bytes(fixture_);
    const QString path = dir_.filePath("new.hcp");
    script_.answer_file(path);
    create("Cy", "121");
    QApplication::processEvents();
    ASSERT_NE(handicap_window(), nullptr);
    EXPECT_EQ(handicap_window()->windowTitle(), "Handicap Information -  " + path);
    EXPECT_EQ(text_of(handicap_window(), "Text6"), "");
    EXPECT_EQ(read_bytes(fixture_), before);
}

TEST_F(NewFile, CancelOrAFailedWriteChangesNothing) {
    ASSERT_TRUE(open(OpenedFrom::button, fixture_));
    Form4* shown = handicap_window();
    const HandicapRecord before = handicap_record();
    // The file dialog cancelled: the dialog stays, silently.
    create("Cy", "121", [](Form13& form) { EXPECT_TRUE(form.isVisible()); });
    EXPECT_TRUE(script_.boxes.empty());
    // A folder that does not exist: told, naming the file.
    const QString nowhere = dir_.filePath("gone/new.hcp");
    script_.answer_file(nowhere);
    create("Cy", "121", [](Form13& form) { EXPECT_TRUE(form.isVisible()); });
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_TRUE(script_.boxes[0].text.contains("new.hcp"));
    EXPECT_EQ(handicap_record(), before);
    EXPECT_EQ(course::session().handicap_file_path, fixture_);
    EXPECT_EQ(handicap_window(), shown);
}

}  // namespace
