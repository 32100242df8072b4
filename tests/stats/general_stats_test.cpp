#include "stats/general_stats.h"

#include "stats_fixtures.h"

#include <gtest/gtest.h>

using namespace stats;

namespace {

struct Expected {
    int row;
    const char* caption;
    const char* value;
    const char* third;
};

// Every row of the screen: those listed as given, the others entirely empty.
void expect_screen(const StatsScreen& screen, std::initializer_list<Expected> rows) {
    std::array<bool, kStatsRows + 1> listed{};
    for (const Expected& e : rows) {
        listed[e.row] = true;
        EXPECT_EQ(screen[e.row], (StatsRow{e.caption, e.value, e.third})) << "row " << e.row << ": "
            << screen[e.row].caption.toStdString() << " | " << screen[e.row].value.toStdString() << " | "
            << screen[e.row].third.toStdString();
    }
    for (int r = 1; r <= kStatsRows; ++r) {
        if (listed[r]) continue;
        EXPECT_EQ(screen[r], StatsRow{}) << "row " << r << " should be empty";
    }
}

TEST(GeneralStatisticsScreens, GeneralStatistics1) {
    // Shares of the 144 holes: 61 -> 42.36, 50 -> 34.72, 8 -> 5.56, 25 -> 17.36;
    // fairways 70 of 8 x 14 -> 62.5; Stableford 248 / 8.
    expect_screen(general_statistics_1(fixture::eight_rounds()),
                  {{1, "Number of Rounds Played", " 8", ""},
                   {2, "Best Score for 18 Holes", " 84", ""},
                   {3, "Best Front 9 Score", " 41", ""},
                   {4, "Best Back 9 Score", " 40", ""},
                   {5, "Total Bogeys", " 61", "42.4%"},
                   {6, "Total Pars", " 50", "34.7%"},
                   {7, "Total Birdies", " 8", "05.6%"},
                   {8, "Total Eagles", " 0", "00.0%"},
                   {9, "Total Double Eagles", " 0", "00.0%"},
                   {10, "Total Others", " 25", "17.4%"},
                   {11, "Stroke Average Front 9", "45.25", ""},
                   {12, "Stroke Average Back 9", "44.75", ""},
                   {13, "Stroke Average 18 Holes", "90.00", ""},
                   {14, "Fairways in Regulation", "70", "62.5%"},
                   {15, "Avg. Stableford Pts\\Round", "31.00", ""},
                   {16, "High and Low Stableford Pts\\Round", " 36", " 27"}});
}

TEST(GeneralStatisticsScreens, GeneralStatistics2) {
    // Times broke as shares of the 8 rounds; 10 penalties / 8 rounds.
    expect_screen(general_statistics_2(fixture::eight_rounds()),
                  {{1, "Times Broke 40 on Front 9", "0", "0.0%"},
                   {2, "Times Broke 40 on Back 9", "1", "12.5%"},
                   {3, "Times Broke 100", "8", "100.0%"},
                   {4, "Times Broke 90", "4", "50.0%"},
                   {5, "Times Broke 80", "0", "0.0%"},
                   {6, "Times Broke 70", "0", "0.0%"},
                   {8, "Total # of Penalty Shots", "10", ""},
                   {9, "Avg. Penalties per round", "1.25", ""},
                   {11, "Highest Score (18 Holes)", "97", ""},
                   {12, "Most Sub-Par holes (1 game)", "2", ""},
                   {13, "Most Pars (1 game)", "10", ""},
                   {14, "Most Above Par holes (1 game)", "9", ""}});
}

TEST(GeneralStatisticsScreens, AroundTheGreen) {
    // 296 putts / 8 rounds / 18 holes = 2.0556; 76 putts on 40 greens hit;
    // 6 saves of 16 attempts.
    expect_screen(around_the_green(fixture::eight_rounds()),
                  {{1, "Putting Average Front 9", "18.75", ""},
                   {2, "Putting Average Back 9", "18.25", ""},
                   {3, "Putting Average 18 Holes", "37.00", ""},
                   {4, "Putting Avg. (Greens in Reg)", "1.900", ""},
                   {5, "Avg. # of Putts per Hole", "2.056", ""},
                   {6, "Low # of Putts Front 9", "15", ""},
                   {7, "Low # of Putts Back 9", "14", ""},
                   {8, "Low # of Putts 18 Holes", "31", ""},
                   {9, "# of 1 putt greens", "20", "13.9%"},
                   {10, "# of 2 putt greens", "98", "68.1%"},
                   {11, "# of 3 or more putt greens", "24", "16.7%"},
                   {12, "Chip In's", "2", "1.4%"},
                   {13, "# of shots from Bunkers", "30", ""},
                   {14, "Sand Saves", "6", "37.5%"},
                   {15, "Greens in Regulation", "40", "27.8%"}});
}

TEST(GeneralStatisticsScreens, AveragesInYardsAndMetres) {
    // Class averages: strokes / (holes of the class x 8 rounds).
    const char* values[9] = {"3.00", "3.31", "3.50", "5.21", "5.45", "6.06", "", "5.46", "5.50"};
    const char* yards[9] = {"Short Par 3's (up to 120 yds)",  "Med Par 3's (121 to 185 yds)",
                            "Long Par 3's (186 to 250 yds)",  "Short Par 4's (251 to 350 yds)",
                            "Med Par 4's (351 to 410 yds)",   "Long Par 4's (411 to 470 yds)",
                            "Short Par 5's (471 to 520 yds)", "Med Par 5's (521 to 570 yds)",
                            "Long Par 5's (571 and up)"};
    const char* metres[9] = {"Short Par 3's (up to 110 mtr)",  "Med Par 3's (111 to 169 mtr)",
                             "Long Par 3's (170 to 228 mtr)",  "Short Par 4's (229 to 320 mtr)",
                             "Med Par 4's (321 to 375 mtr)",   "Long Par 4's (376 to 430 mtr)",
                             "Short Par 5's (431 to 475 mtr)", "Med Par 5's (476 to 521 mtr)",
                             "Long Par 5's (522 and up)"};
    // Only 1 means metres; 0 and 88 mean yards, and so does any other mark
    // a hand-edited file holds.
    for (int unit : {0, 88, 1, 2, -1}) {
        SCOPED_TRACE(unit);
        course::CourseRecord c = fixture::eight_rounds();
        c.course_options[1] = static_cast<course::int16>(unit);
        const char* const* captions = unit == 1 ? metres : yards;
        const StatsScreen s = averages_misc(c);
        expect_screen(s, {{1, "Stroke Average Par 3's", "3.28", ""},
                          {2, "Stroke Average Par 4's", "5.50", ""},
                          {3, "Stroke Average Par 5's", "5.47", ""},
                          {5, captions[0], values[0], ""},
                          {6, captions[1], values[1], ""},
                          {7, captions[2], values[2], ""},
                          {8, captions[3], values[3], ""},
                          {9, captions[4], values[4], ""},
                          {10, captions[5], values[5], ""},
                          {11, captions[6], values[6], ""},
                          {12, captions[7], values[7], ""},
                          {13, captions[8], values[8], ""},
                          {14, "# holes played per Bogey", "2.36", ""},
                          {15, "# holes played per Par", "2.88", ""},
                          {16, "# holes played per birdie", "18.00", ""}});
    }
}

// The par-3 course of 100 rounds: every guard and zero text, and the share
// patterns at 5.5 and 0.5.
TEST(GeneralStatisticsScreens, GuardsAndZeroTexts) {
    const course::CourseRecord c = fixture::par3_course();
    const StatsScreen s1 = general_statistics_1(c);
    EXPECT_EQ(s1[5], (StatsRow{"Total Bogeys", " 99", "05.5%"}));
    EXPECT_EQ(s1[7], (StatsRow{"Total Birdies", " 0", "00.0%"}));
    EXPECT_EQ(s1[10], (StatsRow{"Total Others", " 801", "44.5%"}));
    EXPECT_EQ(s1[14], (StatsRow{"Fairways in Regulation", "0", ""}));  // no fairway on a par-3 course
    EXPECT_EQ(s1[15], (StatsRow{"Avg. Stableford Pts\\Round", " 0", ""}));
    EXPECT_EQ(s1[16], (StatsRow{"High and Low Stableford Pts\\Round", " 12", "-2"}));

    const StatsScreen s2 = general_statistics_2(c);
    EXPECT_EQ(s2[8], (StatsRow{"Total # of Penalty Shots", "0", ""}));
    EXPECT_EQ(s2[9], (StatsRow{"Avg. Penalties per round", "0.00", ""}));

    const StatsScreen s3 = around_the_green(c);
    EXPECT_EQ(s3[2].value, "17.20");
    EXPECT_EQ(s3[4], (StatsRow{"Putting Avg. (Greens in Reg)", " 0", ""}));
    EXPECT_EQ(s3[5].value, "1.900");
    for (int r : {6, 7, 8}) EXPECT_EQ(s3[r].value, "") << r;  // no lowest putt count yet
    EXPECT_EQ(s3[9], (StatsRow{"# of 1 putt greens", "99", "5.5%"}));
    EXPECT_EQ(s3[10], (StatsRow{"# of 2 putt greens", "9", ".5%"}));
    EXPECT_EQ(s3[11], (StatsRow{"# of 3 or more putt greens", "0", ".0%"}));
    EXPECT_EQ(s3[12], (StatsRow{"Chip In's", "0", "0.0%"}));
    EXPECT_EQ(s3[14], (StatsRow{"Sand Saves", "0", " 0"}));
    EXPECT_EQ(s3[15], (StatsRow{"Greens in Regulation", "0", "00.0%"}));

    expect_screen(averages_misc(c), {{1, "Stroke Average Par 3's", "3.39", ""},
                                     {2, "Stroke Average Par 4's", "N/A", ""},
                                     {3, "Stroke Average Par 5's", "N/A", ""},
                                     {5, "Short Par 3's (up to 120 yds)", "3.10", ""},
                                     {6, "Med Par 3's (121 to 185 yds)", "3.75", ""},
                                     {7, "Long Par 3's (186 to 250 yds)", "", ""},
                                     {8, "Short Par 4's (251 to 350 yds)", "", ""},
                                     {9, "Med Par 4's (351 to 410 yds)", "", ""},
                                     {10, "Long Par 4's (411 to 470 yds)", "", ""},
                                     {11, "Short Par 5's (471 to 520 yds)", "", ""},
                                     {12, "Med Par 5's (521 to 570 yds)", "", ""},
                                     {13, "Long Par 5's (571 and up)", "", ""},
                                     {14, "# holes played per Bogey", "18.18", ""},
                                     {15, "# holes played per Par", "2.00", ""},
                                     {16, "# holes played per birdie", "0.00", ""}});
}

TEST(GeneralStatisticsScreens, CaptionAndDateLines) {
    const course::CourseRecord c = fixture::eight_rounds();
    EXPECT_EQ(general_stats_caption(c), "Golf Statistics for Ann Reid from the Blue tees");
    const double today = platform::day_number(fixture::kToday);
    const DateLines played = general_stats_date_lines(c, today);
    EXPECT_EQ(played.from, " From: Mar 14, 2026");
    EXPECT_EQ(played.to, "    To: Nov 02, 2026");
    // A course set up today shows today alone.
    const DateLines set_up_today = general_stats_date_lines(fixture::par3_course(), today);
    EXPECT_EQ(set_up_today.from, " From: Dec 21, 2026");
    EXPECT_EQ(set_up_today.to, "");
}

}  // namespace
