#pragma once

#include "course/course_record.h"

namespace stats {

// The most cards one command prints: a slip of the keyboard must not send
// thousands of pages to the printer.
constexpr int kMostBlankScorecards = 100;

// Prints `cards` blank cards of the course, two to a sheet (an odd number
// gets one more), one document; nothing for 0 or less.
void print_blank_scorecards(const course::CourseRecord& c, int cards);

}  // namespace stats
