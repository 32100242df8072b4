#pragma once

#include "course_record.h"

#include <optional>

namespace course {

// What a hole's score is against its par. A score four or more under par
// has no name of its own: it is in none of the six result totals, and the
// hole-by-hole statistics, which take the others as what is left over,
// count it among them.
enum class HoleResult {
    four_or_more_under,
    double_eagle,  // three under
    eagle,         // two under
    birdie,        // one under
    par,
    bogey,   // one over
    other,   // two or more over
};

HoleResult hole_result(int score, int par);

// The length class 1 to 9 of a hole (short, medium, long par 3, 4 and 5,
// numbered short par 3, 4, 5, then medium, then long), by the bounds of
// its unit; 0 when its par is not 3 to 5.
int length_class(int par, int length, DistanceUnit unit);

// Yards in a metre, as the editor converts lengths.
constexpr double kYardsPerMetre = 1.094;

// A length in the other unit: divided by the factor into metres, multiplied
// into yards, in double precision; only the result is rounded, halves to
// even, and held inside its 16-bit field.
int16 converted_length(int16 length, DistanceUnit from);

// The editor's two unit commands. Both store the other unit as 1 for
// metres and 0, not 88, for yards. Converting also turns every hole's
// length into the other unit; switching keeps the lengths as they are.
void convert_hole_lengths(CourseRecord& course);
void switch_distance_unit(CourseRecord& course);

// The fairways a course offers: 18 less the par-3 holes. Kept with the
// course as `fairway_holes` when it is set up or edited, it bounds the
// fairways a scorecard takes and divides the fairway percentages; a hole
// of par 2 or less, which only pasted or edited pars can give, counts.
int16 count_fairway_holes(const CourseRecord& course);

// The fairway boxes of a blank scorecard: the holes of par above 3, counted
// from the pars as they stand. Not the offer above: a hole of par 2 or less
// has no box, and a stored `fairway_holes` that no longer agrees with the
// pars (a file edited by hand) is not what the card prints.
int count_holes_above_par3(const CourseRecord& course);

// The course's holes in each length class, counted afresh.
ByLengthClass<int16> count_holes_by_length_class(const CourseRecord& course);

// The editor's recount before it writes: fairway holes, and the holes of
// each length class with the strokes played on them. False, changing
// nothing, when a class's stroke total would not fit its field.
bool recount_for_edit(CourseRecord& course);

// The editor's Save over a course file that changed since the editor read
// it: the file's rounds and dates stay, and the specification the editor
// shows (names, ratings, the holes, the distance unit) replaces the file's.
// The recount above then follows.
void take_specification(CourseRecord& course, const CourseRecord& edited);

// The longest hole a course takes, in either unit: the new course window's
// length boxes take no more, and the editor's save refuses a longer one.
constexpr int16 kLongestHole = 999;

// The first hole longer than kLongestHole, or 0 when there is none.
int first_overlong_hole(const CourseRecord& course);

// The three rows of the course windows' hole grids, in their order of entry.
enum HoleRow { par_row, length_row, handicap_row };
constexpr HoleRow kHoleRows[] = {par_row, length_row, handicap_row};

// The field of a hole that a row of the grid holds.
int16& hole_field(CourseRecord& course, HoleRow row, int hole);
int16 hole_field(const CourseRecord& course, HoleRow row, int hole);

// The values the new course window's hole boxes let a key type: par 3 to 9,
// a length up to kLongestHole, a hole handicap 1 to 18.
struct EntryRange {
    int lowest;
    int highest;
};
EntryRange new_course_entry_range(HoleRow row);

// "Copy Hdcp to BK 9": the back hole takes the front hole's handicap plus
// 1 (odd numbers on the front nine, even on the back). A pasted front value
// at the field's top cannot go one higher and stays there.
int16 back_nine_handicap(int16 front);

// The caption of the windows' length rows: "Yards" or "Metres".
QString length_caption(DistanceUnit unit);

// The sum of the 18 pars.
int course_par(const CourseRecord& course);

// The bests and lowest putts of the course and all-course records hold the
// lowest value so far, 0 meaning none yet: whether `value` takes the place
// of `so_far`.
template <class T, class V>
constexpr bool takes_lowest_place(T so_far, V value) {
    return so_far == 0 || value < so_far;
}

// The slope rating of a course of standard difficulty. A handicap index is
// a handicap at this slope.
constexpr float kStandardSlope = 113;

// The slope ratings each place accepts. They differ on purpose, each
// place keeping the rule its golfers have always known:
// - a new course is set up from its scorecard, so its slope (a 0 having
//   become the standard slope) must be a real one, 80 to 150;
bool new_course_slope_accepted(float slope);
// - a differential's slope is typed to a tenth and read as the tenth it
//   rounds to, so anything above 79 counts, up to 150;
bool differential_slope_accepted(float slope);
// - a home course slope is a whole number (halves to even), 0 for none,
//   that only needs to fit the handicap file's 16-bit field; nothing when
//   it does not;
std::optional<int16> home_slope(double typed);
// - the course editor corrects what a file holds and checks no range:
//   any rating the course file can hold passes.
bool rating_storable(float rating);

// What a new course is saved with in place of ratings that were left out or
// make no sense: a course rating outside 50 to 80 becomes the course par, a
// slope of 0 the standard slope. Any other slope is kept for its own check.
void take_rating_defaults(CourseRecord& course);

// A refusal of the new-course save: the text and title of its box, which
// the window shows as critical after the beep.
struct RefusalMessage {
    QString text;
    QString title;
};

// The holes' specifications are scanned par first, then length, then hole
// handicap, each over all 18 holes; the first scan to find a hole not
// entered (0) refuses, without naming the hole.
std::optional<RefusalMessage> missing_hole_problem(const CourseRecord& course);

// What a new course is saved with in place of names left empty: "Standard"
// tees, and "N/A" for the course and the player.
void take_name_defaults(CourseRecord& course);

// A new course's slope, after the defaults, must lie in 80 to 150.
std::optional<RefusalMessage> slope_rating_problem(float slope_rating);

// The question asked, in both places a course and slope rating are entered,
// when either box is left empty: the defaults may not be what the golfer
// wants.
QString missing_ratings_title();
QString missing_ratings_question();

}  // namespace course
