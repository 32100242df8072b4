#pragma once

#include "scores/round_entry.h"

// The sample round of the tests and the benchmarks: plain C++ on the round
// record only, so that the benchmarks can use it without the test framework.
namespace sample {

// A round of 77 (39 and 38) with its putts and figures, as the scorecard
// hands it to the save.
inline scores::RoundEntry round_of_77_as_entered() {
    scores::RoundEntry r;
    const int strokes[19] = {0, 5, 4, 3, 6, 4, 5, 3, 4, 5, 4, 3, 5, 5, 4, 4, 2, 5, 6};
    const int putts[19] = {0, 2, 2, 1, 2, 2, 3, 2, 2, 2, 2, 1, 2, 2, 2, 2, 0, 2, 3};
    for (int h = 1; h <= 18; ++h) {
        r.round_score_by_hole[h] = static_cast<scores::int16>(strokes[h]);
        r.round_putts_by_hole[h] = static_cast<scores::int16>(putts[h]);
    }
    r.round_front_nine_score = 39;
    r.round_back_nine_score = 38;
    r.round_front_nine_putts = 18;
    r.round_back_nine_putts = 16;
    r.round_fairways_hit = 9;
    r.round_sand_saves = 1;
    r.round_penalty_strokes = 1;
    r.round_sand_save_attempts = 2;
    r.round_bunker_shots = 3;
    return r;
}

}  // namespace sample
