#include "course/course_rules.h"

#include <gtest/gtest.h>

using course::HoleResult;

namespace {

TEST(HoleResult, ScoreAgainstPar) {
    struct Case {
        int score, par;
        HoleResult result;
    };
    const Case cases[] = {
        // Every result on a par 4.
        {1, 4, HoleResult::double_eagle},
        {2, 4, HoleResult::eagle},
        {3, 4, HoleResult::birdie},
        {4, 4, HoleResult::par},
        {5, 4, HoleResult::bogey},
        {6, 4, HoleResult::other},
        {99, 4, HoleResult::other},
        // A hole in one by par: eagle, double eagle, then no name at all.
        {1, 3, HoleResult::eagle},
        {1, 5, HoleResult::four_or_more_under},
        {1, 6, HoleResult::four_or_more_under},
        {2, 6, HoleResult::four_or_more_under},
        {3, 6, HoleResult::double_eagle},
        {8, 6, HoleResult::other},
        {7, 6, HoleResult::bogey},
        // Pars outside 3 to 6, as a hand-edited file may hold them.
        {1, 2, HoleResult::birdie},
        {2, 2, HoleResult::par},
        {4, 2, HoleResult::other},
        {4, 7, HoleResult::double_eagle},
        {3, 7, HoleResult::four_or_more_under},
        {1, 0, HoleResult::bogey},
        {0, 0, HoleResult::par},
        {1, -1, HoleResult::other},
        {0, 1, HoleResult::birdie},
        // A score of 0 (an empty box) on a usual par is four under.
        {0, 4, HoleResult::four_or_more_under},
        {0, 3, HoleResult::double_eagle},
        // Extremes of the 16-bit fields do not wrap.
        {-32768, 32767, HoleResult::four_or_more_under},
        {32767, -32768, HoleResult::other},
    };
    for (const Case& c : cases)
        EXPECT_EQ(course::hole_result(c.score, c.par), c.result) << "score " << c.score << " par " << c.par;
}

}  // namespace
