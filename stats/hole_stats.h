#pragma once

#include "course/course_record.h"

#include <QString>
#include <array>

namespace stats {

using course::CourseRecord;
using course::int16;

// The best-to-worst ranking of the holes, shared by the hole-by-hole window
// and its report. Positions 1 to 18, best first; nothing of it is stored.
struct StatisticsWork {
    std::array<float, 19> ranking_over_par{};
    std::array<float, 19> ranking_hole_number{};
    std::array<int16, 19> ranking_handicap{};
};

// The one ranking the window and the report fill in turn.
StatisticsWork& statistics_work();

// Per hole, over every saved round (rounds_played is not 0 here).
float others(const CourseRecord& course, int hole);    // par + 2 or worse
float average(const CourseRecord& course, int hole);   // strokes a round
float over_par(const CourseRecord& course, int hole);  // average against par

// Ascending average against par; holes that are level keep hole order.
void rank_holes_best_to_worst(const CourseRecord& course, StatisticsWork& work);

// The rows of the hole table, top to bottom.
enum class HoleRow { par, double_eagles, eagles, birdies, pars, bogeys, others, average };
constexpr int kHoleRows = 8;
QString hole_row_caption(HoleRow row);
QString hole_table_cell(const CourseRecord& course, HoleRow row, int hole);

// One row of the ranking as the window shows it.
struct RankingCells {
    QString hole;
    QString handicap;  // empty for a handicap never entered
    QString over_par;
};
RankingCells ranking_cells(const StatisticsWork& work, int position);

// One hole's results as shares of the rounds played, in the order double
// eagles, eagles, birdies, pars, bogeys, others.
struct HolePercentages {
    QString caption;
    std::array<QString, 6> values;
};
HolePercentages hole_percentages(const CourseRecord& course, int hole);

}  // namespace stats
