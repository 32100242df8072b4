#pragma once

#include "hole_stats.h"

#include "course/course_record.h"

class QWidget;

namespace stats {

// The main window's report commands: they ask and refuse in boxes, and
// print through the reports.

// With no round saved (has_rounds) there is nothing to report: beeps, says
// so and returns true. The printed reports and the multiple-course window
// refuse alike.
bool refuse_without_rounds(QWidget* parent, double rounds_played);

enum class StatisticsReport { general, around_the_green, averages };

// A report command of the main window: with no round saved it beeps and
// says so, and nothing is printed. False when it refused.
bool statistics_report_command(QWidget* parent, const course::CourseRecord& c, StatisticsReport report);

// The menu's form of the hole-by-hole report: refuses a course with no
// rounds, printing nothing.
void hole_report_command(QWidget* parent, const course::CourseRecord& course);

// The "Print Blank Scorecards" command: asks how many, then prints them.
void blank_scorecards_command(QWidget* parent, const course::CourseRecord& c);

}  // namespace stats
