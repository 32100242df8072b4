#pragma once

#include "general_stats.h"

#include "scores/all_course_file.h"

#include "platform/page_printer.h"

#include <QString>
#include <array>

namespace stats {

using scores::AllCourseRecord;

// The three screens of the multiple-course window.
enum class AllCourseScreen { general_1, general_2, around_the_green };

// A row as the general statistics window has it: caption, value, third cell.
using ScreenRow = StatsRow;
constexpr int kScreenRows = 17;
// Rows 1 to 17 of a screen; a row the screen does not use is empty.
using Screen = std::array<ScreenRow, kScreenRows + 1>;

Screen all_course_screen(const AllCourseRecord& record, AllCourseScreen screen);

// The two-page combined report.
void print_all_course_report(const AllCourseRecord& record, platform::PagePrinter& printer);
void print_all_course_report(const AllCourseRecord& record);

}  // namespace stats
