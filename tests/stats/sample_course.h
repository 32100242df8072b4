#pragma once

#include "course/course_record.h"

namespace test_course {

// A course with four par-3 holes (3, 7, 11, 16), no par 6, and five rounds
// held in both last-20 lists, the third without a fairway hit.
inline course::CourseRecord with_rounds() {
    course::CourseRecord c;
    const int pars[19] = {0, 4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4};
    for (int h = 1; h <= 18; ++h) {
        c.par_by_hole[h] = static_cast<course::int16>(pars[h]);
        c.total_strokes_by_hole[h] = static_cast<course::int16>(5 * pars[h] + h % 4);
    }
    c.rounds_played = 5;
    c.count_under_100 = 4;
    c.count_under_90 = 3;
    c.count_under_80 = 1;
    c.count_under_70 = 0;
    c.total_pars = 40;
    c.total_bogeys = 30;
    c.total_birdies = 6;
    c.total_eagles = 1;
    c.total_double_eagles = 1;
    c.total_others = 12;
    c.total_one_putt_greens = 20;
    c.total_two_putt_greens = 55;
    c.total_three_putt_greens = 12;
    c.total_chip_ins = 3;

    const course::int16 scores[] = {101, 88, 85, 90, 79};
    c.last20_count = 5;
    c.last20_card_count = 5;
    for (int i = 1; i <= 5; ++i) {
        const auto k = static_cast<size_t>(i);
        c.last20_score[k] = scores[i - 1];
        c.last20_front_nine_score[k] = static_cast<course::int16>(scores[i - 1] / 2);
        c.last20_back_nine_score[k] = static_cast<course::int16>(scores[i - 1] - scores[i - 1] / 2);
        c.last20_putts[k] = static_cast<course::int16>(30 + i);
        c.last20_front_nine_putts[k] = static_cast<course::int16>(15 + i);
        c.last20_back_nine_putts[k] = 15;
        c.last20_fairways_hit[k] = static_cast<course::int16>(i == 3 ? 0 : 5 + i);
        c.last20_greens_in_regulation[k] = static_cast<course::int16>(2 * i);
        for (int h = 1; h <= 18; ++h)
            c.last20_card_score_by_hole[h][k] = static_cast<course::int16>(pars[h] + (h + i) % 3);
        c.last20_card_putts[k] = static_cast<course::int16>(30 + i);
        c.last20_card_greens_in_regulation[k] = static_cast<course::int16>(2 * i);
        c.last20_card_fairways_hit[k] = static_cast<course::int16>(i == 3 ? 0 : 5 + i);
    }
    return c;
}

}  // namespace test_course
