#include "handicap_rules.h"

#include "handicap_figures.h"

#include "platform/numbers.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace handicap {

namespace {

// Upper bounds of the pre-slope ranges: U(h) ends the range that gives h.
constexpr double kUpper[40] = {5.3,   15.7,  26.1,  36.5,  46.9,  57.3,  67.8,  78.2,  88.6,  99,
                               109.4, 119.8, 130.3, 140.7, 151.1, 161.5, 171.9, 182.3, 192.8, 203.2,
                               213.6, 224,   234.4, 244.8, 255.3, 265.7, 276.1, 286.5, 296.9, 307.3,
                               317.8, 328.2, 338.6, 349,   359.4, 369.8, 380.3, 390.7, 401.1, 411.5};

bool holds_row(const HandicapRecord& r, int row) { return r.date_by_row[row] > 0; }

// The rows 1 to `last` that hold a differential.
int dated_rows(const HandicapRecord& r, int last) {
    int n = 0;
    for (int row = 1; row <= last; ++row)
        if (holds_row(r, row)) ++n;
    return n;
}

// The `k` lowest values of a column over the dated rows, lowest first.
std::vector<float> lowest(const HandicapRecord& r, const ByRow<float>& column, int k) {
    std::vector<float> values;
    for (int row = 1; row <= kRows; ++row)
        if (holds_row(r, row)) values.push_back(column[row]);
    std::stable_sort(values.begin(), values.end());
    values.resize(std::min<size_t>(values.size(), static_cast<size_t>(k)));
    return values;
}

float sum_of(const std::vector<float>& values) {
    float sum = 0;
    for (float v : values) sum += v;
    return sum;
}

// The quotient of a differential, cut to four characters.
float slope_differential(float difference, float slope) {
    const float quotient = difference * kStandardSlope / slope;
    return cut_to_four(quotient);
}

}  // namespace

float entry_rating(const QString& text) {
    const QString tenth = platform::format_number(platform::leading_value(text), QStringLiteral("#0.0"));
    return platform::clamped_single(platform::leading_value(tenth));
}

float entry_score(const QString& text) { return platform::clamped_single(platform::leading_value(text)); }

QString refusal_text(EntryRefusal refusal, const QString& value) {
    const QString verify = QStringLiteral(" Please verify!");
    switch (refusal) {
        case EntryRefusal::score:
            return QStringLiteral("Your score of ") + value + QStringLiteral(" is outside the scope of this program.") +
                   verify;
        case EntryRefusal::rating:
            return QStringLiteral("The Course Rating of ") + value + QStringLiteral(" is invalid.") + verify;
        case EntryRefusal::slope:
            return QStringLiteral("The Slope Rating of ") + value + QStringLiteral(" is invalid.") + verify;
        case EntryRefusal::none: break;
    }
    return {};
}

bool beyond_single(const QString& text) {
    float held = 0;
    return !platform::to_single(platform::leading_value(text), held);
}

EntryCheck check_entry(HandicapEntry& entry, bool rating_box_empty, bool slope_box_empty) {
    if (rating_box_empty) entry.entry_course_rating = kDefaultCourseRating;
    if (slope_box_empty) entry.entry_slope_rating = kStandardSlope;
    entry.entry_adjusted_score = std::floor(entry.entry_adjusted_score);
    const float score = entry.entry_adjusted_score;
    if (score <= 50 || score >= 200) return score_refusal(platform::blank_led(score));
    const float rating = entry.entry_course_rating;
    if (rating <= 50 || rating >= 100)
        return {EntryRefusal::rating, QStringLiteral("Invalid Rating"),
                refusal_text(EntryRefusal::rating, platform::blank_led(rating))};
    const float slope = entry.entry_slope_rating;
    // Not the new course's 80: the slope is a typed tenth, and 79.1 counts.
    if (!course::differential_slope_accepted(slope))
        return {EntryRefusal::slope, QStringLiteral("Invalid slope"),
                refusal_text(EntryRefusal::slope, platform::blank_led(slope))};
    return {};
}

EntryCheck score_refusal(const QString& shown) {
    return {EntryRefusal::score, QStringLiteral("Invalid Score"), refusal_text(EntryRefusal::score, shown)};
}

int16 preslope_handicap_for(float s) {
    const double v = s;
    // Below the plus range too a golfer is a plus handicap.
    if (v < -5.2) return kPlusHandicap;
    if (v < kUpper[0]) return 0;
    for (int h = 1; h <= 39; ++h)
        if (v >= kUpper[h - 1] && v < kUpper[h]) return static_cast<int16>(h);
    return 40;
}

void sort_rows_by_date(HandicapRecord& r, int ahead) {
    std::array<int, kOverflowRow> order;
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (r.date_by_row[a] != r.date_by_row[b]) return r.date_by_row[a] > r.date_by_row[b];
        return a == ahead && b != ahead;
    });
    const HandicapRecord before = r;
    for (int i = 0; i < kOverflowRow; ++i) {
        const int from = order[i], to = i + 1;
        r.adjusted_score_by_row[to] = before.adjusted_score_by_row[from];
        r.date_by_row[to] = before.date_by_row[from];
        r.preslope_differential_by_row[to] = before.preslope_differential_by_row[from];
        r.slope_differential_by_row[to] = before.slope_differential_by_row[from];
        r.tournament_differential_by_row[to] = before.tournament_differential_by_row[from];
        r.cutoff_by_row[to] = before.cutoff_by_row[from];
        r.used_flag_by_row[to] = before.used_flag_by_row[from];
    }
}

int differentials_averaged(const HandicapRecord& r) {
    return std::min(differentials_used(r.count_differentials), dated_rows(r, kRows));
}

int compute_handicap(HandicapRecord& r) {
    for (int row = 1; row <= kRows; ++row) {
        r.used_flag_by_row[row] = 0;
        r.cutoff_by_row[row] = 0;
    }
    const int k = differentials_averaged(r);
    if (k == 0) {
        r.preslope_handicap = preslope_handicap_for(0);
        r.handicap_index = 0;
        return 0;
    }
    const std::vector<float> preslope = lowest(r, r.preslope_differential_by_row, k);
    const float sum = sum_of(preslope);
    // Ten times the average. For ten differentials that is the sum itself,
    // taken as it stands: in single precision ten times the sum over ten
    // need not give the sum back, and can lift a sum just under a range's
    // bound (119.799995) onto it (119.800003), a stroke higher.
    const float s = k == 10 ? sum : 10.0f * sum / static_cast<float>(k);
    r.preslope_handicap = preslope_handicap_for(s);

    const std::vector<float> slope = lowest(r, r.slope_differential_by_row, k);
    const float average = sum_of(slope) / static_cast<float>(k);
    const QString tenth = platform::format_number(0.96 * static_cast<double>(average), QStringLiteral("#0.0"));
    r.handicap_index = static_cast<float>(platform::leading_value(tenth));
    r.cutoff_by_row[1] = slope.back();
    return k;
}

void apply_tournament_reduction(HandicapRecord& r, HandicapEntry& entry) {
    std::vector<float> t;
    for (int row = 1; row <= kRows; ++row)
        if (r.tournament_differential_by_row[row] > 0) t.push_back(r.tournament_differential_by_row[row]);
    std::stable_sort(t.begin(), t.end());
    entry.sorted_tournament_differentials.fill(0);
    std::copy(t.begin(), t.end(), entry.sorted_tournament_differentials.begin() + 1);

    const int m = static_cast<int>(t.size());
    if (m < 2) return;
    const float base = m == 2 ? 3.0f : m == 3 ? 3.5f : m == 4 ? 4.0f : m == 5 ? 4.3f : m <= 9 ? 4.5f : m <= 19 ? 5.0f : 5.5f;
    const float distance = r.handicap_index - t[1];
    if (distance < 3) return;
    const float candidate = base + (t[0] + t[1]) / 2.0f;
    if (candidate > 0 && candidate <= r.handicap_index - 1) r.handicap_index = candidate;
}

int recompute_after_row_change(HandicapRecord& r, bool row_deleted) {
    if (row_deleted) {
        // A hand-edited file may say fewer differentials than it holds: the
        // count never goes below none, nor wraps.
        if (r.count_differentials > 0) r.count_differentials = static_cast<int16>(r.count_differentials - 1);
        // A file read back after a twenty-first row dropped out says 21 but
        // holds 20, its overflow slot empty: what is left is what is held.
        const int held = dated_rows(r, kOverflowRow);
        if (r.count_differentials > held) r.count_differentials = static_cast<int16>(held);
    }
    sort_rows_by_date(r);
    return compute_handicap(r);
}

int save_differential(HandicapRecord& r, HandicapEntry& entry, double round_date, bool tournament,
                      const QString& gross_text) {
    // A count a file written elsewhere holds below its rows is raised to them.
    const int base = std::clamp<int>(std::max<int>(r.count_differentials, dated_rows(r, kRows)), 0, kOverflowRow);
    r.count_differentials = static_cast<int16>(std::min(base + 1, kOverflowRow));
    // The new row never overwrites a stored one: the first empty row, else the slot.
    int n = kOverflowRow;
    for (int row = 1; row <= kRows; ++row) {
        if (r.date_by_row[row] == 0) {
            n = row;
            break;
        }
    }

    const float score = entry.entry_adjusted_score;
    const float rating = entry.entry_course_rating;
    const float slope = entry.entry_slope_rating;
    r.preslope_differential_by_row[n] = score - rating;
    r.slope_differential_by_row[n] = slope_differential(score - rating, slope);
    r.date_by_row[n] = round_date;
    r.adjusted_score_by_row[n] = static_cast<int16>(score);
    r.tournament_differential_by_row[n] = 0;
    if (tournament) {
        if (gross_text.isEmpty()) {
            r.tournament_differential_by_row[n] = slope_differential(score - rating, slope);
        } else {
            // A typed gross score is worked in double precision.
            const double gross = std::floor(platform::leading_value(gross_text));
            const double quotient = (gross - static_cast<double>(rating)) * kStandardSlope / static_cast<double>(slope);
            r.tournament_differential_by_row[n] = platform::clamped_single(cut_to_four(quotient));
        }
    }
    r.cutoff_by_row[n] = 0;
    r.used_flag_by_row[n] = 0;

    sort_rows_by_date(r, n);
    const int used = compute_handicap(r);
    if (tournament) apply_tournament_reduction(r, entry);
    return used;
}

}  // namespace handicap
