#include "handicap/new_handicap_file_dialog.h"
#include "handicap/score_graph_window.h"
#include "handicap/handicap_window.h"
#include "handicap/slope_converter_window.h"
#include "handicap/handicap_commands.h"
#include "handicap/handicap_figures.h"
#include "handicap/handicap_record.h"
#include "handicap/handicap_rules.h"

#include "course/session.h"
#include "platform/canvas.h"
#include "platform/chart.h"
#include "platform/dates.h"
#include "platform/dialogs.h"
#include "scores/scorecard_window.h"
#include "ui/path_label.h"
#include "ui/text_box.h"

#include "../support/box_checks.h"
#include "../support/shown_apart.h"
#include "../support/shown_whole.h"
#include "../support/test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace handicap;
using platform::Answer;
using testing_support::child;
using testing_support::data_file;
using testing_support::read_bytes;
using testing_support::shown_window;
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
void when_window_open(std::function<void(HandicapWindow&)> step) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, step] {
        HandicapWindow* w = shown_window<HandicapWindow>();
        if (!w || !w->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        step(*w);
        click(w, "SSCommand6");
    });
    poll->start(10);
}

// Focus moves only in the active window.
HandicapWindow* active(HandicapWindow* w) {
    QApplication::setActiveWindow(w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
}
// The user moves to a box (its text selected, as a Tab leaves it) and types.
void type(HandicapWindow* w, const char* box, const QString& keys) {
    auto* b = child<QLineEdit>(w, box);
    b->setFocus(Qt::TabFocusReason);
    b->selectAll();
    QTest::keyClicks(b, keys);
}
void enter(HandicapWindow* w, const QString& date, const QString& score, const QString& rating, const QString& slope) {
    type(w, "Text1", date);
    type(w, "Text2", score);
    type(w, "Text3", rating);
    type(w, "Text4", slope);
}
bool enabled(HandicapWindow* w, const char* name) { return child<QPushButton>(w, name)->isEnabled(); }

class HandicapWindowTest : public ::testing::Test {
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
    // The window shown on `record`, a round handed over at the ends of the
    // entry's ranges; none when it does not open.
    HandicapWindow* shown_with_entry_at_its_ends(const HandicapRecord& record) {
        const QString path = dir_.filePath("wide.hcp");
        if (!write_handicap_file(path, record)) return nullptr;
        course::session().pending_adjusted_score = 199;
        course::current_course().course_rating = 99.9f;
        course::current_course().slope_rating = 79.1f;
        if (!open(OpenedFrom::button, path)) return nullptr;
        HandicapWindow* w = shown_window<HandicapWindow>();
        if (w) w->show();
        return w;
    }

    QTemporaryDir dir_;
    QString fixture_;
    platform::ScriptedResponder script_;
    platform::CommonDialog dialog_;
};

TEST_F(HandicapWindowTest, OpeningAFileShowsItsRowsAndFigures) {
    course::session().round_date = 46300;
    ASSERT_TRUE(open(OpenedFrom::button, fixture_));
    const platform::FileDialogRequest& asked = script_.file_requests.back();
    EXPECT_EQ(asked.title, "Open an existing HANDICAP File");
    EXPECT_EQ(asked.filter, "Handicap files (*.hcp)|*.hcp|All Files (*.*)|*.*|");
    EXPECT_EQ(asked.flags, testing_support::kOpenDialogFlags);
    EXPECT_EQ(course::session().round_date, 46300);  // the button keeps the round's date

    HandicapWindow* w = shown_window<HandicapWindow>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Handicap Information -  " + fixture_);
    EXPECT_EQ(text_of(w, "Text1"), "10/5/2026");
    EXPECT_EQ(text_of(w, "Label1"), " 13");
    EXPECT_EQ(text_of(w, "Label87"), "12.3");
    EXPECT_EQ(text_of(w, "Label88"), " 14");  // 12.3 x 125 / 113 = 13.6
    EXPECT_EQ(text_of(w, "Label91"), " 10");
    // Row 1 in the left block, row 18 in the right one.
    EXPECT_EQ(text_of(w, "Text6"), "11/28/2026");
    EXPECT_EQ(text_of(w, "Text16"), " 88");
    EXPECT_EQ(text_of(w, "Label23"), "16.7");
    EXPECT_EQ(text_of(w, "Label33"), "15.0");
    EXPECT_EQ(text_of(w, "Text33"), "8/1/2026");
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
    EXPECT_EQ(text_of(shown_window<HandicapWindow>(), "Text1"), "12/21/2026");
}

// The home course handicap and the converter it opens give the golfer one
// handicap for an index and a slope: exact halves go to the even number.
TEST_F(HandicapWindowTest, TheWindowAndItsConverterShowOneHandicap) {
    const struct {
        float index;
        int16 slope;
        const char* shown;
    } cases[] = {{11.3f, 85, " 8"}, {33.9f, 95, " 28"}, {33.9f, 115, " 34"}, {-11.3f, 85, "-8"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " at " + std::to_string(c.slope));
        HandicapRecord r = new_handicap_record("Ada", c.slope);
        r.handicap_index = c.index;
        const QString path = dir_.filePath("half.hcp");
        ASSERT_TRUE(write_handicap_file(path, r));
        ASSERT_TRUE(open(OpenedFrom::button, path));
        HandicapWindow* w = shown_window<HandicapWindow>();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(text_of(w, "Label88"), c.shown);

        QString converted;
        QTimer::singleShot(0, [&] {
            QWidget* converter = QApplication::activeModalWidget();
            ASSERT_NE(converter, nullptr);
            EXPECT_EQ(converter->objectName(), "Form8");
            child<QComboBox>(converter, "Combo1")->setEditText(QString::number(c.slope));
            click(converter, "SSCommand1");
            converted = text_of(converter, "SSPanel1");
            click(converter, "SSCommand3");
        });
        click(w, "SSCommand2");
        EXPECT_EQ(converted, c.shown);
    }
}

// A file however deep it lies keeps its name in the caption, which fits
// the window's title bar.
TEST_F(HandicapWindowTest, ALongPathKeepsItsFileNameInTheCaption) {
    const QString folders = dir_.filePath("Golf/Handicap/All my handicap files/Every season since I started/");
    ASSERT_TRUE(QDir().mkpath(folders));
    const QString deep = folders + QStringLiteral("Ada at the club.hcp");
    write_bytes(deep, read_bytes(fixture_));
    ASSERT_TRUE(open(OpenedFrom::button, deep));
    HandicapWindow* w = shown_window<HandicapWindow>();
    ASSERT_NE(w, nullptr);
    const QString caption = w->windowTitle();
    EXPECT_TRUE(caption.startsWith(QStringLiteral("Handicap Information -  /"))) << caption.toStdString();
    EXPECT_TRUE(caption.endsWith(QStringLiteral("/Ada at the club.hcp"))) << caption.toStdString();
    EXPECT_LE(QFontMetrics(ui::caption_font()).horizontalAdvance(caption), ui::caption_room(w)) << caption.toStdString();
}

TEST_F(HandicapWindowTest, AFileThatDoesNotReadIsToldAndChangesNothing) {
    ASSERT_TRUE(open(OpenedFrom::button, fixture_));
    HandicapWindow* first = shown_window<HandicapWindow>();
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
        EXPECT_EQ(shown_window<HandicapWindow>(), first);  // the open window stays as it was
    }

    // A cancelled dialog says nothing.
    script_.boxes.clear();
    EXPECT_FALSE(open_handicap_file_command(nullptr, dialog_, OpenedFrom::menu));
    EXPECT_TRUE(script_.boxes.empty());
    EXPECT_EQ(shown_window<HandicapWindow>(), first);
}

TEST_F(HandicapWindowTest, ASecondFileReopensTheWindowOnIt) {
    ASSERT_TRUE(open(OpenedFrom::button, fixture_));
    const QString fresh = dir_.filePath("fresh.hcp");
    ASSERT_TRUE(write_handicap_file(fresh, new_handicap_record("Ben", 0)));
    ASSERT_TRUE(open(OpenedFrom::button, fresh));
    QApplication::processEvents();
    HandicapWindow* w = shown_window<HandicapWindow>();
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

TEST_F(HandicapWindowTest, CleanTextboxesBlanksOnlyTheUndatedRows) {
    ASSERT_TRUE(open(OpenedFrom::button, fixture_));
    HandicapWindow* w = shown_window<HandicapWindow>();
    handicap_record().date_by_row[20] = 0;
    w->clean_textboxes();
    for (const char* name : {"Text35", "Text45", "Label72", "Label82"}) EXPECT_EQ(text_of(w, name), "") << name;
    EXPECT_EQ(text_of(w, "Text34"), "7/25/2026");
    EXPECT_EQ(text_of(w, "Label91"), " 10");
}

// Twenty saved differentials of one entry, each dated a day before the last.
HandicapRecord saved_twenty(float score, float rating, float slope, int16 home_slope) {
    HandicapRecord r = new_handicap_record("Hal Wide", home_slope);
    for (int n = 1; n <= 20; ++n) {
        HandicapEntry e;
        e.entry_adjusted_score = score;
        e.entry_course_rating = rating;
        e.entry_slope_rating = slope;
        EXPECT_EQ(check_entry(e, false, false).refusal, EntryRefusal::none);
        save_differential(r, e, 46354 - n, false, QString());
    }
    return r;
}

// Every figure of the window, from files at both ends of what a save
// accepts, is drawn whole in its fixed width.
TEST_F(HandicapWindowTest, EveryFigureIsShownWhole) {
    struct Case {
        const char* what;
        HandicapRecord record;
        const char* preslope;  // of each row, as the grid shows it
        const char* slope;
        const char* index;
        const char* home;
        const char* at_150;  // the converter's handicap at slope 150
    };
    const Case cases[] = {
        // 199 on 50.1 and slope 79.1: the widest differentials and index; a
        // home slope that makes the home course handicap four digits.
        {"highest", saved_twenty(199, 50.1f, 79.1f, 18000), "148.9", "212.0", "203.5", " 3241", " 270"},
        {"199 on 71.3", saved_twenty(199, 71.3f, 150, 150), "127.7", "96.2", "92.4", " 123", " 123"},
        {"lowest", saved_twenty(51, 99.9f, 79.1f, 18000), "-48.9", "-69.0", "-66.2", "-105", "-88"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HandicapWindow* w = shown_with_entry_at_its_ends(c.record);
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(child<QRadioButton>(w, "Option2"), Qt::LeftButton);
        child<QLineEdit>(w, "Text5")->setText("199");
        EXPECT_EQ(text_of(w, "Label23"), c.preslope);
        EXPECT_EQ(text_of(w, "Label82"), c.slope);
        EXPECT_EQ(text_of(w, "Label87"), c.index);
        EXPECT_EQ(text_of(w, "Label88"), c.home);

        const QString when = QString::fromLatin1(c.what);
        testing_support::expect_shown_whole(
            w, {"Text1", "Text2", "Text3", "Text4", "Text5", "Label1", "Label87", "Label88", "Label91"}, when);
        for (int r = 1; r <= kRows; ++r) {
            const QWidget* cells[] = {w->date_box(r), w->score_box(r), w->preslope_label(r), w->slope_label(r)};
            for (const QWidget* cell : cells)
                testing_support::expect_shown_whole(w, {cell->objectName().toLatin1().constData()}, when);
        }

        // The converter on the same index, at the steepest slope.
        SlopeConverterWindow converter(handicap_record().handicap_index);
        converter.show();
        child<QComboBox>(&converter, "Combo1")->setEditText("150");
        click(&converter, "SSCommand1");
        testing_support::expect_shown_whole(&converter, {"Label1", "Label2", "Label3", "Text1", "SSPanel1"}, when);
        EXPECT_EQ(text_of(&converter, "SSPanel1"), c.at_150);
    }

    // The new-file dialog with the highest home slope a file can hold.
    NewHandicapFileDialog new_file(dialog_);
    new_file.show();
    child<QLineEdit>(&new_file, "Text2")->setText("32767");
    testing_support::expect_shown_whole(&new_file, {"Label1", "Label2", "Text2"});
}

// The figures of every row, at both ends of what a save accepts, after row
// edits to the ends of a 16-bit score, and in an ordinary file, stand clear
// of their cells' edges and of each other: two differentials of 100 or more
// never read as one number. So do the window's other figures, each in its
// own cell.
TEST_F(HandicapWindowTest, FiguresStandApartInTheirCells) {
    HandicapRecord highest = saved_twenty(199, 50.1f, 79.1f, 18000);
    highest.tournament_differential_by_row[2] = 203.5f;  // a white cell
    // The left block saved at the highest differentials, the right at the
    // lowest, each row a day before the one above it.
    HandicapRecord both_ends = saved_twenty(199, 50.1f, 79.1f, 18000);
    const HandicapRecord lowest = saved_twenty(51, 99.9f, 79.1f, 18000);
    for (int r = 11; r <= kRows; ++r) {
        both_ends.adjusted_score_by_row[r] = lowest.adjusted_score_by_row[r];
        both_ends.preslope_differential_by_row[r] = lowest.preslope_differential_by_row[r];
        both_ends.slope_differential_by_row[r] = lowest.slope_differential_by_row[r];
    }
    struct Edit {
        int row;
        const char* typed;
        const char* slope;  // answered in the prompt; none when nothing is asked
        const char* preslope;  // as the row then shows them
        const char* slope_shown;
    };
    // A row edit sets no range on the score: typed to the ends of its field,
    // the score moves the pre-slope differential as far, and a slope of the
    // golfer's choosing gives a slope differential of any four characters.
    const std::vector<Edit> edits = {
        {1, "32767.49", "113", "32717.4", "3271.0"},  // 148.9 + 32767.49 - 199
        {2, "32767.49", "370", "32717.4", "9992.0"},
        {3, "199.4", "1.23", "149.3", "1371.0"},  // a tiny slope
        {4, "-32768", "-1", "-32818.1", "3708.0"},
        {11, "-32768.5", "113", "-32868.4", "-328.0"},  // -48.9 - 32768.5 - 51
        {11, "-32768", nullptr, "-32868.4", "-328.0"},  // the score shown, typed whole: no edit
        {12, "-32768", "5", "-32867.9", "-742.0"},
        {13, "32767.49", "113", "32667.6", "3266.0"},
    };
    const struct {
        const char* what;
        HandicapRecord record;
        std::vector<Edit> edits;
    } cases[] = {
        {"highest", highest, {}},
        {"lowest", lowest, {}},
        {"edited to the ends of the score", both_ends, edits},
        {"ordinary", *read_handicap_file(fixture_), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HandicapWindow* w = shown_with_entry_at_its_ends(c.record);
        ASSERT_NE(w, nullptr);
        if (!c.edits.empty()) {
            QApplication::setActiveWindow(w);
            ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        }
        for (const Edit& e : c.edits) {
            SCOPED_TRACE(e.typed);
            script_.events.clear();
            if (e.slope) script_.answer_input(QString::fromLatin1(e.slope));
            ui::TextBox* box = w->score_box(e.row);
            box->setFocus(Qt::TabFocusReason);
            box->selectAll();
            QTest::keyClicks(box, QString::fromLatin1(e.typed));
            child<QPushButton>(w, "Command23")->setFocus(Qt::TabFocusReason);
            EXPECT_EQ(script_.events.size(), e.slope ? 1u : 0u);
            EXPECT_EQ(w->preslope_label(e.row)->text(), e.preslope);
            EXPECT_EQ(w->slope_label(e.row)->text(), e.slope_shown);
        }
        if (!c.edits.empty()) {
            EXPECT_EQ(text_of(w, "Text16"), " 32767");
            EXPECT_EQ(text_of(w, "Text36"), "-32768");  // a score below 1 keeps what was typed
        }
        const QString when = QString::fromLatin1(c.what);
        for (int r = 1; r <= kRows; ++r) {
            ASSERT_FALSE(w->preslope_label(r)->text().isEmpty());
            testing_support::expect_figures_apart(
                w, {w->date_box(r), w->score_box(r), w->preslope_label(r), w->slope_label(r)},
                when + QStringLiteral(", row %1").arg(r));
        }
        for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Label1", "Label87", "Label88", "Label91"})
            testing_support::expect_figures_apart(w, {child<QWidget>(w, name)}, when);
    }
}

// Each picture of the handicap windows is drawn whole at the size of its
// place; the converter's is larger than its place and is scaled to it.
TEST_F(HandicapWindowTest, EveryPictureFillsItsPlace) {
    ASSERT_TRUE(open(OpenedFrom::button, fixture_));
    NewHandicapFileDialog new_file(dialog_);
    ScoreGraphWindow graph(handicap_record());
    SlopeConverterWindow converter(handicap_record().handicap_index);
    struct Window {
        QWidget* window;
        int pictures;
    };
    for (const Window& c : {Window{shown_window<HandicapWindow>(), 0}, Window{&new_file, 0}, Window{&graph, 0}, Window{&converter, 1}}) {
        SCOPED_TRACE(c.window->objectName().toStdString());
        c.window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c.window));
        int pictures = 0;
        for (const QLabel* label : c.window->findChildren<QLabel*>()) {
            if (label->pixmap().isNull()) continue;
            ++pictures;
            testing_support::expect_picture_fills(label);
        }
        EXPECT_EQ(pictures, c.pictures);
    }
    // The graph is drawn at the size of its place too.
    EXPECT_EQ(graph.chart()->image().size(), graph.chart()->size());
}

// The scorecard with a saved round's Standard adjusted scores.
class HandOver : public HandicapWindowTest {
protected:
    void SetUp() override {
        HandicapWindowTest::SetUp();
        course::current_course().course_rating = 70.5f;
        course::current_course().slope_rating = 125;
        scorecard_ = std::make_unique<scores::ScorecardWindow>(settings_);
        // As the main window connects them.
        scorecard_->update_handicap_command = [](scores::ScorecardWindow& s) { hand_round_over(s); };
        scorecard_->show();
        // The bands' scores 85 to 88, as a save leaves them in the round.
        for (int b = 1; b <= 4; ++b) scorecard_->round().round_standard_adjusted_score[b] = static_cast<float>(84 + b);
        scorecard_->update_handicap_button()->setEnabled(true);
    }
    void TearDown() override {
        scorecard_.reset();
        HandicapWindowTest::TearDown();
    }
    scores::AllStatsSettings settings_;
    std::unique_ptr<scores::ScorecardWindow> scorecard_;
};

TEST_F(HandOver, TheScoreOfTheHandicapBandIsHandedOver) {
    const std::pair<int16, QString> bands[] = {{-3, "85"}, {0, "85"}, {18, "86"}, {19, "87"}, {32, "87"}, {33, "88"}};
    bool first = true;
    for (const auto& [course_handicap, score] : bands) {
        SCOPED_TRACE(course_handicap);
        course::current_course().course_handicap = course_handicap;
        if (first) script_.answer_file(fixture_);
        QString shown_score, shown_rating, shown_slope;
        bool save_enabled = false;
        when_window_open([&](HandicapWindow& w) {
            shown_score = text_of(&w, "Text2");
            shown_rating = text_of(&w, "Text3");
            shown_slope = text_of(&w, "Text4");
            save_enabled = child<QPushButton>(&w, "SSCommand5")->isEnabled();
            EXPECT_EQ(course::session().pending_adjusted_score, score.toInt());
        });
        scorecard_->update_handicap_button()->setEnabled(true);
        click(scorecard_.get(), "Command7");
        EXPECT_EQ(shown_score, score);
        EXPECT_EQ(shown_rating, "70.5");
        EXPECT_EQ(shown_slope, "125");
        EXPECT_TRUE(save_enabled);
        // Closing the window takes the score back and disables the button.
        EXPECT_EQ(course::session().pending_adjusted_score, 0);
        EXPECT_FALSE(scorecard_->update_handicap_button()->isEnabled());
        first = false;
    }
    // The file was asked for once, with the scorecard's own dialog.
    ASSERT_EQ(script_.file_requests.size(), 1u);
    EXPECT_EQ(script_.file_requests[0].filter, "Handicap files (*.hcp)|*.hcp|");
    EXPECT_EQ(course::session().handicap_file_path, fixture_);
}

TEST_F(HandOver, AfterNextScoreNoScoreIsHandedOver) {
    course::current_course().course_handicap = 12;
    // The handicap window was not opened for the round just saved.
    scorecard_->next_score_click();
    ASSERT_TRUE(scorecard_->update_handicap_button()->isEnabled());
    script_.answer_file(fixture_);
    QString shown_score = QStringLiteral("not shown");
    when_window_open([&](HandicapWindow& w) {
        EXPECT_EQ(course::session().pending_adjusted_score, 0);
        shown_score = text_of(&w, "Text2");
    });
    click(scorecard_.get(), "Command7");
    EXPECT_EQ(shown_score, "");
}

TEST_F(HandOver, ACancelledDialogOrAReadErrorKeepsTheScoreHandedOver) {
    course::current_course().course_handicap = 12;
    click(scorecard_.get(), "Command7");  // cancelled
    EXPECT_EQ(course::session().pending_adjusted_score, 86);
    EXPECT_TRUE(scorecard_->update_handicap_button()->isEnabled());
    EXPECT_EQ(shown_window<HandicapWindow>(), nullptr);
    EXPECT_TRUE(script_.boxes.empty());

    script_.answer_file(dir_.filePath("missing.hcp"));
    click(scorecard_.get(), "Command7");
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_TRUE(script_.boxes[0].text.contains("missing.hcp"));
    EXPECT_EQ(course::session().pending_adjusted_score, 86);
    EXPECT_TRUE(course::session().handicap_file_path.isEmpty());
    EXPECT_FALSE(scorecard_->round().handicap_file_loaded);
    EXPECT_EQ(shown_window<HandicapWindow>(), nullptr);

    // The score still waits: the main window's open puts it into the entry.
    ASSERT_TRUE(open(OpenedFrom::button, fixture_));
    EXPECT_EQ(text_of(shown_window<HandicapWindow>(), "Text2"), "86");
    EXPECT_TRUE(child<QPushButton>(shown_window<HandicapWindow>(), "SSCommand5")->isEnabled());
}

TEST_F(HandOver, AWindowOpenBesideMakesWayForTheScorecardsOwn) {
    ASSERT_TRUE(open(OpenedFrom::button, fixture_));
    course::current_course().course_handicap = 20;
    script_.answer_file(fixture_);
    QString shown;
    when_window_open([&](HandicapWindow& w) {
        EXPECT_TRUE(w.isModal());
        shown = text_of(&w, "Text2");
    });
    click(scorecard_.get(), "Command7");
    EXPECT_EQ(shown, "87");
    EXPECT_EQ(shown_window<HandicapWindow>(), nullptr);
}

// The new-file dialog, shown as the main window shows it.
class NewFile : public HandicapWindowTest {
protected:
    // Types into the dialog and clicks Save once it is up.
    void create(const QString& name, const QString& slope, std::function<void(NewHandicapFileDialog&)> after = {}) {
        QTimer::singleShot(0, [=] {
            auto* form = qobject_cast<NewHandicapFileDialog*>(QApplication::activeModalWidget());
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
    EXPECT_EQ(asked.flags, testing_support::kSaveDialogFlags);
    EXPECT_EQ(asked.file_name, "");

    HandicapRecord expected = new_handicap_record("Ben Big Hale", 114);
    EXPECT_EQ(handicap_record(), expected);
    EXPECT_EQ(course::session().handicap_file_path, path);
    EXPECT_EQ(read_bytes(path), handicap_file_bytes(expected));
    ASSERT_NE(shown_window<HandicapWindow>(), nullptr);
    EXPECT_EQ(shown_window<HandicapWindow>()->windowTitle(), "Handicap Information -  " + path);
    EXPECT_EQ(text_of(shown_window<HandicapWindow>(), "Label88"), " 0");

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
    create("Ada", "40000", [](NewHandicapFileDialog& form) { EXPECT_TRUE(form.isVisible()); });
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].title, "Invalid slope");
    EXPECT_EQ(script_.file_requests.size(), asked);
}

TEST_F(NewFile, ARefusedSlopeRepeatsOneLineOfWhatWasTyped) {
    using namespace testing_support;
    const QString typed = three_hundred_digits();
    create("Ada", typed, [](NewHandicapFileDialog& form) { EXPECT_TRUE(form.isVisible()); });
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].title, "Invalid slope");
    expect_echo_of(echoed_part(script_.boxes[0].text, "The Slope Rating of ", " is invalid.\r\n Please verify!"),
                   typed);
    expect_box_on_screen(script_.boxes[0]);
}

TEST_F(NewFile, AnEmptySlopeIsAskedAbout) {
    // No: the dialog stays open and nothing is asked for.
    script_.answer(Answer::no);
    create("Ada", "", [](NewHandicapFileDialog& form) { EXPECT_TRUE(form.isVisible()); });
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].title, "Home course slope rating missing!");
    EXPECT_EQ(script_.boxes[0].style, platform::style::yes_no | platform::style::critical);
    EXPECT_TRUE(script_.boxes[0].text.startsWith("You have not indicated a home slope rating.\r\n\r\n You will"));
    EXPECT_TRUE(script_.file_requests.empty());
    EXPECT_EQ(shown_window<HandicapWindow>(), nullptr);

    // Yes: home slope 0, and the window shows no home course handicap.
    script_.answer(Answer::yes);
    script_.answer_file(dir_.filePath("ada.hcp"));
    create("Ada", "");
    EXPECT_EQ(handicap_record().home_slope_rating, 0);
    ASSERT_NE(shown_window<HandicapWindow>(), nullptr);
    EXPECT_EQ(text_of(shown_window<HandicapWindow>(), "Label88"), "N/A");
}

TEST_F(NewFile, ANewFileReplacesTheOneShownAndLeavesItOnDisk) {
    ASSERT_TRUE(open(OpenedFrom::button, fixture_));
    const QByteArray before = read_bytes(fixture_);
    const QString path = dir_.filePath("new.hcp");
    script_.answer_file(path);
    create("Cy", "121");
    QApplication::processEvents();
    ASSERT_NE(shown_window<HandicapWindow>(), nullptr);
    EXPECT_EQ(shown_window<HandicapWindow>()->windowTitle(), "Handicap Information -  " + path);
    EXPECT_EQ(text_of(shown_window<HandicapWindow>(), "Text6"), "");
    EXPECT_EQ(read_bytes(fixture_), before);
}

TEST_F(NewFile, CancelOrAFailedWriteChangesNothing) {
    ASSERT_TRUE(open(OpenedFrom::button, fixture_));
    HandicapWindow* shown = shown_window<HandicapWindow>();
    const HandicapRecord before = handicap_record();
    // The file dialog cancelled: the dialog stays, silently.
    create("Cy", "121", [](NewHandicapFileDialog& form) { EXPECT_TRUE(form.isVisible()); });
    EXPECT_TRUE(script_.boxes.empty());
    // A folder that does not exist: told, naming the file.
    const QString nowhere = dir_.filePath("gone/new.hcp");
    script_.answer_file(nowhere);
    create("Cy", "121", [](NewHandicapFileDialog& form) { EXPECT_TRUE(form.isVisible()); });
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_TRUE(script_.boxes[0].text.contains("new.hcp"));
    EXPECT_EQ(handicap_record(), before);
    EXPECT_EQ(course::session().handicap_file_path, fixture_);
    EXPECT_EQ(shown_window<HandicapWindow>(), shown);
}

// The entry panel and Save Differential, on a new file or on the fixture.
class Entry : public HandicapWindowTest {
protected:
    HandicapWindow* open_fresh(int16 home_slope = 125) {
        fresh_ = dir_.filePath("fresh.hcp");
        EXPECT_TRUE(write_handicap_file(fresh_, new_handicap_record("Ada", home_slope)));
        EXPECT_TRUE(open(OpenedFrom::menu, fresh_));
        return active(shown_window<HandicapWindow>());
    }
    QString fresh_;
};

// The file as its 24 lines: `rows` in place of the first row lines.
QByteArray file_text(const QByteArray& name, const QByteArray& slope, const QByteArray& count,
                     const std::vector<QByteArray>& rows, const QByteArray& last) {
    QByteArray text = "\"" + name + "\"\r\n" + slope + "\r\n" + count + "\r\n";
    for (size_t r = 0; r < 20; ++r) text += (r < rows.size() ? rows[r] : QByteArray("0,0,0,0,0,0,0")) + "\r\n";
    return text + last + "\r\n";
}

TEST_F(Entry, ASavedDifferentialIsAddedShownAndWritten) {
    HandicapWindow* w = open_fresh();
    enter(w, "3/5/2026", "85", "71.3", "125");
    EXPECT_TRUE(enabled(w, "SSCommand5"));
    click(w, "SSCommand5");
    const double day = platform::day_number(QDate(2026, 3, 5));
    EXPECT_EQ(course::session().round_date, day);
    // 85 - 71.3 in single precision is a hair below 13.7: the file keeps the
    // digits that read back as that very value; the window shows it as 13.7.
    const QByteArray row1 = "85," + QByteArray::number(day) + ",13.699997,12.3,0,0,0";
    EXPECT_EQ(read_bytes(fresh_), file_text("Ada", "125", "1", {row1}, "0,0"));
    EXPECT_EQ(text_of(w, "Text6"), "3/5/2026");
    EXPECT_EQ(text_of(w, "Text16"), " 85");
    EXPECT_EQ(text_of(w, "Label23"), "13.7");
    EXPECT_EQ(text_of(w, "Label33"), "12.3");
    EXPECT_EQ(text_of(w, "Label91"), " 0");
    EXPECT_EQ(text_of(w, "Label1"), " 0");
    EXPECT_EQ(text_of(w, "Label87"), "0.0");
    EXPECT_EQ(text_of(w, "Label88"), " 0");
    EXPECT_TRUE(child<QPushButton>(w, "SSCommand6")->hasFocus());
    EXPECT_FALSE(enabled(w, "SSCommand5"));
    EXPECT_TRUE(enabled(w, "SSCommand4"));
    // The entry stays; an edited score may be saved as a further row.
    EXPECT_EQ(text_of(w, "Text2"), "85");
    type(w, "Text2", "90");
    EXPECT_TRUE(enabled(w, "SSCommand5"));
    click(w, "SSCommand5");
    EXPECT_EQ(handicap_record().count_differentials, 2);
    // The same day: the newer entry stands above.
    EXPECT_EQ(handicap_record().adjusted_score_by_row[1], 90);
    EXPECT_EQ(handicap_record().adjusted_score_by_row[2], 85);
    EXPECT_EQ(read_bytes(fresh_), handicap_file_bytes(handicap_record()));
}

// A hand-edited file: an empty line after the name reads as the file it
// was, so Save Differential writes the golfer's own rows; an item too many
// is refused and told, the window keeps its file, and nothing is written
// over the damaged one.
TEST_F(Entry, AHandEditedFileIsReadWholeOrRefusedAndNeverScrambled) {
    const QByteArray good = read_bytes(fixture_);
    ASSERT_TRUE(open(OpenedFrom::menu, fixture_));
    HandicapWindow* w = active(shown_window<HandicapWindow>());
    enter(w, "12/5/2026", "85", "70.3", "120");
    click(w, "SSCommand5");
    const QByteArray saved = read_bytes(fixture_);
    ASSERT_NE(saved, good);

    const QString edited = dir_.filePath("edited.hcp");
    write_bytes(edited, QByteArray(good).replace("\"Ada Marsh\"\r\n", "\"Ada Marsh\"\r\n\r\n"));
    script_.boxes.clear();
    ASSERT_TRUE(open(OpenedFrom::menu, edited));
    EXPECT_TRUE(script_.boxes.empty());
    w = active(shown_window<HandicapWindow>());
    EXPECT_EQ(text_of(w, "Text6"), "11/28/2026");  // row 1 in its place
    EXPECT_EQ(text_of(w, "Label1"), " 13");
    enter(w, "12/5/2026", "85", "70.3", "120");
    click(w, "SSCommand5");
    EXPECT_EQ(read_bytes(edited), saved);

    const QString longer = dir_.filePath("longer.hcp");
    const QByteArray longer_bytes = QByteArray(good).replace("\r\n125\r\n", "\r\n125,0\r\n");
    write_bytes(longer, longer_bytes);
    const HandicapRecord before = handicap_record();
    script_.boxes.clear();
    EXPECT_FALSE(open(OpenedFrom::menu, longer));
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].text, "The handicap file\r\n" + longer +
                                         "\r\ncould not be read. It is incomplete or is not a handicap file.");
    EXPECT_EQ(script_.boxes[0].title, "File Error");
    EXPECT_EQ(handicap_record(), before);
    EXPECT_EQ(course::session().handicap_file_path, edited);
    w = active(shown_window<HandicapWindow>());
    enter(w, "12/6/2026", "90", "70.3", "120");
    click(w, "SSCommand5");
    EXPECT_EQ(read_bytes(longer), longer_bytes);
    EXPECT_NE(read_bytes(edited), saved);  // the save went to the file the window shows
}

TEST_F(Entry, ATournamentRoundOnAFullList) {
    ASSERT_TRUE(open(OpenedFrom::button, fixture_));
    HandicapWindow* w = active(shown_window<HandicapWindow>());
    const HandicapRecord before = handicap_record();
    enter(w, "12/5/2026", "80", "71.3", "125");
    QTest::mouseClick(child<QRadioButton>(w, "Option2"), Qt::LeftButton);
    EXPECT_FALSE(child<QWidget>(w, "Text5")->isHidden());
    EXPECT_TRUE(child<QWidget>(w, "Text5")->hasFocus());
    QTest::keyClicks(child<QLineEdit>(w, "Text5"), "82");
    click(w, "SSCommand5");

    const HandicapRecord& r = handicap_record();
    EXPECT_EQ(r.count_differentials, 21);
    EXPECT_FLOAT_EQ(r.slope_differential_by_row[1], 7.86f);
    EXPECT_FLOAT_EQ(r.tournament_differential_by_row[1], 9.67f);
    // The oldest row dropped out; the others moved down one.
    for (int row = 2; row <= 20; ++row) EXPECT_EQ(r.date_by_row[row], before.date_by_row[row - 1]) << row;
    EXPECT_EQ(r.date_by_row[kOverflowRow], before.date_by_row[20]);
    // Worked by hand: the ten lowest of the twenty newest average 12.163
    // (index 11.7), the pre-slope ones sum to 132.7 (13); tournament
    // differentials 9.67 and 14.7 leave the index above 14.7 - 3 alone.
    EXPECT_FLOAT_EQ(r.handicap_index, 11.7f);
    EXPECT_EQ(r.preslope_handicap, 13);
    EXPECT_FLOAT_EQ(r.cutoff_by_row[1], 14.1f);
    EXPECT_EQ(text_of(w, "Label87"), "11.7");
    EXPECT_EQ(text_of(w, "Label1"), " 13");
    EXPECT_EQ(text_of(w, "Label88"), " 13");
    EXPECT_EQ(text_of(w, "Label91"), " 10");
    EXPECT_EQ(w->slope_label(1)->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(text_of(w, "Text35"), "7/25/2026");
    EXPECT_EQ(read_bytes(fixture_), handicap_file_bytes(r));
    EXPECT_FALSE(read_bytes(fixture_).contains(QByteArray::number(before.date_by_row[20])));
}

TEST_F(Entry, RefusalsChangeNothing) {
    HandicapWindow* w = open_fresh();
    enter(w, "3/5/2026", "45", "71.3", "125");
    click(w, "SSCommand5");
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].title, "Invalid Score");
    EXPECT_EQ(script_.boxes[0].text, "Your score of  45 is outside the scope of this program. Please verify!");
    EXPECT_EQ(script_.beeps, 1);
    EXPECT_EQ(text_of(w, "Text2"), "");
    EXPECT_TRUE(child<QWidget>(w, "Text2")->hasFocus());
    type(w, "Text2", "85");
    type(w, "Text4", "155");
    click(w, "SSCommand5");
    EXPECT_EQ(script_.boxes.back().text, "The Slope Rating of  155 is invalid. Please verify!");
    EXPECT_EQ(text_of(w, "Text4"), "");
    EXPECT_EQ(handicap_record().count_differentials, 0);
    EXPECT_EQ(read_bytes(fresh_), handicap_file_bytes(new_handicap_record("Ada", 125)));

    // Both ratings empty: No changes nothing; Yes takes 72 and 113.
    child<QLineEdit>(w, "Text3")->clear();
    script_.boxes.clear();
    script_.answer(Answer::no);
    click(w, "SSCommand5");
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].title, "Course or slope rating missing!");
    EXPECT_EQ(script_.boxes[0].text,
              "You have not specified a course and/or slope rating.\r\n\r\n"
              "This information can be obtained from the scorecard or Golf Professional.\r\n\r\n"
              "Defaults will be used for Incorrect or missing ratings. This could make your handicap\r\n"
              "statistics inaccurate.\r\n\r\nDo you wish to Continue?");
    EXPECT_EQ(script_.boxes[0].style, platform::style::yes_no | platform::style::question);
    EXPECT_EQ(handicap_record().count_differentials, 0);
    script_.answer(Answer::yes);
    click(w, "SSCommand5");
    EXPECT_EQ(handicap_record().count_differentials, 1);
    EXPECT_FLOAT_EQ(handicap_record().preslope_differential_by_row[1], 13);
    EXPECT_FLOAT_EQ(handicap_record().slope_differential_by_row[1], 13);
    EXPECT_EQ(text_of(w, "Text3"), "");
}

// A number beyond what the entry holds is refused by the number typed, not
// by the end of the range it is held at.
TEST_F(Entry, ARefusedNumberIsNamedAsTyped) {
    using namespace testing_support;
    HandicapWindow* w = open_fresh();
    const struct {
        const char* box;
        const char* before;
        const char* after;
    } cases[] = {
        {"Text2", "Your score of  ", " is outside the scope of this program. Please verify!"},
        {"Text3", "The Course Rating of  ", " is invalid. Please verify!"},
        {"Text4", "The Slope Rating of  ", " is invalid. Please verify!"},
    };
    for (const auto& c : cases) {
        for (const QString& typed : {QStringLiteral("1e39"), QStringLiteral("-1e39"), three_hundred_digits()}) {
            SCOPED_TRACE(std::string(c.box) + " " + typed.left(10).toStdString());
            enter(w, "3/5/2026", "85", "71.3", "125");
            script_.boxes.clear();
            paste_into(child<QLineEdit>(w, c.box), typed);
            click(w, "SSCommand5");
            ASSERT_EQ(script_.boxes.size(), 1u);
            expect_echo_of(echoed_part(script_.boxes[0].text, c.before, c.after), typed);
            expect_box_on_screen(script_.boxes[0]);
            EXPECT_EQ(text_of(w, c.box), "");
        }
    }
    EXPECT_EQ(handicap_record().count_differentials, 0);
}

TEST_F(Entry, AnEntryIsNeverSavedTwice) {
    HandicapWindow* w = open_fresh();
    enter(w, "3/5/2026", "85", "71.3", "125");
    click(w, "SSCommand5");
    click(w, "SSCommand4");  // "Next Differential"
    EXPECT_EQ(text_of(w, "Text1"), "3/5/2026");
    for (const char* box : {"Text2", "Text3", "Text4", "Text5"}) EXPECT_EQ(text_of(w, box), "") << box;
    EXPECT_TRUE(child<QRadioButton>(w, "Option1")->isChecked());
    EXPECT_TRUE(child<QWidget>(w, "Text5")->isHidden());
    EXPECT_TRUE(enabled(w, "SSCommand5"));
    EXPECT_FALSE(enabled(w, "SSCommand4"));
    script_.boxes.clear();
    click(w, "SSCommand5");
    ASSERT_EQ(script_.boxes.size(), 2u);  // the ratings question, then the score
    EXPECT_EQ(script_.boxes[1].text, "Your score of  0 is outside the scope of this program. Please verify!");

    // Reopened: nothing of the last entry is held.
    click(w, "SSCommand6");
    ASSERT_TRUE(open(OpenedFrom::menu, fresh_));
    w = active(shown_window<HandicapWindow>());
    EXPECT_FALSE(enabled(w, "SSCommand5"));
    child<QPushButton>(w, "SSCommand6")->setFocus();
    course::session().round_date = 0;
    click(w, "SSCommand4");
    EXPECT_EQ(text_of(w, "Text1"), "12-21-2026");  // no round date: today, with hyphens
    script_.boxes.clear();
    click(w, "SSCommand5");
    ASSERT_EQ(script_.boxes.size(), 2u);
    EXPECT_EQ(script_.boxes[1].title, "Invalid Score");
    EXPECT_EQ(handicap_record().count_differentials, 1);
}

TEST_F(Entry, TheDateBox) {
    HandicapWindow* w = open_fresh();
    EXPECT_EQ(text_of(w, "Text1"), "12/21/2026");  // round date 0: today, and it stays 0
    EXPECT_EQ(course::session().round_date, 0);
    type(w, "Text1", "3/5/2026 10:30");
    for (int i = 0; i < 3; ++i) click(w, "Command4");
    EXPECT_EQ(text_of(w, "Text1"), "3/8/2026");
    EXPECT_EQ(course::session().round_date, platform::day_number(QDate(2026, 3, 8)));
    click(w, "Command5");
    EXPECT_EQ(course::session().round_date, platform::day_number(QDate(2026, 3, 7)));

    // Not a date: told without a beep, and the save is not carried out.
    type(w, "Text1", "3/35/2026");
    type(w, "Text2", "85");
    ASSERT_FALSE(script_.boxes.empty());
    EXPECT_EQ(script_.boxes.back().text, "3/35/2026 is not a valid date.");
    EXPECT_EQ(script_.boxes.back().title, "");
    EXPECT_EQ(script_.boxes.back().style, platform::style::information);
    EXPECT_EQ(script_.beeps, 0);
    click(w, "SSCommand5");
    EXPECT_EQ(handicap_record().count_differentials, 0);
    EXPECT_EQ(course::session().round_date, platform::day_number(QDate(2026, 3, 7)));

    // A day that the file would take for an empty row is no date for a round.
    for (const char* early : {"12/30/1899", "1/1/1899"}) {
        const size_t boxes = script_.boxes.size();
        type(w, "Text1", early);
        type(w, "Text2", "85");
        ASSERT_EQ(script_.boxes.size(), boxes + 1) << early;
        EXPECT_EQ(script_.boxes.back().text, QString::fromLatin1(early) + " is not a valid date.");
        click(w, "SSCommand5");
        EXPECT_EQ(handicap_record().count_differentials, 0) << early;
    }
    type(w, "Text1", "12/31/1899");  // the first day there is
    click(w, "Command5");
    EXPECT_EQ(course::session().round_date, 1);
}

// Where the day comes first the Date box reads and writes that order, and
// the date offered when none is chosen reads back as today.
TEST_F(Entry, ADayFirstLocaleReadsAndWritesItsOwnOrder) {
    struct Case {
        const char* locale;
        const char* today;     // shown at opening and by "Next Differential", round date 0
        const char* typed;     // 3 April 2026
        const char* next_day;  // after "+"
        const char* day_zero;  // refused
    } cases[] = {
        {"en_GB", "21/12/2026", "03/04/26", "04/04/2026", "30/12/1899"},
        {"de_DE", "21.12.2026", "3.4.2026", "04.04.2026", "30.12.1899"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const testing_support::LocaleFor locale(c.locale);
        script_.boxes.clear();
        HandicapWindow* w = open_fresh();
        EXPECT_EQ(text_of(w, "Text1"), c.today);
        type(w, "Text2", "85");
        EXPECT_EQ(course::session().round_date, 46377);

        type(w, "Text1", c.typed);
        click(w, "Command4");  // "+"
        EXPECT_EQ(text_of(w, "Text1"), c.next_day);
        EXPECT_EQ(course::session().round_date, 46116);

        type(w, "Text1", c.day_zero);
        type(w, "Text2", "85");
        ASSERT_EQ(script_.boxes.size(), 1u);
        EXPECT_EQ(script_.boxes[0].text, QString::fromLatin1(c.day_zero) + " is not a valid date.");
        EXPECT_EQ(course::session().round_date, 46116);

        type(w, "Text1", c.next_day);
        child<QPushButton>(w, "SSCommand6")->setFocus();
        course::session().round_date = 0;
        click(w, "SSCommand4");  // "Next Differential"
        EXPECT_EQ(text_of(w, "Text1"), c.today);
        type(w, "Text2", "85");
        EXPECT_EQ(course::session().round_date, 46377);
    }
}

TEST_F(Entry, AFileThatCannotBeWrittenIsToldAndNothingChanges) {
    HandicapWindow* w = open_fresh();
    course::session().handicap_file_path = dir_.filePath("gone/fresh.hcp");
    enter(w, "3/5/2026", "85", "71.3", "125");
    click(w, "SSCommand5");
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].title, "File Error");
    EXPECT_TRUE(script_.boxes[0].text.contains("fresh.hcp"));
    EXPECT_EQ(handicap_record(), new_handicap_record("Ada", 125));
    EXPECT_EQ(text_of(w, "Text6"), "");
    EXPECT_TRUE(enabled(w, "SSCommand5"));
}

// A second copy of the program: its own record and session, put in place
// of this copy's while it acts.
struct Copy {
    HandicapRecord record;
    course::SessionState session;
    std::unique_ptr<HandicapWindow> window;
    void act(const std::function<void()>& step) {
        swap();
        step();
        swap();
    }
    void swap() {
        std::swap(handicap_record(), record);
        std::swap(course::session(), session);
    }
};

// Two copies show one file; each saves a differential. The second save
// finds the file changed and asks: read again, the file holds both; left,
// it holds the first copy's differential, byte for byte, and the second
// copy's entry waits to be saved.
TEST_F(Entry, TwoCopiesOnOneFileLoseNoDifferential) {
    for (const Answer answer : {Answer::yes, Answer::no}) {
        SCOPED_TRACE(answer == Answer::yes ? "read again" : "left");
        script_.boxes.clear();
        fresh_ = dir_.filePath("fresh.hcp");
        ASSERT_TRUE(write_handicap_file(fresh_, new_handicap_record("Ada", 125)));
        Copy a, b;
        for (Copy* c : {&a, &b}) {
            c->act([&] {
                ASSERT_TRUE(open_handicap_file_at(nullptr, fresh_));
                c->window = std::make_unique<HandicapWindow>();
                c->window->show();
                EXPECT_TRUE(QTest::qWaitForWindowExposed(c->window.get()));
            });
        }
        a.act([&] {
            enter(active(a.window.get()), "3/5/2026", "85", "71.3", "125");
            click(a.window.get(), "SSCommand5");
        });
        EXPECT_TRUE(script_.boxes.empty());
        const QByteArray first = read_bytes(fresh_);
        ASSERT_EQ(parse_handicap_file(first)->count_differentials, 1);

        script_.answer(answer);
        b.act([&] {
            HandicapWindow* w = active(b.window.get());
            enter(w, "3/6/2026", "92", "70.3", "120");
            click(w, "SSCommand5");
            ASSERT_EQ(script_.boxes.size(), 1u);
            EXPECT_EQ(script_.boxes[0].title, "File Changed");
            EXPECT_EQ(script_.boxes[0].text, "The handicap file\r\n" + fresh_ +
                                                 "\r\nhas changed since it was opened.\r\n\r\n"
                                                 "Read it again and add this differential to what it holds now?\r\n"
                                                 "No leaves the file as it is.");
            EXPECT_EQ(script_.boxes[0].style, platform::style::yes_no | platform::style::exclamation);
            const HandicapRecord& r = handicap_record();
            if (answer == Answer::yes) {
                EXPECT_EQ(r.count_differentials, 2);
                EXPECT_EQ(r.adjusted_score_by_row[1], 92);
                EXPECT_EQ(r.adjusted_score_by_row[2], 85);
                EXPECT_EQ(read_bytes(fresh_), handicap_file_bytes(r));
                EXPECT_EQ(text_of(w, "Text16"), " 92");
                EXPECT_EQ(text_of(w, "Text17"), " 85");
                EXPECT_FALSE(enabled(w, "SSCommand5"));
                // What was written is what the file now holds: the next save asks nothing.
                type(w, "Text2", "93");
                click(w, "SSCommand5");
                EXPECT_EQ(script_.boxes.size(), 1u);
                EXPECT_EQ(parse_handicap_file(read_bytes(fresh_))->count_differentials, 3);
            } else {
                EXPECT_EQ(read_bytes(fresh_), first);
                EXPECT_EQ(r, new_handicap_record("Ada", 125));
                EXPECT_EQ(text_of(w, "Text6"), "");
                EXPECT_EQ(text_of(w, "Text2"), "92");
                EXPECT_EQ(text_of(w, "Text3"), "70.3");
                EXPECT_EQ(text_of(w, "Text4"), "120");
                EXPECT_TRUE(enabled(w, "SSCommand5"));
            }
            b.window.reset();
        });
        a.act([&] { a.window.reset(); });
    }
}

// What the file holds in place of the one the window shows: a file that no
// longer reads is told and left as it is, a file that is gone is written.
TEST_F(Entry, ASaveOverAFileThatChangedOrWent) {
    const struct {
        const char* what;
        std::optional<QByteArray> on_disk;  // none: the file is gone
        std::vector<const char*> titles;    // the boxes shown
    } cases[] = {
        {"damaged", QByteArray("\"Ada\"\r\n125\r\n3\r\n"), {"File Changed", "File Error"}},
        {"gone", std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        script_.boxes.clear();
        HandicapWindow* w = open_fresh();
        if (c.on_disk) write_bytes(fresh_, *c.on_disk);
        else QFile::remove(fresh_);
        enter(w, "3/5/2026", "85", "71.3", "125");
        click(w, "SSCommand5");
        ASSERT_EQ(script_.boxes.size(), c.titles.size());
        for (size_t i = 0; i < c.titles.size(); ++i) EXPECT_EQ(script_.boxes[i].title, c.titles[i]);
        if (c.on_disk) {
            EXPECT_EQ(script_.boxes.back().text,
                      "The handicap file\r\n" + fresh_ +
                          "\r\nhas changed since it was opened and could not be read again. It is incomplete or is "
                          "not a handicap file.\r\n\r\nNothing was written.");
            EXPECT_EQ(read_bytes(fresh_), *c.on_disk);
            EXPECT_EQ(handicap_record(), new_handicap_record("Ada", 125));
            EXPECT_EQ(text_of(w, "Text2"), "85");
            EXPECT_TRUE(enabled(w, "SSCommand5"));
        } else {
            EXPECT_EQ(handicap_record().count_differentials, 1);
            EXPECT_EQ(read_bytes(fresh_), handicap_file_bytes(handicap_record()));
        }
    }
}

// A new file is known as the dialog wrote it: saved to, it asks nothing;
// written over by another copy, it asks.
TEST_F(NewFile, ANewFileIsKnownAsItWasWritten) {
    const QString path = dir_.filePath("cy.hcp");
    script_.answer_file(path);
    create("Cy", "121");
    HandicapWindow* w = shown_window<HandicapWindow>();
    ASSERT_NE(w, nullptr);
    active(w);
    const auto save = [&](const QString& score) {
        enter(w, "3/5/2026", score, "71.3", "125");
        click(w, "SSCommand5");
    };
    script_.boxes.clear();
    save("85");
    EXPECT_TRUE(script_.boxes.empty());
    EXPECT_EQ(read_bytes(path), handicap_file_bytes(handicap_record()));

    const QByteArray other = handicap_file_bytes(new_handicap_record("Cy", 118));
    write_bytes(path, other);
    script_.answer(Answer::no);
    save("86");
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].title, "File Changed");
    EXPECT_EQ(read_bytes(path), other);
}

}  // namespace
