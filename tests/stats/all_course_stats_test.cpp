#include "stats/all_course_stats.h"

#include "platform/printer.h"

#include "../support/report_text.h"
#include "../support/test_files.h"

#include <gtest/gtest.h>

using namespace stats;
using platform::RecordingPrinter;
using report_text::cols;
using report_text::page_of;

namespace {

// Ten rounds, four of them under 90; total_putts is one more than the two
// nines' putts, as in a hand-edited file.
AllCourseRecord ten_rounds() {
    const auto r = scores::read_all_course_file(testing_support::data_file("all_course_day_number.hty"));
    EXPECT_TRUE(r);
    return r.value_or(AllCourseRecord{});
}

using Rows = std::vector<ScreenRow>;
Rows rows_of(const Screen& s) { return Rows(s.begin() + 1, s.end()); }

TEST(AllCourseScreens, GeneralStatistics1) {
    EXPECT_EQ(rows_of(all_course_screen(ten_rounds(), AllCourseScreen::general_1)),
              (Rows{{"Number of Rounds Played", " 10", ""},
                    {"Best Score for 18 Holes", " 84", ""},
                    {"Best Front 9 Score", " 39", ""},
                    {"Best Back 9 Score", " 41", ""},
                    {"Total Bogeys", " 70", "38.9%"},
                    {"Total Pars", " 60", "33.3%"},
                    {"Total Birdies", " 9", "05.0%"},
                    {"Total Eagles", " 0", "00.0%"},
                    {"Total Double Eagles", " 0", "00.0%"},
                    {"Total Others", " 41", "22.8%"},
                    {"Stroke Average Front 9", "44.50", ""},
                    {"Stroke Average Back 9", "45.50", ""},
                    {"Stroke Average 18 Holes", "90.00", ""},
                    {"Fairways in Regulation", "70", "50.0%"},
                    {"# of holes played per bogey", "2.57", ""},
                    {"# of holes played per par", "3.00", ""},
                    {"# of holes played per birdie", "20.00", ""}}));
}

TEST(AllCourseScreens, GeneralStatistics2) {
    EXPECT_EQ(rows_of(all_course_screen(ten_rounds(), AllCourseScreen::general_2)),
              (Rows{{"Times Broke 40 on Front 9", "1", "10.0%"},
                    {"Times Broke 40 on Back 9", "0", "0.0%"},
                    {"Times Broke 100", "10", "100.0%"},
                    {"Times Broke 90", "4", "40.0%"},
                    {"Times Broke 80", "0", "0.0%"},
                    {"Times Broke 70", "0", "0.0%"},
                    {"Total # of Penalty Shots", "12", ""},
                    {"Avg. Penalties per round", "1.20", ""},
                    {"Highest Score (18 Holes)", "97", ""},
                    {"Most Sub-Par holes (1 game)", "2", ""},
                    {"Most Pars (1 game)", "9", ""},
                    {"Most Above Par holes (1 game)", "14", ""},
                    {},
                    {"Stroke Average Par 3's", "3.40", ""},
                    {"Stroke Average Par 4's", "4.50", ""},
                    {"Stroke Average Par 5's", "5.50", ""},
                    {}}));
}

TEST(AllCourseScreens, AroundTheGreenTakesTheStoredPuttTotal) {
    Rows expected{{"Putting Average Front 9", "17.00", ""},
                  {"Putting Average Back 9", "17.50", ""},
                  {"Putting Average 18 Holes", "34.60", ""},
                  {"Putting Avg. (Greens in Reg)", "1.800", ""},
                  {"Avg. # of Putts per Hole", "1.922", ""},
                  {},
                  {"# of 1 putt greens", "30", "16.7%"},
                  {"# of 2 putt greens", "120", "66.7%"},
                  {"# of 3 or more putt greens", "25", "13.9%"},
                  {"Chip In's", "5", "2.8%"},
                  {"# of shots from Bunkers", "15", ""},
                  {"Sand Saves", "3", "37.5%"},
                  {"Greens in Regulation", "50", "27.8%"}};
    expected.resize(17);
    EXPECT_EQ(rows_of(all_course_screen(ten_rounds(), AllCourseScreen::around_the_green)), expected);
}

TEST(AllCourseScreens, DivisorsOfZeroHaveTheirOwnTexts) {
    AllCourseRecord r = ten_rounds();
    r.total_fairway_holes = 0;  // only par-3 courses added
    r.total_bogeys = r.total_pars = r.total_birdies = 0;
    r.total_penalty_strokes = 0;
    r.count_par4_holes_played = 0;
    r.total_greens_in_regulation = 0;
    r.total_sand_save_attempts = 0;
    const Screen one = all_course_screen(r, AllCourseScreen::general_1);
    EXPECT_EQ(one[14], (ScreenRow{"Fairways in Regulation", "70", "0.00"}));
    for (int row : {15, 16, 17}) EXPECT_EQ(one[row].value, "0.00") << row;
    const Screen two = all_course_screen(r, AllCourseScreen::general_2);
    EXPECT_EQ(two[7].value, "0");
    EXPECT_EQ(two[15].value, "N/A");
    const Screen green = all_course_screen(r, AllCourseScreen::around_the_green);
    EXPECT_EQ(green[4].value, " 0");
    EXPECT_EQ(green[12].third, " 0");
}

QStringList expected_report() {
    auto row = [](const char* label, const char* value, const char* percent = nullptr) {
        return percent ? cols({{10, label}, {45, value}, {60, percent}}) : cols({{10, label}, {45, value}});
    };
    return {
        "", "",
        cols({{10, "COMBINED STATISTICS FOR ALL COURSES"}}),
        cols({{10, "For: Jack Hale"}}),
        "",
        cols({{10, "From February 21, 1997"}}),
        "", "",
        row("Number of Rounds Played:", "10"),
        row("Best Score for 18 Holes:", "84"),
        row("Best Front 9 score:", "39"),
        row("Best Back 9 score:", "41"),
        "",
        row("Total # of Bogeys:", "70", "38.89%"),
        row("Total # of Pars:", "60", "33.33%"),
        row("Total # of Birdies:", "9", "05.00%"),
        row("Total # of Eagles:", "0", "00.00%"),
        row("Total # of Double Eagles:", "0", "00.00%"),
        row("Total # of Others:", "41", "22.78%"),
        "",
        row("Stroke Average Front 9:", "44.50"),
        row("Stroke Average Back 9:", "45.50"),
        row("Stroke Average 18 Holes:", "90.00"),
        "",
        row("Fairways in Regulation:", "70", "50.00%"),
        "",
        row("Times Broke 40 (Front 9):", "1", "10.00%"),
        row("Times Broke 40 (Back 9):", "0", "00.00%"),
        "",
        row("Times Broke 100:", "10", "100.0%"),
        row("Times Broke 90:", "4", "40.0%"),
        row("Times Broke 80:", "0", "00.0%"),
        row("Times Broke 70:", "0", "00.0%"),
        "",
        row("# of Penalty Strokes:", "12"),
        row("Avg. Penalties per Round:", "1.20"),
        "",
        row("Average Score Par 3's:", "3.40"),
        row("Average Score Par 4's:", "4.50"),
        row("Average Score Par 5's:", "5.50"),
        "",
        row("# of holes played per bogey", "2.57"),
        row("# of holes played per par", "3.00"),
        row("# of holes played per birdie", "20.00"),
        row("# of holes played per eagle", "N/A"),
        // page 2
        "", "",
        cols({{10, "COMBINED STATISTICS CONTINUED"}}),
        cols({{10, "For: Jack Hale"}}),
        "", "",
        row("Highest score (18 Holes):", "97"),
        row("Most # Sub-Par holes (1 game):", "2"),
        row("Most Pars (1 game):", "9"),
        row("Most Above Par holes (1 game):", "14"),
        "", "",
        cols({{10, "AROUND THE GREEN STATISTICS"}}),
        "",
        row("Putting Average Front 9: ", "17.00"),
        row("Putting Average Back 9:  ", "17.50"),
        row("Putting Average 18 Holes:", "34.50"),
        row("Putting Avg. (Greens in Reg):", "1.80"),
        row("Avg. # of Putts per Hole:", "1.92"),
        "",
        row("# of One Putt Greens:", "30", "16.67%"),
        row("# of Two Putt Greens:", "120", "66.67%"),
        row("# of Three or More Putt Greens:", "25", "13.89%"),
        row("# of Chip In's:", "5", "02.78%"),
        "",
        row("# of shots taken from bunkers:", "15"),
        row("# of Sand Saves:", "3", "37.50%"),
        row("Greens in Regulation:", "50", "27.78%"),
    };
}

TEST(AllCourseReport, TwoPagesTheSecondContinued) {
    RecordingPrinter rec;
    print_all_course_report(ten_rounds());
    EXPECT_EQ(page_of(rec), expected_report());
    // The page break falls before the continued heading, one document in all.
    ASSERT_EQ(rec.count(RecordingPrinter::Entry::page_break), 1);
    EXPECT_EQ(rec.count(RecordingPrinter::Entry::document_end), 1);
    std::size_t lines_before_break = 0;
    for (const auto& e : rec.entries) {
        if (e.kind == RecordingPrinter::Entry::page_break) break;
        ++lines_before_break;
    }
    EXPECT_EQ(lines_before_break, 45u);
    EXPECT_EQ(page_of(rec)[lines_before_break + 2], cols({{10, "COMBINED STATISTICS CONTINUED"}}));
    const auto lines = rec.lines();
    EXPECT_TRUE(lines[2].bold && lines[3].bold && lines[4].bold);
    EXPECT_FALSE(lines[5].bold);
    EXPECT_EQ(lines[2].font_size, 12);
}

TEST(AllCourseReport, DivisorsOfZeroPrintTheirOwnTexts) {
    AllCourseRecord r = ten_rounds();
    r.total_fairway_holes = 0;
    r.total_eagles = 0;
    r.total_penalty_strokes = 0;
    r.count_par3_holes_played = 0;
    r.total_greens_in_regulation = 0;
    r.total_sand_save_attempts = 0;
    RecordingPrinter rec;
    print_all_course_report(r);
    const QStringList page = page_of(rec);
    auto line_of = [&page](const QString& label) {
        for (const QString& l : page)
            if (l.mid(9).startsWith(label)) return l;
        return QString();
    };
    auto row = [](const char* label, const char* value) { return cols({{10, label}, {45, value}}); };
    EXPECT_EQ(line_of("Fairways in Regulation:"), row("Fairways in Regulation:", "0"));
    EXPECT_EQ(line_of("# of holes played per eagle"), row("# of holes played per eagle", "N/A"));
    EXPECT_EQ(line_of("# of Penalty Strokes:"), row("# of Penalty Strokes:", "0"));
    EXPECT_EQ(line_of("Avg. Penalties per Round:"), row("Avg. Penalties per Round:", "0"));
    EXPECT_EQ(line_of("Average Score Par 3's:"), row("Average Score Par 3's:", "N\\A"));
    EXPECT_EQ(line_of("Putting Avg. (Greens in Reg):"), row("Putting Avg. (Greens in Reg):", "0.00"));
    EXPECT_EQ(line_of("# of Sand Saves:"), row("# of Sand Saves:", "3"));
}

}  // namespace
