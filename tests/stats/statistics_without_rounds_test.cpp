#include "stats/all_course_stats.h"
#include "stats/general_stats.h"
#include "stats/hole_stats.h"

#include "stats_fixtures.h"

#include <functional>
#include <gtest/gtest.h>

using namespace stats;
using namespace stats::figures;

namespace {

// Eight rounds' totals with the count of rounds put back to 0, so that only
// the count can leave a figure without value.
course::CourseRecord totals_without_rounds() {
    course::CourseRecord c = fixture::eight_rounds();
    for (int h = 1; h <= 18; ++h) c.total_strokes_by_hole[h] = 40, c.total_pars_by_hole[h] = 4;
    c.rounds_played = 0;
    return c;
}

TEST(StatisticsWithoutRounds, EveryFigureOverTheRoundsHasNoValue) {
    using HasValue = std::function<bool(const course::CourseRecord&)>;
    const struct Case {
        const char* figure;
        HasValue has_value;
    } cases[] = {
        {"share_of_holes", [](const auto& c) { return share_of_holes(c, c.total_pars).has_value(); }},
        {"per_round", [](const auto& c) { return per_round(c, c.total_strokes).has_value(); }},
        {"putts_per_round", [](const auto& c) { return putts_per_round(c).has_value(); }},
        {"putts_per_hole", [](const auto& c) { return putts_per_hole(c).has_value(); }},
        {"fairway_percentage", [](const auto& c) { return fairway_percentage(c).has_value(); }},
        {"class_average", [](const auto& c) { return class_average(c, 5).has_value(); }},
        {"holes_per", [](const auto& c) { return holes_per(c, c.total_bogeys).has_value(); }},
        {"hole average", [](const auto& c) { return average(c, 1).has_value(); }},
        {"hole over_par", [](const auto& c) { return over_par(c, 18).has_value(); }},
        {"ranking", [](const auto& c) { return rank_holes_best_to_worst(c).has_value(); }},
    };
    course::CourseRecord played = totals_without_rounds();
    played.rounds_played = 8;
    for (const auto& k : cases) {
        EXPECT_TRUE(k.has_value(played)) << k.figure;
        EXPECT_FALSE(k.has_value(totals_without_rounds())) << k.figure;
    }
}

// A screen or printout built without rounds (the gates keep the golfer from
// it) leaves those cells empty instead of showing a quotient by zero.
TEST(StatisticsWithoutRounds, ScreensLeaveTheFiguresOverTheRoundsEmpty) {
    const course::CourseRecord c = totals_without_rounds();
    const StatsScreen first = general_statistics_1(c);
    EXPECT_EQ(first[5].third, "");   // bogeys' share of the holes
    EXPECT_EQ(first[13].value, "");  // stroke average
    EXPECT_EQ(first[14].third, "");  // fairways
    EXPECT_EQ(around_the_green(c)[5].value, "");
    EXPECT_EQ(averages_misc(c)[9].value, "");  // a length class with holes
    EXPECT_EQ(hole_table_cell(c, HoleRow::average, 1), "");
    EXPECT_EQ(hole_percentages(c, 1).values, (std::array<QString, 6>{}));

    scores::AllCourseRecord all;
    all.total_strokes = 720, all.total_bogeys = 61, all.total_putts = 296;
    const Screen general = all_course_screen(all, AllCourseScreen::general_1);
    EXPECT_EQ(general[5].third, "");
    EXPECT_EQ(general[13].value, "");
    EXPECT_EQ(general[15].value, "");  // holes per bogey
    EXPECT_EQ(all_course_screen(all, AllCourseScreen::around_the_green)[5].value, "");
}

}  // namespace
