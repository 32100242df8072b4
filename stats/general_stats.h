#pragma once

#include "course/course_record.h"

#include <QString>
#include <array>
#include <optional>

namespace stats {

// Whether a course (or its rounds count) has rounds to show statistics of:
// the one test of every window's and report's gate. Only a count of 0 has
// none; every figure below divides by it or scales with it.
inline bool has_rounds(double rounds_played) { return rounds_played != 0; }
inline bool has_rounds(const course::CourseRecord& c) { return has_rounds(c.rounds_played); }

// The figures that the general statistics window and the printed reports
// share. Each quotient is held in single precision before it is shown, as
// the stored totals are. A figure over the rounds played (R) has no value
// for a course without rounds; one over another count has none while that
// count is zero too.
namespace figures {

// Share of all holes played, in percent: n x 100 / (R x 18).
std::optional<float> share_of_holes(const course::CourseRecord& c, double n);
// Share of the rounds played, in percent: n x 100 / R. Worked in double
// precision, as the hole percentages show it; the general report holds it
// in single precision like its other figures.
std::optional<double> share_of_rounds(const course::CourseRecord& c, double n);
// A total over the rounds played: total / R.
std::optional<float> per_round(const course::CourseRecord& c, double total);
// Front plus back nine putts over the rounds, and over the holes.
std::optional<float> putts_per_round(const course::CourseRecord& c);
std::optional<float> putts_per_hole(const course::CourseRecord& c);
// Fairways hit in percent of those on offer; none on a course of par 3s.
std::optional<float> fairway_percentage(const course::CourseRecord& c);
std::optional<float> stableford_average(const course::CourseRecord& c);
// Putts per green hit in regulation; none before the first one.
std::optional<float> putts_on_greens_in_regulation(const course::CourseRecord& c);
// Sand saves in percent of the attempts; none before the first attempt.
std::optional<float> sand_save_percentage(const course::CourseRecord& c);
// Strokes per hole of one par (3, 4 or 5); the callers guard the count.
float par_average(const course::CourseRecord& c, int par);
int par_holes_played(const course::CourseRecord& c, int par);
// The average score on one hole of length class k; none for a class
// without holes.
std::optional<float> class_average(const course::CourseRecord& c, int k);
// Holes played for each score of a kind (R x 18 / total); none before the
// first one.
std::optional<float> holes_per(const course::CourseRecord& c, double total);

}  // namespace figures

// Whether the course's lengths, and so its class captions, are in metres.
bool shows_metres(const course::CourseRecord& c);

// The length classes in the order the screens and reports list them:
// short, medium and long par 3, then par 4, then par 5.
constexpr std::array<int, 9> kClassOrder = {1, 4, 7, 2, 5, 8, 3, 6, 9};

// One row of the window's grid: caption, value and third cell.
struct StatsRow {
    QString caption;
    QString value;
    QString third;
    bool operator==(const StatsRow&) const = default;
};

constexpr int kStatsRows = 16;
// Rows 1 to 16; element 0 unused.
using StatsScreen = std::array<StatsRow, kStatsRows + 1>;

enum class GeneralStatsScreen { general1, general2, around_the_green, averages };

StatsScreen general_statistics_1(const course::CourseRecord& c);
StatsScreen general_statistics_2(const course::CourseRecord& c);
StatsScreen around_the_green(const course::CourseRecord& c);
StatsScreen averages_misc(const course::CourseRecord& c);
StatsScreen general_stats_screen(const course::CourseRecord& c, GeneralStatsScreen screen);

// "Golf Statistics for <player> from the <tee> tees".
QString general_stats_caption(const course::CourseRecord& c);

struct DateLines {
    QString from;  // Label43
    QString to;    // Label44
};
DateLines general_stats_date_lines(const course::CourseRecord& c, double today);

}  // namespace stats
