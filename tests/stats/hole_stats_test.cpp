#include "stats/hole_stats.h"

#include "hole_fixture.h"

#include <gtest/gtest.h>

using namespace stats;

namespace {

std::vector<int> ranked_holes(const HoleRanking& w) {
    std::vector<int> out;
    for (int k = 1; k <= 18; ++k) out.push_back(w[k].hole);
    return out;
}

TEST(HoleRanking, BestFirstWithTiesInHoleOrderWithinAndAcrossTheNines) {
    const HoleRanking w = rank_holes_best_to_worst(fixture::four_rounds()).value();
    // Level holes: 5, 8, 12, 18 at par; 2, 10, 11 a quarter over; 1, 3, 4, 15 half over; 9, 14, 16.
    EXPECT_EQ(ranked_holes(w), (std::vector<int>{7, 5, 8, 12, 18, 2, 10, 11, 1, 3, 4, 15, 9, 14, 16, 6, 17, 13}));
    EXPECT_EQ(w[1].over_par, -0.25f);  // the one hole better than par comes first
    EXPECT_EQ(w[18].over_par, 1.5f);
    EXPECT_EQ(w[1].handicap, 13);      // each row keeps its hole's handicap
    EXPECT_EQ(w[3].handicap, 0);       // hole 8
    EXPECT_EQ(w[18].handicap, 2);
}

TEST(HoleRanking, HolesLevelOnAverageStayLevelWhereSinglePrecisionSplitsThem) {
    // Three rounds: 14 strokes on a par 5 and 8 on a par 3 are both a third
    // under par, though 14/3 - 5 and 8/3 - 3 differ in single precision.
    course::CourseRecord c;
    c.rounds_played = 3;
    for (int h = 1; h <= 18; ++h) c.par_by_hole[h] = 4, c.total_strokes_by_hole[h] = 12;
    c.par_by_hole[4] = 3, c.total_strokes_by_hole[4] = 8;
    c.par_by_hole[15] = 5, c.total_strokes_by_hole[15] = 14;
    ASSERT_NE(over_par(c, 4).value(), over_par(c, 15).value());
    const HoleRanking w = rank_holes_best_to_worst(c).value();
    EXPECT_EQ(ranked_holes(w), (std::vector<int>{4, 15, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18}));
    EXPECT_EQ(ranking_cells(w, 1).over_par, "-0.33");
    EXPECT_EQ(ranking_cells(w, 2).over_par, "-0.33");
}

TEST(HoleRanking, RowCellsLeaveAnUnenteredHandicapEmpty) {
    const HoleRanking w = rank_holes_best_to_worst(fixture::four_rounds()).value();
    struct Case {
        int position;
        const char* hole;
        const char* handicap;
        const char* over_par;
    } cases[] = {
        {1, " 7", " 13", "-0.25"},
        {3, " 8", "", "0.00"},
        {6, " 2", " 11", "0.25"},
        {18, " 13", " 2", "1.50"},
    };
    for (const auto& c : cases) {
        const RankingCells cells = ranking_cells(w, c.position);
        EXPECT_EQ(cells.hole, c.hole) << c.position;
        EXPECT_EQ(cells.handicap, c.handicap) << c.position;
        EXPECT_EQ(cells.over_par, c.over_par) << c.position;
    }
}

TEST(HoleTable, CellsOfAHole) {
    const course::CourseRecord c = fixture::four_rounds();
    struct Case {
        int hole;
        HoleRow row;
        const char* text;
    } cases[] = {
        {1, HoleRow::par, " 4"},         {1, HoleRow::double_eagles, " 0"}, {1, HoleRow::birdies, " 1"},
        {1, HoleRow::pars, " 1"},        {1, HoleRow::bogeys, " 1"},        {1, HoleRow::others, " 1"},
        {1, HoleRow::average, "4.50"},   {7, HoleRow::others, " 0"},        {7, HoleRow::average, "3.75"},
        {13, HoleRow::others, " 2"},     {13, HoleRow::average, "6.50"},    {18, HoleRow::eagles, " 1"},
        {12, HoleRow::others, " 4"},     {12, HoleRow::average, "4.00"},
    };
    for (const auto& k : cases) EXPECT_EQ(hole_table_cell(c, k.row, k.hole), k.text) << k.hole << " " << int(k.row);

    course::CourseRecord short_hole;
    short_hole.rounds_played = 4;
    short_hole.total_strokes_by_hole[1] = 2;
    EXPECT_EQ(hole_table_cell(short_hole, HoleRow::average, 1), ".50");  // no digit before the point
}

TEST(HolePercentages, SharesOfTheRoundsPlayed) {
    course::CourseRecord c;
    c.rounds_played = 400;
    c.total_pars_by_hole[3] = 350;  // 350 x 100 is past a 16-bit count
    c.total_bogeys_by_hole[3] = 50;
    c.total_pars_by_hole[5] = 400;  // par every round
    // Seven rounds: each share rounds, the six still make about 100.
    course::CourseRecord seven;
    seven.rounds_played = 7;
    seven.total_eagles_by_hole[9] = 1, seven.total_birdies_by_hole[9] = 1;
    seven.total_pars_by_hole[9] = 2, seven.total_bogeys_by_hole[9] = 2;

    const HolePercentages three = hole_percentages(c, 3);
    EXPECT_EQ(three.caption, "Percentages-Hole #3");
    EXPECT_EQ(three.values, (std::array<QString, 6>{"0.0%", "0.0%", "0.0%", "87.5%", "12.5%", "0.0%"}));
    EXPECT_EQ(hole_percentages(c, 5).values, (std::array<QString, 6>{"0.0%", "0.0%", "0.0%", "100.0%", "0.0%", "0.0%"}));
    EXPECT_EQ(hole_percentages(c, 18).caption, "Percentages-Hole #18");

    const HolePercentages nine = hole_percentages(seven, 9);
    EXPECT_EQ(nine.values, (std::array<QString, 6>{"0.0%", "14.3%", "14.3%", "28.6%", "28.6%", "14.3%"}));
    double sum = 0;
    for (const QString& v : nine.values) sum += v.chopped(1).toDouble();
    EXPECT_NEAR(sum, 100.0, 0.3);
}

}  // namespace
