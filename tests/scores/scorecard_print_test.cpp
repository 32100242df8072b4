#include "scores/scorecard_print.h"
#include "scores/scorecard_info_dialog.h"

#include "course/course_file.h"
#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/printer.h"

#include "../support/box_checks.h"
#include "../support/test_support.h"
#include "sample_round.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace scores;
using platform::RecordingPrinter;
using sample::pine_valley;
using sample::round_of_77;

namespace {

QStringList page_of(const RecordingPrinter& rec) {
    QStringList out;
    for (const auto& line : rec.lines()) out << RecordingPrinter::layout(line);
    return out;
}

QString at(int column, const QString& text) { return QString(column - 1, u' ') + text; }

// A line as the page lays it out: each text from its column.
QString cols(std::initializer_list<std::pair<int, QString>> items) {
    QString out;
    for (const auto& [column, text] : items) out = out.leftJustified(column - 1, u' ') + text;
    return out;
}

TEST(PrintedScorecard, TheWholePageLineByLine) {
    RecordingPrinter rec;
    ScorecardInfo info;
    print_scorecard(pine_valley(), round_of_77(), platform::day_number(QDate(2026, 12, 20)), info);
    const QStringList page = page_of(rec);
    const QString one = "One Putt Greens:               ", two = "Two Putt Greens:               ";
    const QStringList expected = {
        "", "", "",
        cols({{10, "Scorecard for Jack Hale"}}),
        cols({{10, "Course: Pine Valley, East"}}),
        cols({{10, "Tee: White"}}),
        "",
        cols({{10, "12/20/2026"}}),
        "",
        cols({{10, "FRONT 9"}}),
        cols({{10, "Hole:"}, {17, " 1"}, {21, " 2"}, {25, " 3"}, {29, " 4"}, {33, " 5"}, {37, " 6"}, {41, " 7"},
              {45, " 8"}, {49, " 9"}, {53, "Out"}}),
        cols({{10, "Par:"}, {17, " 4"}, {21, " 4"}, {25, " 3"}, {29, " 5"}, {33, " 4"}, {37, " 4"}, {41, " 3"},
              {45, " 4"}, {49, " 5"}}),
        cols({{10, "Score:"}, {17, " 5"}, {21, " 4"}, {25, " 3"}, {29, " 6"}, {33, " 4"}, {37, " 5"}, {41, " 3"},
              {45, " 4"}, {49, " 5"}, {53, " 39"}}),
        cols({{10, "Putts:"}, {17, " 2"}, {21, " 2"}, {25, " 1"}, {29, " 2"}, {33, " 2"}, {37, " 3"}, {41, " 2"},
              {45, " 2"}, {49, " 2"}, {53, " 18"}}),
        "",
        cols({{10, "BACK 9"}}),
        cols({{10, "Hole:"}, {17, "10"}, {21, "11"}, {25, "12"}, {29, "13"}, {33, "14"}, {37, "15"}, {41, "16"},
              {45, "17"}, {49, "18"}, {53, " In"}, {58, "Total"}}),
        cols({{10, "Par:"}, {17, " 4"}, {21, " 3"}, {25, " 4"}, {29, " 5"}, {33, " 4"}, {37, " 4"}, {41, " 3"},
              {45, " 4"}, {49, " 5"}}),
        cols({{10, "Score:"}, {17, " 4"}, {21, " 3"}, {25, " 5"}, {29, " 5"}, {33, " 4"}, {37, " 4"}, {41, " 2"},
              {45, " 5"}, {49, " 6"}, {53, " 38"}, {58, " 77"}}),
        cols({{10, "Putts:"}, {17, " 2"}, {21, " 1"}, {25, " 2"}, {29, " 2"}, {33, " 2"}, {37, " 2"}, {41, " 0"},
              {45, " 2"}, {49, " 3"}, {53, " 16"}, {58, " 34"}}),
        "", "",
        cols({{10, one}, {45, " 2"}}),
        cols({{10, two}, {45, "13"}}),
        cols({{10, "Three or more Putt Greens:     "}, {45, " 2"}}),
        cols({{10, "Greens in Regulation:          "}, {45, "11"}, {50, "   61.1%"}}),
        cols({{10, "Avg. Putts (Greens in Reg.): "}, {45, "2.18"}}),
        "",
        cols({{10, "Average on Par 3's:          "}, {45, "2.75"}}),
        cols({{10, "Average on Par 4's:          "}, {45, "4.40"}}),
        cols({{10, "Average on Par 5's:          "}, {45, "5.50"}}),
        cols({{10, "Chip In's:                     "}, {45, " 1"}}),
        cols({{10, "Sand Saves:                    "}, {45, " 1"}}),
        "",
        cols({{10, "Total Double Eagles:           "}, {45, " 0"}, {50, "   00.0%"}}),
        cols({{10, "Total Eagles:                  "}, {45, " 0"}, {50, "   00.0%"}}),
        cols({{10, "Total Birdies:                 "}, {45, " 1"}, {50, "   05.6%"}}),
        cols({{10, "Total Pars:                    "}, {45, "11"}, {50, "   61.1%"}}),
        cols({{10, "Total Bogeys:                  "}, {45, " 6"}, {50, "   33.3%"}}),
        cols({{10, "Total Others:                  "}, {45, " 0"}, {50, "   00.0%"}}),
        "",
        cols({{10, "Fairways in Regulation:        "}, {45, " 9"}, {50, "   64.3%"}}),
        cols({{10, "Penalty Strokes:               "}, {45, " 1"}}),
        "",
        cols({{10, "Stableford Pts based on Par:   "}, {45, "31"}}),
        cols({{10, "Stableford Pts based on Hdcp:  "}, {45, "38"}}),
    };
    ASSERT_EQ(page.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) EXPECT_EQ(page[i], expected[i]) << "line " << i + 1;

    // Fonts: the first three lines in the printer's own, then 12 points, bold to the date.
    const auto lines = rec.lines();
    EXPECT_EQ(lines[0].font_size, platform::default_print_font_size);
    EXPECT_FALSE(lines[0].bold);
    for (int i = 3; i < 8; ++i) {
        EXPECT_EQ(lines[i].font_size, 12) << i;
        EXPECT_TRUE(lines[i].bold) << i;
    }
    EXPECT_FALSE(lines[8].bold);
    EXPECT_EQ(lines.back().font_size, 12);
    EXPECT_EQ(rec.count(RecordingPrinter::Entry::document_end), 1);
}

TEST(PrintedScorecard, DivisorsOfZeroAndTheOptionalBlocks) {
    course::CourseRecord threes = pine_valley();
    for (int h = 1; h <= 18; ++h) threes.par_by_hole[h] = 3;
    threes.fairway_holes = 0;
    RoundEntry round = round_of_77();
    round.round_greens_in_regulation = 0;
    round.round_pars = 18;
    RecordingPrinter rec;
    ScorecardInfo info;
    info.playing_partner_2 = "Ann";
    info.weather = "Windy";
    info.tournament_name = "Club Medal";
    info.tournament_result = "3rd";
    info.partners_entered = info.weather_entered = info.tournament_entered = true;
    print_scorecard(threes, round, 1, info);
    const QStringList page = page_of(rec);
    EXPECT_EQ(page[25], cols({{10, "Greens in Regulation:          "}, {45, " 0"}, {50, "   00.0%"}}));
    EXPECT_EQ(page[26], cols({{10, "Avg. Putts (Greens in Reg.): "}, {45, "0.00"}}));
    EXPECT_EQ(page[29], cols({{10, "Average on Par 4's:          "}, {45, "0.00"}}));
    EXPECT_EQ(page[30], cols({{10, "Average on Par 5's:          "}, {45, "0.00"}}));
    EXPECT_EQ(page[37], cols({{10, "Total Pars:                    "}, {45, "18"}, {50, "  100.0%"}}));
    EXPECT_EQ(page[41], cols({{10, "Fairways in Regulation:        "}, {45, "0"}}));
    const QStringList tail = page.mid(46);
    EXPECT_EQ(tail, QStringList({"", at(10, "Playing Partners:"), at(10, "  Ann  "), "", at(10, "Weather:  Windy"), "",
                                 at(10, "Tournament Name:  Club Medal"), at(10, "Result:           3rd")}));
    EXPECT_FALSE(info.partners_entered || info.weather_entered || info.tournament_entered);
}

// A stroke box changed after the save: the printed strokes and par
// averages follow it, the counts of the save print as saved.
TEST(PrintedScorecard, AStrokeChangedAfterTheSave) {
    RoundEntry round = round_of_77();
    round.round_score_by_hole[3] = 5;  // a par 3 played in 3
    round.round_front_nine_score = 41;
    RecordingPrinter rec;
    ScorecardInfo info;
    print_scorecard(pine_valley(), round, 1, info);
    const QStringList page = page_of(rec);
    EXPECT_EQ(page[12].mid(24, 2), " 5");
    EXPECT_EQ(page[12].mid(52), " 41");
    EXPECT_EQ(page[28], cols({{10, "Average on Par 3's:          "}, {45, "3.25"}}));
    EXPECT_EQ(page[29], cols({{10, "Average on Par 4's:          "}, {45, "4.40"}}));
    EXPECT_EQ(page[37], cols({{10, "Total Pars:                    "}, {45, "11"}, {50, "   61.1%"}}));
}

TEST(PrintedScorecard, OptionalInformationWindow) {
    ScorecardInfo info;
    info.weather = "left from before";
    info.tournament_entered = true;
    ScorecardInfoDialog window(info);
    EXPECT_EQ(window.windowTitle(), "Optional Scorecard Information");
    EXPECT_EQ(info.weather, "");  // every print starts empty
    window.findChild<QLineEdit*>("Text2")->setText("Ann");
    window.findChild<QLineEdit*>("Text6")->setText("3rd");
    window.findChild<QPushButton*>("SSCommand1")->click();
    EXPECT_EQ(info.playing_partner_2, "Ann");
    EXPECT_TRUE(info.partners_entered);
    EXPECT_FALSE(info.weather_entered);
    EXPECT_TRUE(info.tournament_entered);
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST(PrintedScorecard, InformationBoxesTheFocusLeftShowTheirStart) {
    ScorecardInfo info;
    ScorecardInfoDialog window(info);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const std::pair<const char*, const char*> typed[] = {
        {"Text1", "Bartholomew Featherstonehaugh-Worthington and his caddie Fluff"},
        {"Text4", "Wind from the north west at thirty miles an hour, gusting forty, with heavy showers all afternoon"},
        {"Text5", "The Autumn Championship of the Royal and Ancient Golf Club of St Andrews"},
    };
    for (const auto& [name, text] : typed) {
        auto* box = window.findChild<QLineEdit*>(name);
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(box, QString::fromLatin1(text));
    }
    window.findChild<QLineEdit*>("Text6")->setFocus(Qt::TabFocusReason);
    for (const auto& [name, text] : typed) testing_support::expect_shows_start(window.findChild<QLineEdit*>(name));
}

TEST(PrintedScorecard, AFailedJobIsToldAndTheFlagsEndAtZero) {
    RecordingPrinter rec;
    rec.fail_to_open = true;
    platform::ScriptedResponder script;
    ScorecardInfo info;
    info.weather = "Rain";
    info.weather_entered = true;
    print_scorecard(pine_valley(), round_of_77(), 1, info);
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(script.boxes[0].title, "Print Error");
    EXPECT_FALSE(info.weather_entered);
}

// Once through a real PDF, read back as text.
TEST(PrintedScorecard, AsAPdfPage) {
    platform::ScriptedResponder script;
    ScorecardInfo info;
    const auto pdf = testing_support::print_through_pdf(
        [&] { print_scorecard(pine_valley(), round_of_77(), platform::day_number(QDate(2026, 12, 20)), info); });
    ASSERT_EQ(pdf.file_names.size(), 1);
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_TRUE(script.boxes[0].text.contains(pdf.file_names[0]));
    const QString& text = pdf.texts[0];
    for (const char* expected : {"Scorecard for Jack Hale", "Course: Pine Valley, East", "FRONT 9", "BACK 9",
                                 "Stableford Pts based on Hdcp:", "61.1%"})
        EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
}

}  // namespace
