#include "stats/last20_data.h"

#include "sample_course.h"

#include <gtest/gtest.h>

using stats::Last20Series;

TEST(Last20Data, EachSeriesOldestFirstWithItsBaseAndTitle) {
    const course::CourseRecord c = test_course::with_rounds();
    const struct {
        Last20Series which;
        double base;
        const char* title;
        std::vector<double> values;
    } rows[] = {
        {Last20Series::scores, 50, "Last 18 Hole Scores\\Round", {101, 88, 85, 90, 79}},
        {Last20Series::front_nine_scores, 20, "Last Front 9 Scores\\Round", {50, 44, 42, 45, 39}},
        {Last20Series::back_nine_scores, 20, "Last Back 9 Scores\\Round", {51, 44, 43, 45, 40}},
        {Last20Series::putts, 20, "Last 18 Hole Putts\\Round", {31, 32, 33, 34, 35}},
        {Last20Series::front_nine_putts, 10, "Front 9 Putts\\Round", {16, 17, 18, 19, 20}},
        // Starts below a nine's putts, as the front nine's does.
        {Last20Series::back_nine_putts, 10, "Last Back 9 Putts\\Round", {15, 15, 15, 15, 15}},
    };
    for (const auto& r : rows) {
        const stats::Last20Graph g = stats::last20_series(c, r.which);
        EXPECT_EQ(g.bottom_title, r.title);
        EXPECT_EQ(g.base, r.base) << r.title;
        EXPECT_EQ(g.values, r.values) << r.title;
        EXPECT_TRUE(g.values2.empty());
    }
    const stats::Last20Graph first = stats::last20_default_graph(c);
    EXPECT_EQ(first.bottom_title, "Last Recorded 18 Hole Scores");
    EXPECT_EQ(first.base, 50);
    EXPECT_EQ(first.values, rows[0].values);
}

TEST(Last20Data, FairwaysAndGreensKeepARoundWithoutFairwaysAsZero) {
    const stats::Last20Graph g = stats::last20_fairways_and_greens(test_course::with_rounds());
    EXPECT_EQ(g.values, (std::vector<double>{6, 7, 0, 9, 10}));
    EXPECT_EQ(g.values2, (std::vector<double>{2, 4, 6, 8, 10}));
    EXPECT_EQ(g.base, 0);
    EXPECT_EQ(g.bottom_title, "Fairways and Greens in Reg.\\Round");
}

TEST(Last20Data, StoredCountsOutsideTheListsAreHeldWithin) {
    course::CourseRecord c = test_course::with_rounds();
    const struct {
        int count;
        size_t points;
    } cases[] = {{25, 20}, {20, 20}, {-3, 0}, {0, 0}};
    for (const auto& k : cases) {
        c.last20_count = static_cast<course::int16>(k.count);
        c.last20_card_count = static_cast<course::int16>(k.count);
        EXPECT_EQ(stats::last20_series(c, Last20Series::putts).values.size(), k.points) << k.count;
        EXPECT_EQ(stats::last20_fairways_and_greens(c).values2.size(), k.points) << k.count;
        const stats::Last20Grid grid = stats::last20_grid(c);
        EXPECT_EQ(grid[20][0].isEmpty(), k.points < 20) << k.count;
        EXPECT_TRUE(grid[21][0].isEmpty());
    }
}

TEST(Last20Data, GridHeadingsCardsAndSums) {
    const course::CourseRecord c = test_course::with_rounds();
    const stats::Last20Grid g = stats::last20_grid(c);
    const std::array<QString, stats::kGridCols> head = {
        "",    " 1",  " 2",  " 3",  " 4",  " 5",  " 6",  " 7",  " 8",  " 9",  "Out",   " 10",  " 11",
        " 12", " 13", " 14", " 15", " 16", " 17", " 18", " In", "Total", "Putts", "GIR", "Fway"};
    EXPECT_EQ(g[0], head);

    for (int i = 1; i <= 5; ++i) {
        const auto& row = g[static_cast<size_t>(i)];
        EXPECT_EQ(row[0], QStringLiteral(" %1").arg(i));
        int out = 0, in = 0;
        for (int h = 1; h <= 9; ++h) {
            EXPECT_EQ(row[static_cast<size_t>(h)].toInt(), c.last20_card_score_by_hole[h][static_cast<size_t>(i)]);
            EXPECT_EQ(row[static_cast<size_t>(h + 10)].toInt(), c.last20_card_score_by_hole[h + 9][static_cast<size_t>(i)]);
            out += c.last20_card_score_by_hole[h][static_cast<size_t>(i)];
            in += c.last20_card_score_by_hole[h + 9][static_cast<size_t>(i)];
        }
        EXPECT_EQ(row[10], QStringLiteral(" %1").arg(out));
        EXPECT_EQ(row[20], QStringLiteral(" %1").arg(in));
        EXPECT_EQ(row[21], QStringLiteral(" %1").arg(out + in));
        EXPECT_EQ(row[22], QStringLiteral(" %1").arg(30 + i));
        EXPECT_EQ(row[23], QStringLiteral(" %1").arg(2 * i));
    }
    EXPECT_EQ(g[3][24], " 0");
    for (const QString& cell : g[6]) EXPECT_TRUE(cell.isEmpty());

    // Cards are shown only when the first holds a score on hole 1.
    course::CourseRecord older = c;
    older.last20_card_score_by_hole[1][1] = 0;
    const stats::Last20Grid empty = stats::last20_grid(older);
    EXPECT_EQ(empty[0], head);
    for (int r = 1; r < stats::kGridRows; ++r)
        for (const QString& cell : empty[static_cast<size_t>(r)]) EXPECT_TRUE(cell.isEmpty());
}
