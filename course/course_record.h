#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace course {

using int16 = std::int16_t;

// Arrays are indexed as golfers count: holes 1 to 18, length classes 1 to 9,
// options 1 to 20, last-20 entries 1 to 21 (21 only while a round is added).
// Element 0 is unused.
template <class T>
using ByHole = std::array<T, 19>;
template <class T>
using ByLengthClass = std::array<T, 10>;
using Last20 = std::array<int16, 22>;

// The unit of the hole lengths. The file stores it as a mark in
// course_options[1], one of the three below, the only marks the program
// writes. Any other mark, as a hand-edited file may hold, is read as yards
// everywhere (captions, conversion, length classes): it is no metres mark,
// and yards is what every unmarked course is. Saves write the mark back as
// it was.
enum class DistanceUnit { yards, metres };

constexpr int16 kDefaultYardsMark = 0;  // yards: a new course whose unit was never chosen, the editor's yards
constexpr int16 kYardsMark = 88;        // yards, as the new course window's "Yards" marks them
constexpr int16 kMetresMark = 1;

constexpr DistanceUnit distance_unit_of(int16 mark) {
    return mark == kMetresMark ? DistanceUnit::metres : DistanceUnit::yards;
}

constexpr int kHoles = 18;
constexpr int kLengthClasses = 9;
constexpr int kLast20 = 20;

// The open course: its specification and everything accumulated over the
// rounds saved for it, field for field as the course file stores it.
struct CourseRecord {
    // Line 1
    double first_round_date = 0;
    double last_round_date = 0;
    // Line 2
    QString player_name;
    QString course_name;
    QString tee_name;
    float course_rating = 0;
    float slope_rating = 0;
    int16 fairway_holes = 0;
    // Lines 3 to 20
    ByHole<int16> par_by_hole{};
    ByHole<int16> handicap_by_hole{};
    ByHole<int16> length_by_hole{};
    // Lines 21 to 24
    float rounds_played = 0;
    int16 total_front_nine_strokes = 0;
    int16 total_back_nine_strokes = 0;
    int16 total_strokes = 0;
    int16 best_score = 0;
    int16 best_front_nine_score = 0;
    int16 best_back_nine_score = 0;
    int16 count_under_100 = 0;
    int16 count_under_90 = 0;
    int16 count_under_80 = 0;
    int16 count_under_70 = 0;
    // Lines 25 to 39
    ByHole<int16> total_strokes_by_hole{};
    ByHole<int16> total_double_eagles_by_hole{};
    ByHole<int16> total_eagles_by_hole{};
    ByHole<int16> total_birdies_by_hole{};
    ByHole<int16> total_pars_by_hole{};
    ByHole<int16> total_bogeys_by_hole{};
    // Lines 40 to 43
    int16 count_front_nine_under_40 = 0;
    int16 count_back_nine_under_40 = 0;
    int16 total_front_nine_putts = 0;
    int16 total_back_nine_putts = 0;
    int16 total_putts = 0;
    float lowest_front_nine_putts = 0;
    float lowest_back_nine_putts = 0;
    float lowest_putts = 0;
    int16 count_par3_holes_played = 0;
    int16 count_par4_holes_played = 0;
    int16 count_par5_holes_played = 0;
    int16 total_par3_strokes = 0;
    int16 total_par4_strokes = 0;
    int16 total_par5_strokes = 0;
    // Line 44
    float total_one_putt_greens = 0;
    float total_two_putt_greens = 0;
    float total_three_putt_greens = 0;
    float total_chip_ins = 0;
    float total_sand_saves = 0;
    float total_greens_in_regulation = 0;
    float total_putts_on_greens_in_regulation = 0;
    float total_fairways_hit = 0;
    // Line 45
    float total_pars = 0;
    float total_bogeys = 0;
    float total_birdies = 0;
    float total_eagles = 0;
    float total_double_eagles = 0;
    float total_others = 0;
    int16 total_penalty_strokes = 0;
    // Lines 46 to 48
    ByLengthClass<int16> count_holes_by_length_class{};
    ByLengthClass<int16> total_strokes_by_length_class{};
    double highest_score = 0;
    double most_under_par_holes = 0;
    double most_pars = 0;
    int16 most_over_par_holes = 0;
    // Lines 49, 50: element 1 is the distance unit's mark, kept as stored
    std::array<int16, 21> course_options{};
    // Lines 51 to 68
    int16 last20_count = 0;
    Last20 last20_score{};
    Last20 last20_front_nine_score{};
    Last20 last20_back_nine_score{};
    Last20 last20_putts{};
    Last20 last20_front_nine_putts{};
    Last20 last20_back_nine_putts{};
    Last20 last20_fairways_hit{};
    Last20 last20_greens_in_regulation{};
    int16 total_bunker_shots = 0;
    int16 total_sand_save_attempts = 0;
    int16 total_stableford_points = 0;
    int16 count_stableford_rounds = 0;
    int16 highest_stableford_points = 0;
    int16 lowest_stableford_points = 0;
    int16 course_handicap = 0;
    // Lines 70 to 112
    int16 last20_card_count = 0;
    ByHole<Last20> last20_card_score_by_hole{};
    Last20 last20_card_putts{};
    Last20 last20_card_greens_in_regulation{};
    Last20 last20_card_fairways_hit{};

    DistanceUnit distance_unit() const { return distance_unit_of(course_options[1]); }

    bool operator==(const CourseRecord&) const = default;
};

}  // namespace course
