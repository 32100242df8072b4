#pragma once

#include "course/course_record.h"
#include "platform/dates.h"

#include <QDate>

// Courses whose statistics are worked out by hand in the tests.
namespace fixture {

inline const QDate kToday(2026, 12, 21);

// Eight rounds on a par-72 course of four par 3s, ten par 4s and four
// par 5s (144 holes played).
inline course::CourseRecord eight_rounds() {
    course::CourseRecord c;
    c.first_round_date = platform::day_number(QDate(2026, 3, 14));
    c.last_round_date = platform::day_number(QDate(2026, 11, 2));
    c.player_name = "Ann Reid";
    c.course_name = "Oak Hollow";
    c.tee_name = "Blue";
    c.fairway_holes = 14;
    const int pars[19] = {0, 4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 4, 5};
    for (int h = 1; h <= 18; ++h) c.par_by_hole[h] = static_cast<course::int16>(pars[h]);
    c.rounds_played = 8;
    c.total_front_nine_strokes = 362;
    c.total_back_nine_strokes = 358;
    c.total_strokes = 720;
    c.best_score = 84;
    c.best_front_nine_score = 41;
    c.best_back_nine_score = 40;
    c.count_under_100 = 8;
    c.count_under_90 = 4;
    c.count_front_nine_under_40 = 0;
    c.count_back_nine_under_40 = 1;
    c.total_front_nine_putts = 150;
    c.total_back_nine_putts = 146;
    c.total_putts = 296;
    c.lowest_front_nine_putts = 15;
    c.lowest_back_nine_putts = 14;
    c.lowest_putts = 31;
    c.count_par3_holes_played = 32;
    c.count_par4_holes_played = 80;
    c.count_par5_holes_played = 32;
    c.total_par3_strokes = 105;
    c.total_par4_strokes = 440;
    c.total_par5_strokes = 175;
    c.total_one_putt_greens = 20;
    c.total_two_putt_greens = 98;
    c.total_three_putt_greens = 24;
    c.total_chip_ins = 2;
    c.total_sand_saves = 6;
    c.total_greens_in_regulation = 40;
    c.total_putts_on_greens_in_regulation = 76;
    c.total_fairways_hit = 70;
    c.total_pars = 50;
    c.total_bogeys = 61;
    c.total_birdies = 8;
    c.total_others = 25;
    c.total_penalty_strokes = 10;
    // Holes of each class on the course, and the strokes on them.
    const int holes[10] = {0, 1, 3, 0, 2, 5, 3, 1, 2, 1};
    const int strokes[10] = {0, 24, 125, 0, 53, 218, 131, 28, 97, 44};
    for (int k = 1; k <= 9; ++k) {
        c.count_holes_by_length_class[k] = static_cast<course::int16>(holes[k]);
        c.total_strokes_by_length_class[k] = static_cast<course::int16>(strokes[k]);
    }
    c.highest_score = 97;
    c.most_under_par_holes = 2;
    c.most_pars = 10;
    c.most_over_par_holes = 9;
    c.course_options[1] = 0;
    c.total_bunker_shots = 30;
    c.total_sand_save_attempts = 16;
    c.total_stableford_points = 248;
    c.count_stableford_rounds = 8;
    c.highest_stableford_points = 36;
    c.lowest_stableford_points = 27;
    return c;
}

// A hundred rounds on a course of par 3s only, set up today: no fairways,
// no par 4 or 5, no Stableford round, no penalty, no birdie or eagle, no
// sand-save attempt, no green in regulation and no lowest putt count yet.
inline course::CourseRecord par3_course() {
    course::CourseRecord c;
    c.first_round_date = platform::day_number(kToday);
    c.last_round_date = platform::day_number(kToday);
    c.player_name = "Tom Dale";
    c.course_name = "Pitch Links";
    c.tee_name = "Red";
    c.fairway_holes = 0;
    for (int h = 1; h <= 18; ++h) c.par_by_hole[h] = 3;
    c.rounds_played = 100;
    c.total_front_nine_strokes = 3000;
    c.total_back_nine_strokes = 3100;
    c.total_strokes = 6100;
    c.count_par3_holes_played = 1800;
    c.total_par3_strokes = 6100;
    c.total_front_nine_putts = 1700;
    c.total_back_nine_putts = 1720;
    c.total_one_putt_greens = 99;   // 5.5% of the holes
    c.total_two_putt_greens = 9;    // 0.5%
    c.total_bogeys = 99;
    c.total_pars = 900;
    c.total_others = 801;
    c.count_holes_by_length_class[1] = 10;
    c.total_strokes_by_length_class[1] = 3100;
    c.count_holes_by_length_class[4] = 8;
    c.total_strokes_by_length_class[4] = 3000;
    c.highest_stableford_points = 12;  // stored, though no round was counted
    c.lowest_stableford_points = -2;
    c.course_options[1] = 88;
    return c;
}

}  // namespace fixture
