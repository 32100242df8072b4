#include "row_edits.h"

#include "handicap_figures.h"
#include "handicap_rules.h"

#include "platform/dates.h"
#include "platform/numbers.h"

#include <cmath>

namespace handicap {

namespace {

// A quotient held as a single, cut to four characters; never infinite,
// so the file can always carry it.
float cut_single(double quotient) {
    return cut_to_four(platform::clamped_single(quotient));
}

}  // namespace

// A row's day follows the rule of a round's date box.
std::optional<double> row_date(const QString& text) { return platform::parse_round_day(text); }

double revision_slope(const std::optional<QString>& answer) {
    const double slope = answer ? platform::leading_value(*answer) : 0;
    return slope == 0 || !std::isfinite(slope) ? double{kStandardSlope} : slope;
}

bool storable_score(double typed) { return std::isfinite(typed) && platform::fits_int16(platform::round_half_even(typed)); }

void revise_score(HandicapRecord& r, int row, double typed, float shown, float shown_preslope, double slope) {
    const double change = typed - static_cast<double>(shown);
    const float preslope = static_cast<float>(static_cast<double>(shown_preslope) + change);
    r.adjusted_score_by_row[row] = static_cast<int16>(platform::round_half_even(typed));
    r.preslope_differential_by_row[row] = preslope;
    r.slope_differential_by_row[row] = cut_single(preslope * kStandardSlope / slope);
    // A tournament row's gross score moved with its adjusted one: its
    // differential takes the same change at the same slope.
    const float tournament = r.tournament_differential_by_row[row];
    if (tournament != 0) {
        const double gross_difference = static_cast<double>(tournament) * slope / kStandardSlope + change;
        r.tournament_differential_by_row[row] = cut_single(gross_difference * kStandardSlope / slope);
    }
}

bool row_holds_value(const HandicapRecord& r, int row) {
    return r.adjusted_score_by_row[row] != 0 || r.date_by_row[row] != 0 || r.preslope_differential_by_row[row] != 0 ||
           r.slope_differential_by_row[row] != 0 || r.tournament_differential_by_row[row] != 0 ||
           r.cutoff_by_row[row] != 0 || r.used_flag_by_row[row] != 0;
}

bool delete_row(HandicapRecord& r, int row) {
    const bool held = row_holds_value(r, row);
    r.adjusted_score_by_row[row] = 0;
    r.date_by_row[row] = 0;
    r.preslope_differential_by_row[row] = 0;
    r.slope_differential_by_row[row] = 0;
    r.tournament_differential_by_row[row] = 0;
    r.cutoff_by_row[row] = 0;
    r.used_flag_by_row[row] = 0;
    return held;
}

}  // namespace handicap
