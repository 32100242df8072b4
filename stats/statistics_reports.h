#pragma once

#include "course/course_record.h"

class QWidget;

namespace stats {

// The three printed statistics reports of the open course, each one
// document sent to the printer. They expect a course with rounds.
void print_general_statistics_report(const course::CourseRecord& c);
void print_around_the_green_report(const course::CourseRecord& c);
void print_averages_report(const course::CourseRecord& c);

// With no round saved there is nothing to report: beeps, says so and
// returns true. The printed reports and the multiple-course window refuse
// alike.
bool refuse_without_rounds(QWidget* parent, double rounds_played);

enum class StatisticsReport { general, around_the_green, averages };

// A report command of the main window: with no round saved it beeps and
// says so, and nothing is printed. False when it refused.
bool statistics_report_command(QWidget* parent, const course::CourseRecord& c, StatisticsReport report);

}  // namespace stats
