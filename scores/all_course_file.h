#pragma once

#include "round_entry.h"

#include "course/course_record.h"
#include "platform/items.h"

#include <QString>
#include <optional>

namespace scores {

// The sums over every round added from any course, as the all-course
// statistics file (*.hty) keeps them in 15 lines.
struct AllCourseRecord {
    double start_date = 0;                              // line 1
    QString player_name;                                // line 2
    float rounds_played = 0;                            // line 3
    double total_front_nine_strokes = 0;                // line 4
    double total_back_nine_strokes = 0;
    float total_strokes = 0;
    double best_front_nine_score = 0;                   // line 5
    double best_back_nine_score = 0;
    int16 best_score = 0;
    double total_bogeys = 0;                            // line 6
    double total_pars = 0;
    double total_birdies = 0;
    double total_eagles = 0;
    double total_double_eagles = 0;
    float total_others = 0;
    double total_fairways_hit = 0;                      // line 7
    double total_greens_in_regulation = 0;
    double total_penalty_strokes = 0;
    double total_sand_saves = 0;
    float total_bunker_shots = 0;
    double count_front_nine_under_40 = 0;               // line 8
    float count_back_nine_under_40 = 0;
    double count_under_100 = 0;                         // line 9
    double count_under_90 = 0;
    double count_under_80 = 0;
    float count_under_70 = 0;
    double total_front_nine_putts = 0;                  // line 10
    double total_back_nine_putts = 0;
    double total_putts = 0;
    float total_putts_on_greens_in_regulation = 0;
    double total_one_putt_greens = 0;                   // line 11
    double total_two_putt_greens = 0;
    double total_three_putt_greens = 0;
    float total_chip_ins = 0;
    double highest_score = 0;                           // line 12
    double most_under_par_holes = 0;
    double most_pars = 0;
    int16 most_over_par_holes = 0;
    double total_par3_strokes = 0;                      // line 13
    double total_par4_strokes = 0;
    float total_par5_strokes = 0;
    double count_par3_holes_played = 0;                 // line 14
    double count_par4_holes_played = 0;
    float count_par5_holes_played = 0;
    float total_fairway_holes = 0;                      // line 15
    float total_sand_save_attempts = 0;

    bool operator==(const AllCourseRecord&) const = default;
};

std::optional<AllCourseRecord> parse_all_course_file(const QByteArray& bytes);
// Fails when the file cannot be read or is not an all-course file; `problem`
// then says why it could not be read (none: it read but is not one).
std::optional<AllCourseRecord> read_all_course_file(const QString& path, platform::FileProblem* problem = nullptr);
QByteArray all_course_file_bytes(const AllCourseRecord& record);
bool write_all_course_file(const QString& path, const AllCourseRecord& record,
                           platform::FileProblem* problem = nullptr);

// A new file for the player, started on `today`: its first line a date literal.
bool create_all_course_file(const QString& path, const QString& player_name, double today,
                            platform::FileProblem* problem = nullptr);

// Adds one round of the open course as its save left it: with the counters
// and par sums that the save kept on it.
void add_round_to_all_course_record(AllCourseRecord& all, const RoundEntry& round, const course::CourseRecord& course,
                                    double today);

}  // namespace scores
