#pragma once

#include "course/course_record.h"

namespace stats {

// The most cards one command prints: a slip of the keyboard must not send
// thousands of pages to the printer.
constexpr int kMostBlankScorecards = 100;

// Holes whose par is above 3, counted from the pars as they are now.
int fairway_count(const course::CourseRecord& c);

// Prints `cards` blank cards of the course, two to a sheet (an odd number
// gets one more), one document; nothing for 0 or less.
void print_blank_scorecards(const course::CourseRecord& c, int cards);

}  // namespace stats
