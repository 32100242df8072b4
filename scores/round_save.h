#pragma once

#include "course/course_record.h"
#include "platform/items.h"
#include "round_entry.h"

#include <QString>
#include <array>
#include <vector>

namespace scores {

// How serious a message of the save is; the window chooses the box.
enum class Severity {
    information,  // told, nothing asked
    confirm,      // a question: OK goes on, Cancel stops the save
    critical,     // the save stops
};

// A message of the save.
struct SaveMessage {
    QString text;
    Severity severity = Severity::information;
    QString title;
};

// The checks that come before anything changes: the first hole without a
// score (0 when every hole has one) and the holes without putts, in order.
int first_hole_without_score(const RoundEntry& round);
std::vector<int> holes_without_putts(const RoundEntry& round);

SaveMessage missing_score_message();
SaveMessage missing_putts_message(int hole);
SaveMessage hole_in_one_message();
SaveMessage best_score_message();
// Our own refusals: a figure the course file cannot hold, a course
// handicap beyond a 16-bit field, and a course file that would not write
// (a full disk named as such).
SaveMessage course_file_full_message();
SaveMessage course_handicap_message(const QString& text);
SaveMessage write_failed_message(const QString& path, platform::FileProblem problem);

// Which of the five typed figures stand in empty boxes; those count as 0.
struct EmptyFigures {
    bool penalty_strokes = false;
    bool fairways_hit = false;
    bool bunker_shots = false;
    bool sand_saves = false;
    bool sand_save_attempts = false;
};
void zero_empty_figures(RoundEntry& round, const EmptyFigures& empty);

// The strokes and holes of each par, from the scores of holes 1 to 18 on
// the course's pars.
ParSums par_sums(const course::CourseRecord& course, const ByHole<int16>& scores);

enum class SaveRefusal {
    none,
    course_file_full,  // a 16-bit figure would pass its range, or a single would stop being finite
    course_handicap,   // the course handicap does not fit its 16-bit field
};

struct RoundSaveResult {
    SaveRefusal refusal = SaveRefusal::none;
    course::CourseRecord course;    // the course with the round added
    RoundEntry round;               // with its counters, par sums, adjusted scores and Stableford values
    std::vector<int> holes_in_one;  // in hole order, one message each
    bool new_best = false;          // strictly below an earlier best
    ByHole<int16> net_par_by_hole{};
};

// Adds the round into a copy of the course, field by field, and completes
// a copy of the round with what the save counts of it. Nothing of the
// arguments changes; on a refusal the copies are of no use.
// `course_handicap_text` is the text of the course handicap box.
RoundSaveResult add_round(const course::CourseRecord& course, const RoundEntry& round, double round_date,
                          const QString& course_handicap_text);

// What the scorecard shows of a saved round, as it shows it: counts in the
// leading-blank form, averages in the pattern "0.00" (empty where there is
// nothing to average).
struct RoundFigures {
    // "Statistics This Game"
    QString one_putt_greens, two_putt_greens, three_putt_greens;
    QString average_par3, average_par4, average_par5;
    QString double_eagles, eagles, birdies, pars, bogeys, others;
    QString greens_in_regulation, chip_ins, putts_per_green_in_regulation;
    // "Stableford Points"
    QString stableford_by_par, stableford_points;
    // "Adjusted Gross Scores", bands 1 to 4 (element 0 unused)
    std::array<QString, 5> standard_adjusted_score, usga_adjusted_score;

    bool operator==(const RoundFigures&) const = default;
};

RoundFigures round_figures(const RoundEntry& round);

// The score "Update Handicap" hands to the handicap window: the Standard
// adjusted score of the band the course handicap falls in (0 or below,
// 1 to 18, 19 to 32, 33 and above), rounded to whole, halves to even; 0
// when the round has none.
int16 handed_over_score(const RoundEntry& round, int16 course_handicap);

}  // namespace scores
