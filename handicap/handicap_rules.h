#pragma once

#include "handicap_record.h"

#include "course/course_rules.h"

#include <QString>
#include <array>

namespace handicap {

// The entry of a new differential as its boxes hold it, and the work list
// of the tournament reduction.
struct HandicapEntry {
    float entry_adjusted_score = 0;
    float entry_course_rating = 0;
    float entry_slope_rating = 0;
    std::array<float, kRows + 1> sorted_tournament_differentials{};
};

// An empty course rating box takes 72; an empty slope box the standard slope.
constexpr float kDefaultCourseRating = 72;
using course::kStandardSlope;

// A rating as the entry holds it: the box's number rounded to one decimal.
float entry_rating(const QString& text);
// A score as the entry holds it; a number beyond single precision is held
// at its end, which the checks then refuse.
float entry_score(const QString& text);

// The checks of a new differential, in order; the first refusal stops them.
enum class EntryRefusal { none, score, rating, slope };
struct EntryCheck {
    EntryRefusal refusal = EntryRefusal::none;
    QString title;
    QString text;
};
// Takes the defaults for empty rating boxes and the score's whole part
// into `entry`, then checks it.
EntryCheck check_entry(HandicapEntry& entry, bool rating_box_empty, bool slope_box_empty);
// The refusal of an adjusted score the program does not take, a new one
// or one typed over a row's; `shown` is the score as the golfer sees it.
EntryCheck score_refusal(const QString& shown);

// The text of a refusal, `value` naming the number refused: the
// leading-blank form of what the entry holds, or what was typed.
QString refusal_text(EntryRefusal refusal, const QString& value);
// Whether a box's number lies beyond single precision, so that the entry
// holds it at the end of that range: the refusal then names what was typed.
bool beyond_single(const QString& text);

// The pre-slope handicap for ten times the average pre-slope differential;
// 99 stands for "+1".
int16 preslope_handicap_for(float s);

// Rows 1 to 21 newest first, undated rows last; rows of equal date keep
// their order, except that `ahead` (a row just added) goes before the rows
// of its date.
void sort_rows_by_date(HandicapRecord& record, int ahead = 0);

// The number of differentials the computation averages: by the count, but
// never more than the rows 1 to 20 that hold one.
int differentials_averaged(const HandicapRecord& record);

// Pre-slope handicap, index and cut-off from the rows as they stand;
// clears the flag and cut-off columns. Returns the number averaged.
int compute_handicap(HandicapRecord& record);

// May lower the index from the two lowest tournament differentials above 0.
void apply_tournament_reduction(HandicapRecord& record, HandicapEntry& entry);

// The recompute after a change of the rows (a deletion lowers the count
// once): date sort and computation. Returns the number averaged.
int recompute_after_row_change(HandicapRecord& record, bool row_deleted);

// Adds the checked entry as a new row and recomputes, with the reduction
// for a tournament round. `gross_text` is the gross-score box of a
// tournament round. Returns the number averaged.
int save_differential(HandicapRecord& record, HandicapEntry& entry, double round_date, bool tournament,
                      const QString& gross_text);

}  // namespace handicap
