#pragma once

#include "course/course_record.h"
#include "platform/dates.h"

#include <QDate>

namespace fixture {

// Four rounds, so every average is a multiple of a quarter and exact in
// single precision. Strokes over par per hole:
//   1 +0.5   2 +0.25  3 +0.5   4 +0.5   5 0      6 +1     7 -0.25  8 0     9 +0.75
//  10 +0.25 11 +0.25 12 0     13 +1.5  14 +0.75 15 +0.5  16 +0.75 17 +1.25 18 0
// Hole 8 has no handicap entered.
inline course::CourseRecord four_rounds() {
    course::CourseRecord c;
    c.player_name = "Jack Hale";
    c.course_name = "Pine Valley, East";
    c.tee_name = "White";
    c.first_round_date = platform::day_number(QDate(2026, 3, 1));
    c.last_round_date = platform::day_number(QDate(2026, 11, 15));
    c.rounds_played = 4;
    const int par[19] = {0, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 3, 4, 5, 4, 4, 3, 4, 5};
    const int strokes[19] = {0, 18, 17, 14, 22, 16, 20, 15, 12, 23, 17, 13, 16, 26, 19, 18, 15, 21, 20};
    const int hdcp[19] = {0, 7, 11, 15, 3, 9, 1, 13, 0, 5, 8, 16, 12, 2, 6, 14, 18, 4, 10};
    for (int h = 1; h <= 18; ++h) {
        c.par_by_hole[h] = static_cast<course::int16>(par[h]);
        c.total_strokes_by_hole[h] = static_cast<course::int16>(strokes[h]);
        c.handicap_by_hole[h] = static_cast<course::int16>(hdcp[h]);
    }
    // Results that add up to the strokes on a few holes; the rest count as others.
    c.total_birdies_by_hole[1] = 1, c.total_pars_by_hole[1] = 1, c.total_bogeys_by_hole[1] = 1;  // and one other
    c.total_birdies_by_hole[7] = 1, c.total_pars_by_hole[7] = 3;
    c.total_bogeys_by_hole[13] = 2;                                                              // and two others
    c.total_eagles_by_hole[18] = 1, c.total_pars_by_hole[18] = 1, c.total_bogeys_by_hole[18] = 2;
    return c;
}

}  // namespace fixture
