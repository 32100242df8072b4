#pragma once

#include "course/course_record.h"

#include <QString>
#include <array>
#include <optional>

namespace stats {

using course::CourseRecord;
using course::int16;

// Per hole, over every saved round; the average and its difference from par
// have no value for a course without rounds.
float others(const CourseRecord& course, int hole);                   // par + 2 or worse
std::optional<float> average(const CourseRecord& course, int hole);   // strokes a round
std::optional<float> over_par(const CourseRecord& course, int hole);  // average against par

// One position of the best-to-worst ranking.
struct RankedHole {
    int hole = 0;
    int16 handicap = 0;  // as entered; 0 for none
    float over_par = 0;
};
// Positions 1 to 18, best first; element 0 unused.
using HoleRanking = std::array<RankedHole, course::kHoles + 1>;

// The holes by ascending average against par; holes that are level keep
// hole order. None for a course without rounds.
std::optional<HoleRanking> rank_holes_best_to_worst(const CourseRecord& course);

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
RankingCells ranking_cells(const HoleRanking& ranking, int position);

// One hole's results as shares of the rounds played, in the order double
// eagles, eagles, birdies, pars, bogeys, others; empty without rounds.
struct HolePercentages {
    QString caption;
    std::array<QString, 6> values;
};
HolePercentages hole_percentages(const CourseRecord& course, int hole);

}  // namespace stats
