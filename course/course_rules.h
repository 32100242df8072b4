#pragma once

#include "course_record.h"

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
// numbered short par 3, 4, 5, then medium, then long); 0 when its par is
// not 3 to 5 or the unit is neither yards (0, 88) nor metres (1).
int length_class(int par, int length, int unit);

// 18 less the par-3 holes.
int16 count_fairway_holes(const CourseRecord& course);

// The course's holes in each length class, counted afresh.
ByLengthClass<int16> count_holes_by_length_class(const CourseRecord& course);

// The editor's recount before it writes: fairway holes, and the holes of
// each length class with the strokes played on them. False, changing
// nothing, when a class's stroke total would not fit its field.
bool recount_for_edit(CourseRecord& course);

// The first hole longer than 999, or 0 when there is none.
int first_overlong_hole(const CourseRecord& course);

// The sum of the 18 pars.
int course_par(const CourseRecord& course);

}  // namespace course
