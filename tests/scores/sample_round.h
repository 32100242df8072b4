#pragma once

#include "../support/round_of_77.h"

#include "course/course_file.h"

#include "../support/test_files.h"

namespace sample {

// The round of 77 on the course of new_course_expected.crs, with the
// counters its save leaves.
inline scores::RoundEntry round_of_77() {
    scores::RoundEntry r = round_of_77_as_entered();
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
    r.round_par_sums = {11, 4, 44, 10, 22, 4};
    return r;
}

inline course::CourseRecord pine_valley() { return *course::read_course_file(testing_support::data_file("new_course_expected.crs")); }

}  // namespace sample
