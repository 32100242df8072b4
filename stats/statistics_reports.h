#pragma once

#include "course/course_record.h"

namespace platform {
class PagePrinter;
}

namespace stats {

// The heading of a printed report of the open course: its title, the
// player, course and tee, and the dates of the first and last rounds.
struct ReportHeading {
    int blanks_before;
    const char* title;
    bool blank_after_title;
    const char* from;  // what stands before the first date
    bool size_again;   // the font size is set once more after the date line
    int blanks_after;
};
void print_report_heading(platform::PagePrinter& p, const course::CourseRecord& c, const ReportHeading& h);

// The three printed statistics reports of the open course, each one
// document sent to the printer. They expect a course with rounds; without,
// each figure over the rounds is left empty.
void print_general_statistics_report(const course::CourseRecord& c);
void print_around_the_green_report(const course::CourseRecord& c);
void print_averages_report(const course::CourseRecord& c);


}  // namespace stats
