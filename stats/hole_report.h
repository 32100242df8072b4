#pragma once

#include "hole_stats.h"

#include "platform/page_printer.h"

namespace stats {

// The line of hole h under the column headings.
platform::PrintLine hole_report_line(const CourseRecord& course, int hole);
// The line of ranking position k.
platform::PrintLine ranking_report_line(const HoleRanking& ranking, int position);

// The hole-by-hole report: the table of results and averages, then the
// holes best to worst. It expects a course with rounds; without, the
// averages and the ranking are left out.
void print_hole_by_hole_report(const CourseRecord& course, platform::PagePrinter& printer);
void print_hole_by_hole_report(const CourseRecord& course);

}  // namespace stats
