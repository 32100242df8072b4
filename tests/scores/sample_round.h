#pragma once

#include "scores/round_entry.h"

#include "course/course_file.h"

#include "../support/test_support.h"

namespace sample {

// A round of 77 (39 and 38) on the course of new_course_expected.crs, with
// the counters its save leaves.
inline scores::RoundEntry round_of_77() {
    scores::RoundEntry r;
    const int scores[19] = {0, 5, 4, 3, 6, 4, 5, 3, 4, 5, 4, 3, 5, 5, 4, 4, 2, 5, 6};
    const int putts[19] = {0, 2, 2, 1, 2, 2, 3, 2, 2, 2, 2, 1, 2, 2, 2, 2, 0, 2, 3};
    for (int h = 1; h <= 18; ++h) {
        r.round_score_by_hole[h] = static_cast<scores::int16>(scores[h]);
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
    r.round_chip_ins = 1;
    r.round_one_putt_greens = 2;
    r.round_two_putt_greens = 13;
    r.round_three_putt_greens = 2;
    r.round_greens_in_regulation = 11;
    r.round_putts_on_greens_in_regulation = 24;
    r.round_pars = 11;
    r.round_bogeys = 6;
    r.round_birdies = 1;
    r.round_stableford_by_par = 31;
    r.round_stableford_points = 38;
    return r;
}

inline course::CourseRecord pine_valley() { return *course::read_course_file(testing_support::data_file("new_course_expected.crs")); }

}  // namespace sample
