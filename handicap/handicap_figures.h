#pragma once

#include "handicap_record.h"

#include <QString>
#include <optional>

namespace handicap {

// A number's shortest plain decimal text (never an exponent) cut to its
// first four characters and read back: digits are dropped, not rounded
// (12.4752 -> 12.4, 100.8 -> 100, 0.0000123 -> 0).
float cut_to_four(float value);
double cut_to_four(double value);

// How many of the lowest differentials the handicap averages for a count.
int differentials_used(int count);

// The pre-slope handicap as shown: "+1" for a plus handicap, else the
// number with a leading blank.
QString preslope_text(int16 preslope_handicap);

// The handicap index as shown, one decimal.
QString index_text(float handicap_index);

// The handicap for a course of `slope`: index × slope ÷ 113, rounded to
// whole strokes with halves to the even number. Worked exactly on the
// numbers as the golfer sees them, their shortest decimal texts (7 digits
// for a single, as the handicap window shows the index; 15 for a double, as
// a box reads), not on their binary values, which lie a little above or
// below: 11.3 at slope 85 is 8.5 and gives 8. One rule for the handicap
// window, its report and the converter. Kept whole whatever its size; not a
// number, or infinite, when the product is.
double course_handicap(float index, double slope);
double course_handicap(double index, double slope);

// The index at the home slope over 113, rounded halves to even; none when
// no home slope is given or the result would not fit its 16-bit field.
std::optional<int> home_course_handicap(float handicap_index, int16 home_slope);

// The home course handicap as shown: the index at the home slope over 113,
// rounded halves to even, with a leading blank; `none` when no home slope
// is given, or when the result would not fit its 16-bit field.
QString home_course_handicap_text(float handicap_index, int16 home_slope, const QString& none);

}  // namespace handicap
