#pragma once

#include "course/course_record.h"

#include <array>

namespace scores {

using course::ByHole;
using course::int16;

// The round's strokes and holes by par 3, 4 and 5, in single precision;
// holes of other pars are in no group.
struct ParSums {
    float par3_strokes = 0, par3_holes = 0;
    float par4_strokes = 0, par4_holes = 0;
    float par5_strokes = 0, par5_holes = 0;
    bool operator==(const ParSums&) const = default;
};

// The marks a round is counted under: 18 holes below 100, 90, 80 and 70,
// and each nine below 40.
struct ScoreMarks {
    bool under_100 = false, under_90 = false, under_80 = false, under_70 = false;
    bool front_nine_under_40 = false, back_nine_under_40 = false;
};

// The round being typed on the scorecard window. The window fills the
// per-hole values, the sums and the typed figures as the user types; the
// save fills the counters, adjusted scores and Stableford values and leaves
// them for "Update Handicap", "Print" and the all-course step.
struct RoundEntry {
    // Per hole, 0 for an empty box.
    ByHole<int16> round_score_by_hole{};
    ByHole<int16> round_putts_by_hole{};

    int16 round_front_nine_score = 0;
    int16 round_back_nine_score = 0;
    int16 round_front_nine_putts = 0;
    int16 round_back_nine_putts = 0;

    // Typed under the back nine.
    float round_fairways_hit = 0;
    float round_sand_saves = 0;
    float round_penalty_strokes = 0;
    float round_sand_save_attempts = 0;
    float round_bunker_shots = 0;

    // Counted by the save.
    float round_chip_ins = 0;
    float round_one_putt_greens = 0;
    float round_two_putt_greens = 0;
    float round_three_putt_greens = 0;
    int16 round_greens_in_regulation = 0;
    int16 round_putts_on_greens_in_regulation = 0;
    int16 round_double_eagles = 0;
    int16 round_eagles = 0;
    int16 round_birdies = 0;
    int16 round_pars = 0;
    int16 round_bogeys = 0;
    int16 round_others = 0;
    // Behind the par averages of "Statistics This Game" and the all-course
    // par figures.
    ParSums round_par_sums;

    // Equitable stroke control, bands 1 to 4 (element 0 unused).
    std::array<float, 5> round_standard_adjusted_score{};
    std::array<float, 5> round_usga_adjusted_score{};

    int16 round_stableford_by_par = 0;
    int16 round_stableford_points = 0;

    // Whether "Update Handicap" has read a handicap file since the window opened.
    bool handicap_file_loaded = false;

    int total_score() const { return round_front_nine_score + round_back_nine_score; }
    int total_putts() const { return round_front_nine_putts + round_back_nine_putts; }

    // What the course and the all-course file both keep of a saved round
    // beside its counters: the marks it broke, and its holes under and over
    // par for the per-round maxima.
    ScoreMarks score_marks() const {
        const int total = total_score();
        return {total < 100, total < 90, total < 80, total < 70, round_front_nine_score < 40,
                round_back_nine_score < 40};
    }
    int under_par_holes() const { return round_birdies + round_eagles + round_double_eagles; }
    int over_par_holes() const { return round_bogeys + round_others; }

    // What "Next Score", "Done" and "Cancel" set back to 0 besides the boxes.
    void clear_counters() {
        round_chip_ins = round_one_putt_greens = round_two_putt_greens = round_three_putt_greens = 0;
        round_greens_in_regulation = round_putts_on_greens_in_regulation = 0;
        round_double_eagles = round_eagles = round_birdies = round_pars = round_bogeys = round_others = 0;
        round_stableford_by_par = round_stableford_points = 0;
        // Their labels are emptied too: after "Next Score" no score waits to be handed over.
        round_standard_adjusted_score.fill(0);
        round_usga_adjusted_score.fill(0);
        round_par_sums = ParSums();
    }

    bool operator==(const RoundEntry&) const = default;
};

}  // namespace scores
