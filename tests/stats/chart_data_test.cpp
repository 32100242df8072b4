#include "stats/chart_data.h"

#include "sample_course.h"

#include <gtest/gtest.h>

using stats::Distribution;

TEST(ChartsData, ParItemsFollowTheParsOfTheCourse) {
    course::CourseRecord c = test_course::with_rounds();
    EXPECT_TRUE(stats::par_occurs(c, 3));
    EXPECT_TRUE(stats::par_occurs(c, 4));
    EXPECT_TRUE(stats::par_occurs(c, 5));
    EXPECT_FALSE(stats::par_occurs(c, 6));
    c.par_by_hole[18] = 6;
    EXPECT_TRUE(stats::par_occurs(c, 6));
}

TEST(ChartsData, HoleAveragesInHoleOrderLabelledWithTheirNumbers) {
    const course::CourseRecord c = test_course::with_rounds();
    const stats::BarChartData threes = stats::hole_average_bars(c, 3);
    EXPECT_EQ(threes.graph_title, "Averages Par Three's");
    EXPECT_EQ(threes.bottom_title, "Hole #");
    EXPECT_EQ(threes.labels, (std::vector<QString>{" 3", " 7", " 11", " 16"}));
    // Strokes 5 x par + hole mod 4 over five rounds.
    ASSERT_EQ(threes.values.size(), 4u);
    EXPECT_FLOAT_EQ(threes.values[0], 18.0f / 5);
    EXPECT_FLOAT_EQ(threes.values[1], 18.0f / 5);
    EXPECT_FLOAT_EQ(threes.values[2], 18.0f / 5);
    EXPECT_FLOAT_EQ(threes.values[3], 15.0f / 5);

    const stats::BarChartData all = stats::hole_average_bars(c, 0);
    EXPECT_EQ(all.graph_title, "Averages All Holes");
    ASSERT_EQ(all.values.size(), 18u);
    EXPECT_EQ(all.labels.front(), " 1");
    EXPECT_EQ(all.labels.back(), " 18");
    EXPECT_FLOAT_EQ(all.values[3], 25.0f / 5);  // hole 4, par 5

    const struct {
        int par;
        const char* title;
        size_t holes;
    } pars[] = {{4, "Averages Par Four's", 10}, {5, "Averages Par Five's", 4}, {6, "Averages Par Six's", 0}};
    for (const auto& p : pars) {
        const stats::BarChartData d = stats::hole_average_bars(c, p.par);
        EXPECT_EQ(d.graph_title, p.title);
        EXPECT_EQ(d.values.size(), p.holes) << p.par;
        EXPECT_EQ(d.labels.size(), p.holes) << p.par;
    }
}

TEST(ChartsData, DistributionPies) {
    const course::CourseRecord c = test_course::with_rounds();
    const struct {
        Distribution which;
        const char* title;
        std::vector<double> values;
        std::vector<QString> legends;
    } rows[] = {
        // One round of 100 or more, one in the 90s, two in the 80s, one in the 70s, none under 70.
        {Distribution::by_score, "Distribution of Scores", {1, 1, 2, 1, 0},
         {"Rounds over 100", "Rounds in 90's", "Rounds in 80's", "Rounds in 70's", "Rounds in 60's"}},
        // The double eagle has no slice.
        {Distribution::hole_scores, "Distribution by Hole Scores", {40, 30, 6, 1, 12},
         {"Pars", "Bogeys", "Birdies", "Eagles-", "Others"}},
        {Distribution::around_the_green, "Distribution Around the Green", {20, 55, 12, 3},
         {"One Putts", "Two Putts", "Three+ Putts", "Chip In's"}},
    };
    for (const auto& r : rows) {
        const stats::PieChartData d = stats::distribution_pie(c, r.which);
        EXPECT_EQ(d.graph_title, r.title);
        EXPECT_EQ(d.values, r.values) << r.title;
        EXPECT_EQ(d.legends, r.legends) << r.title;
    }
}
