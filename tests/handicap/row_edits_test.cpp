#include "handicap/handicap_window.h"
#include "handicap/handicap_commands.h"
#include "handicap/handicap_record.h"
#include "handicap/handicap_rules.h"
#include "handicap/row_edits.h"

#include "course/session.h"
#include "platform/dates.h"
#include "platform/dialogs.h"
#include "ui/text_box.h"

#include "../support/box_checks.h"
#include "../support/test_support.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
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

double day(int y, int m, int d) { return platform::day_number(QDate(y, m, d)); }

TEST(RowEdits, ADateMustBeARealDayAfterTheStartOfTheCalendar) {
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"11/10/2026", day(2026, 11, 10)},
        {"11/10/2026 10:30", day(2026, 11, 10)},  // the time of day is dropped
        {"12/31/1899", 1},
        {"12/30/1899", std::nullopt},  // day 0 would empty the row
        {"1/1/1800", std::nullopt},
        {"13/45/97", std::nullopt},
        {"", std::nullopt},
        {"85", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(row_date(text), expected) << text;
}

TEST(RowEdits, TheSlopeOfARevisedScore) {
    const std::pair<std::optional<QString>, double> cases[] = {
        {std::nullopt, 113}, {"", 113}, {"0", 113}, {"abc", 113}, {" 126", 126}, {"130.5", 130.5}, {"1e999", 113},
    };
    for (const auto& [answer, slope] : cases) EXPECT_EQ(revision_slope(answer), slope) << answer.value_or("(cancel)").toStdString();
    EXPECT_TRUE(storable_score(32767));
    EXPECT_TRUE(storable_score(-32768.4));
    EXPECT_TRUE(storable_score(32766.5));   // 32766, halves to even
    EXPECT_FALSE(storable_score(32767.5));  // 32768
    EXPECT_FALSE(storable_score(1e300));
}

TEST(RowEdits, ARevisedScoreMovesEveryDifferentialOfItsRow) {
    struct Case {
        const char* what;
        double typed;
        float shown, preslope, tournament;
        double slope;
        int16 score;
        float new_preslope, new_slope, new_tournament;
    };
    const Case cases[] = {
        {"half a stroke up", 85.5, 85, 13.5f, 0, 126, 86, 14.0f, 12.5f, 0},  // 14 x 113 / 126 = 12.5556
        {"half a stroke down", 84.5, 85, 13.7f, 0, 113, 84, 13.2f, 13.2f, 0},
        {"cleared", 0, 85, 13.7f, 0, 113, 0, -71.3f, -71.0f, 0},  // -71.3 cut to "-71."
        {"a tournament round", 89, 91, 19.0f, 14.7f, 125, 89, 17.0f, 15.3f, 12.8f},  // 14.7 - 2 x 113 / 125
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HandicapRecord r;
        r.date_by_row[4] = 46300;
        r.adjusted_score_by_row[4] = static_cast<int16>(c.shown);
        r.preslope_differential_by_row[4] = c.preslope;
        r.slope_differential_by_row[4] = 99;
        r.tournament_differential_by_row[4] = c.tournament;
        r.cutoff_by_row[4] = 3;
        revise_score(r, 4, c.typed, c.shown, c.preslope, c.slope);
        EXPECT_EQ(r.adjusted_score_by_row[4], c.score);
        EXPECT_FLOAT_EQ(r.preslope_differential_by_row[4], c.new_preslope);
        EXPECT_FLOAT_EQ(r.slope_differential_by_row[4], c.new_slope);
        EXPECT_FLOAT_EQ(r.tournament_differential_by_row[4], c.new_tournament);
        EXPECT_EQ(r.date_by_row[4], 46300);
        EXPECT_EQ(r.cutoff_by_row[4], 3);
    }
    // A slope so small that the quotient leaves single precision is still a
    // number the file can carry.
    HandicapRecord r;
    revise_score(r, 1, 200, 85, 13.7f, 1e-300);
    EXPECT_TRUE(std::isfinite(r.slope_differential_by_row[1]));
}

// A small file of `n` rows, one a week back from 28 November 2026.
HandicapRecord rows_record(int n) {
    HandicapRecord r = new_handicap_record("Ada Marsh", 125);
    r.count_differentials = static_cast<int16>(n);
    for (int row = 1; row <= n; ++row) {
        r.date_by_row[row] = 46354 - 7 * (row - 1);
        r.adjusted_score_by_row[row] = static_cast<int16>(80 + row);
        r.preslope_differential_by_row[row] = static_cast<float>(10 + row);
        r.slope_differential_by_row[row] = static_cast<float>(9 + row);
    }
    compute_handicap(r);
    return r;
}

// `r` with its rows in the given order of old row numbers (0 an empty row)
// and `count`, its figures worked again.
HandicapRecord rearranged(const HandicapRecord& r, const std::vector<int>& order, int count) {
    HandicapRecord out = r;
    for (int row = 1; row <= kOverflowRow; ++row) delete_row(out, row);
    for (size_t i = 0; i < order.size(); ++i) {
        const int to = static_cast<int>(i) + 1, from = order[i];
        if (from == 0) continue;
        out.adjusted_score_by_row[to] = r.adjusted_score_by_row[from];
        out.date_by_row[to] = r.date_by_row[from];
        out.preslope_differential_by_row[to] = r.preslope_differential_by_row[from];
        out.slope_differential_by_row[to] = r.slope_differential_by_row[from];
        out.tournament_differential_by_row[to] = r.tournament_differential_by_row[from];
    }
    out.count_differentials = static_cast<int16>(count);
    compute_handicap(out);
    return out;
}

QString text_of(const QWidget* w, const char* name) {
    if (auto* l = w->findChild<QLabel*>(QString::fromLatin1(name))) return l->text();
    if (auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(name))) return e->text();
    ADD_FAILURE() << name;
    return {};
}

class GridEdits : public ::testing::Test {
protected:
    void SetUp() override {
        platform::set_today_for_testing(QDate(2026, 12, 21));
        course::reset_session();
        handicap_record() = HandicapRecord();
        path_ = dir_.filePath("ada.hcp");
    }
    void TearDown() override {
        close_handicap_window();
        platform::set_today_for_testing(QDate());
        course::reset_session();
        handicap_record() = HandicapRecord();
    }
    // Opens `bytes` as the handicap file in the window, active for typing.
    HandicapWindow* open(const QByteArray& bytes) {
        write_bytes(path_, bytes);
        EXPECT_TRUE(open_handicap_file_at(nullptr, path_));
        show_handicap_window(nullptr);
        HandicapWindow* w = shown_window<HandicapWindow>();
        QApplication::setActiveWindow(w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }
    HandicapWindow* open(const HandicapRecord& r) { return open(handicap_file_bytes(r)); }
    // The user types into a box and moves on with Tab.
    static void type_and_leave(HandicapWindow* w, QLineEdit* box, const QString& keys) {
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        if (keys.isEmpty()) QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, keys);
        child<QPushButton>(w, "Command23")->setFocus(Qt::TabFocusReason);
    }
    QByteArray file() const { return read_bytes(path_); }

    QTemporaryDir dir_;
    QString path_;
    platform::ScriptedResponder script_;
};

TEST_F(GridEdits, ARevisedDateResortsRecomputesAndRewrites) {
    const QByteArray fixture = read_bytes(data_file("twenty_rows.hcp"));
    HandicapWindow* w = open(fixture);
    const HandicapRecord before = handicap_record();

    // Left unchanged, the box still recomputes and rewrites the file.
    QFile::remove(path_);
    type_and_leave(w, w->date_box(1), "11/28/2026");
    EXPECT_EQ(file(), handicap_file_bytes(handicap_record()));
    EXPECT_EQ(handicap_record().date_by_row, before.date_by_row);

    // Made older than row 3, row 1 moves below it; the two above move up.
    type_and_leave(w, w->date_box(1), "11/10/2026 10:30");
    HandicapRecord expected = before;
    expected.date_by_row[1] = day(2026, 11, 10);
    expected = rearranged(expected, {2, 3, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 20);
    EXPECT_EQ(handicap_record(), expected);
    EXPECT_EQ(file(), handicap_file_bytes(expected));
    EXPECT_EQ(text_of(w, "Text8"), "11/10/2026");
    EXPECT_EQ(text_of(w, "Text18"), " 88");
    EXPECT_EQ(text_of(w, "Text6"), "11/21/2026");
    EXPECT_TRUE(script_.boxes.empty());
}

TEST_F(GridEdits, ADateThatIsNoRealDayIsRefusedAndKeepsTheFocus) {
    HandicapWindow* w = open(rows_record(5));
    const QByteArray before = file();
    for (const char* typed : {"13/45/97", "12/30/1899", "1/1/1800", ""}) {
        SCOPED_TRACE(typed);
        script_.boxes.clear();
        type_and_leave(w, w->date_box(2), typed);
        ASSERT_EQ(script_.boxes.size(), 1u);
        EXPECT_EQ(script_.boxes[0].text, QString::fromLatin1(typed) + " is not a valid date.");
        EXPECT_EQ(script_.boxes[0].title, "");
        EXPECT_EQ(script_.boxes[0].style, platform::style::information);
        EXPECT_EQ(script_.beeps, 0);
        EXPECT_TRUE(w->date_box(2)->hasFocus());
        EXPECT_EQ(handicap_record(), rows_record(5));
        EXPECT_EQ(file(), before);
        // "Del" waits while the box holds no date: its focus loss refuses again.
        QTest::mouseClick(w->del_button(4), Qt::LeftButton);
        EXPECT_EQ(handicap_record().count_differentials, 5);
    }
    // Corrected, it is taken.
    type_and_leave(w, w->date_box(2), "11/22/2026");
    EXPECT_EQ(handicap_record().date_by_row[1], day(2026, 11, 28));
    EXPECT_EQ(handicap_record().date_by_row[2], day(2026, 11, 22));
}

// The widest texts pasted into a date box: its refusal keeps its own text
// whole on the screen. A score refused names what was typed.
TEST_F(GridEdits, RefusalsRepeatOneLineOfWhatWasTyped) {
    using namespace testing_support;
    HandicapWindow* w = open(rows_record(5));
    for (const QString& typed : {three_hundred_digits(), ten_thousand_characters()}) {
        SCOPED_TRACE(typed.size());
        script_.boxes.clear();
        paste_into(w->date_box(2), typed);
        child<QPushButton>(w, "Command23")->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(script_.boxes.size(), 1u);
        expect_echo_of(echoed_part(script_.boxes[0].text, "", " is not a valid date."), typed);
        expect_box_on_screen(script_.boxes[0]);
        EXPECT_EQ(handicap_record(), rows_record(5));
    }
    type_and_leave(w, w->date_box(2), "11/22/2026");
    EXPECT_EQ(handicap_record().date_by_row[2], day(2026, 11, 22));

    script_.boxes.clear();
    w->score_box(3)->setText(QStringLiteral("1e39"));
    w->ReviseDiff(w->score_box(3), w->preslope_label(3), 3);
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].text, "Your score of  1e39 is outside the scope of this program. Please verify!");
}

TEST_F(GridEdits, BlankRowsTakeNoEdits) {
    HandicapWindow* w = open(rows_record(3));
    const QByteArray before = file();
    type_and_leave(w, w->date_box(4), "11/1/2026");
    type_and_leave(w, w->score_box(4), "85");
    EXPECT_EQ(text_of(w, "Text9"), "");
    EXPECT_EQ(text_of(w, "Text19"), "");
    EXPECT_EQ(handicap_record(), rows_record(3));
    EXPECT_EQ(file(), before);
    EXPECT_TRUE(script_.events.empty());
}

TEST_F(GridEdits, ARevisedScoreAsksTheSlopeAndMovesItsDifferentials) {
    HandicapWindow* w = open(read_bytes(data_file("twenty_rows.hcp")));
    const HandicapRecord before = handicap_record();

    // The score as shown, however typed, is no change.
    for (const char* same : {"85", "85.0", " 85"}) type_and_leave(w, w->score_box(8), same);
    EXPECT_TRUE(script_.events.empty());

    // Row 8: 85 shown, pre-slope 13.7.
    script_.answer_input("126");
    type_and_leave(w, w->score_box(8), "85.5");
    ASSERT_EQ(script_.events.size(), 1u);
    EXPECT_EQ(script_.events[0].kind, platform::ScriptedResponder::Event::input);
    EXPECT_EQ(script_.events[0].title, "Slope required");
    EXPECT_EQ(script_.events[0].text,
              "You have changed the Adjusted Gross Score.\r\n\r\nThis will change the Slope Differential.\r\n"
              "In order for this to be correct the Slope rating\r\nof this course should be entered below.\r\n\r\n"
              "If unknown a default slope of 113 will be used.");
    HandicapRecord expected = before;
    expected.adjusted_score_by_row[8] = 86;
    expected.preslope_differential_by_row[8] = 14.2f;
    expected.slope_differential_by_row[8] = 12.7f;  // 14.2 x 113 / 126 = 12.735
    expected = rearranged(expected, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 20);
    EXPECT_EQ(handicap_record(), expected);
    EXPECT_EQ(file(), handicap_file_bytes(expected));
    EXPECT_EQ(text_of(w, "Text23"), " 86");
    EXPECT_EQ(text_of(w, "Label30"), "14.2");
    EXPECT_EQ(text_of(w, "Label40"), "12.7");

    // Cancel is slope 113, and the tournament differential follows the score.
    script_.answer_input(std::nullopt);
    type_and_leave(w, w->score_box(3), "89");
    EXPECT_EQ(handicap_record().adjusted_score_by_row[3], 89);
    EXPECT_FLOAT_EQ(handicap_record().preslope_differential_by_row[3], 17);
    EXPECT_FLOAT_EQ(handicap_record().slope_differential_by_row[3], 17);
    EXPECT_FLOAT_EQ(handicap_record().tournament_differential_by_row[3], 12.7f);  // 14.7 - 2
    EXPECT_EQ(w->slope_label(3)->palette().color(QPalette::Window), QColor(Qt::white));

    // A cleared box is the score 0: the row keeps its date and shows no score.
    type_and_leave(w, w->score_box(1), "");
    EXPECT_EQ(handicap_record().adjusted_score_by_row[1], 0);
    EXPECT_FLOAT_EQ(handicap_record().preslope_differential_by_row[1], 16.7f - 88);
    EXPECT_EQ(handicap_record().date_by_row[1], 46354);
    EXPECT_EQ(text_of(w, "Text16"), "");
    EXPECT_EQ(file(), handicap_file_bytes(handicap_record()));
}

TEST_F(GridEdits, AScoreThatCannotBeStoredIsRefused) {
    HandicapWindow* w = open(rows_record(5));
    const QByteArray before = file();
    // Typed, a digit that would overflow the field does not go in.
    w->score_box(2)->setFocus(Qt::TabFocusReason);
    w->score_box(2)->selectAll();
    QTest::keyClicks(w->score_box(2), "40000");
    EXPECT_EQ(w->score_box(2)->text(), "4000");
    // Text that arrives otherwise is refused when the box is left.
    for (const char* text : {"40000", "32767.5", "-99999"}) {
        SCOPED_TRACE(text);
        script_.events.clear();
        w->score_box(2)->setText(QString::fromLatin1(text));
        w->ReviseDiff(w->score_box(2), w->preslope_label(2), 2);
        ASSERT_EQ(script_.events.size(), 2u);  // the beep and the box, no prompt
        EXPECT_EQ(script_.events[1].title, "Invalid Score");
        EXPECT_EQ(text_of(w, "Text17"), " 82");
        EXPECT_EQ(handicap_record(), rows_record(5));
        EXPECT_EQ(file(), before);
    }
}

TEST_F(GridEdits, DelAsksThenDeletesTheRowAndLowersTheCountOnce) {
    const HandicapRecord five = rows_record(5);
    HandicapWindow* w = open(five);

    // "No" leaves everything as it was.
    script_.answer(Answer::no);
    QTest::mouseClick(w->del_button(1), Qt::LeftButton);
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].text, "Delete the differential of 11/28/2026 (Adjusted Gross Score 81)?");
    EXPECT_EQ(script_.boxes[0].title, "Delete Differential");
    EXPECT_EQ(script_.boxes[0].style, platform::style::yes_no | platform::style::question);
    EXPECT_EQ(handicap_record(), five);

    struct Step {
        const char* what;
        int row;
        std::vector<int> order;  // old rows of `five` that stay
    };
    const Step steps[] = {{"first", 1, {2, 3, 4, 5}}, {"middle", 2, {2, 4, 5}}, {"last", 3, {2, 4}}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        script_.answer(Answer::yes);
        QTest::mouseClick(w->del_button(s.row), Qt::LeftButton);
        const HandicapRecord expected = rearranged(five, s.order, static_cast<int>(s.order.size()));
        EXPECT_EQ(handicap_record(), expected);
        EXPECT_EQ(file(), handicap_file_bytes(expected));
        const int gone = static_cast<int>(s.order.size()) + 1;  // the row now blank on the grid
        EXPECT_EQ(w->date_box(gone)->text(), "");
        EXPECT_EQ(w->score_box(gone)->text(), "");
        EXPECT_EQ(w->preslope_label(gone)->text(), "");
        EXPECT_EQ(w->slope_label(gone)->text(), "");
    }
    EXPECT_EQ(text_of(w, "Label91"), " 0");

    // A blank row: no question, the count stays, the file is still rewritten.
    script_.boxes.clear();
    QFile::remove(path_);
    QTest::mouseClick(w->del_button(7), Qt::LeftButton);
    EXPECT_TRUE(script_.boxes.empty());
    EXPECT_EQ(handicap_record().count_differentials, 2);
    EXPECT_EQ(file(), handicap_file_bytes(handicap_record()));
}

TEST_F(GridEdits, ADeletionLetsTheOverflowRowBackIn) {
    HandicapWindow* w = open(read_bytes(data_file("twenty_rows.hcp")));
    // As after a save on a full list: the count 21, the oldest row in the slot.
    HandicapRecord& r = handicap_record();
    r.count_differentials = 21;
    r.date_by_row[kOverflowRow] = 46214;
    r.adjusted_score_by_row[kOverflowRow] = 95;
    r.preslope_differential_by_row[kOverflowRow] = 23.7f;
    r.slope_differential_by_row[kOverflowRow] = 21.4f;
    const HandicapRecord before = r;

    script_.answer(Answer::yes);
    QTest::mouseClick(w->del_button(5), Qt::LeftButton);
    const HandicapRecord expected =
        rearranged(before, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, 20);
    EXPECT_EQ(handicap_record(), expected);
    EXPECT_EQ(handicap_record().date_by_row[kOverflowRow], 0);
    EXPECT_EQ(file(), handicap_file_bytes(expected));
    EXPECT_EQ(file().split('\n').at(22), "95,46214,23.7,21.4,0,0,0\r");  // the line of row 20
    EXPECT_EQ(text_of(w, "Text35"), "7/11/2026");
}

TEST_F(GridEdits, AnEditThatCannotBeWrittenIsToldAndChangesNothing) {
    HandicapWindow* w = open(rows_record(5));
    course::session().handicap_file_path = dir_.filePath("gone/ada.hcp");
    const auto told = [&](const char* what) {
        SCOPED_TRACE(what);
        ASSERT_FALSE(script_.boxes.empty());
        EXPECT_EQ(script_.boxes.back().title, "File Error");
        EXPECT_TRUE(script_.boxes.back().text.contains("ada.hcp"));
        EXPECT_EQ(handicap_record(), rows_record(5));
        script_.boxes.clear();
    };
    type_and_leave(w, w->date_box(1), "10/1/2026");
    told("date");
    EXPECT_EQ(text_of(w, "Text6"), "11/28/2026");
    script_.answer_input("113");
    type_and_leave(w, w->score_box(1), "90");
    told("score");
    EXPECT_EQ(text_of(w, "Text16"), " 81");
    // Left again, the score shown is no change.
    script_.events.clear();
    type_and_leave(w, w->score_box(1), " 81");
    EXPECT_TRUE(script_.events.empty());
    script_.answer(Answer::yes);
    QTest::mouseClick(w->del_button(1), Qt::LeftButton);
    told("deletion");
    EXPECT_EQ(text_of(w, "Text6"), "11/28/2026");
    // The deletion that did not happen lowers no later count.
    course::session().handicap_file_path = path_;
    type_and_leave(w, w->date_box(1), "10/1/2026");
    EXPECT_EQ(handicap_record().count_differentials, 5);
}

// The file changed on disk after it was opened: an edit, a revised score
// or a deletion is not made. The file is read again and shown as it now
// stands, and the golfer told; one that no longer reads is told plainly.
// Either way the file stays as the other left it.
TEST_F(GridEdits, AnEditOfAChangedFileIsNotMade) {
    const QByteArray six = handicap_file_bytes(rows_record(6));
    const QByteArray damaged = six.left(six.size() / 2);
    const struct {
        const char* what;
        std::function<void(HandicapWindow*)> edit;
        const char* not_done;
    } edits[] = {
        {"date", [](HandicapWindow* w) { type_and_leave(w, w->date_box(1), "10/1/2026"); },
         "Your change of the date was not made."},
        {"score",
         [this](HandicapWindow* w) {
             script_.answer_input("113");
             type_and_leave(w, w->score_box(1), "90");
         },
         "Your change of the score was not made."},
        {"deletion",
         [this](HandicapWindow* w) {
             script_.answer(Answer::yes);
             QTest::mouseClick(w->del_button(1), Qt::LeftButton);
         },
         "The row was not deleted."},
    };
    for (const auto& e : edits) {
        for (const QByteArray& other : {six, damaged}) {
            SCOPED_TRACE(std::string(e.what) + (other == six ? " over a saved file" : " over a damaged file"));
            HandicapWindow* w = open(rows_record(5));
            write_bytes(path_, other);
            script_.boxes.clear();
            e.edit(w);
            ASSERT_FALSE(script_.boxes.empty());
            const platform::ScriptedResponder::Box& told = script_.boxes.back();
            EXPECT_EQ(file(), other);
            EXPECT_EQ(text_of(w, "Text6"), "11/28/2026");
            EXPECT_EQ(text_of(w, "Text16"), " 81");
            if (other == six) {
                EXPECT_EQ(told.title, "File Changed");
                EXPECT_EQ(told.text, "The handicap file\r\n" + path_ +
                                         "\r\nhas changed since it was opened.\r\n\r\n"
                                         "It has been read again and is shown as it now stands. " +
                                         e.not_done);
                EXPECT_EQ(handicap_record(), rows_record(6));
                EXPECT_EQ(text_of(w, "Text11"), "10/24/2026");  // the other's sixth row
                // The file now known as it stands, the edit can be made again.
                script_.boxes.clear();
                e.edit(w);
                EXPECT_EQ(file(), handicap_file_bytes(handicap_record()));
                EXPECT_NE(handicap_record(), rows_record(6));
                for (const auto& box : script_.boxes) EXPECT_NE(box.title, "File Changed");
            } else {
                EXPECT_EQ(told.title, "File Error");
                EXPECT_TRUE(told.text.contains("could not be read again")) << told.text.toStdString();
                EXPECT_TRUE(told.text.endsWith("Nothing was written."));
                EXPECT_EQ(handicap_record(), rows_record(5));
                EXPECT_EQ(text_of(w, "Text11"), "");
            }
            close_handicap_window();
        }
    }
}

}  // namespace
