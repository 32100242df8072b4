#pragma once

#include <QString>

namespace handicap {

// The handicap for a course of `slope`: index × slope ÷ 113, rounded to
// whole strokes with halves to even. Kept whole, whatever its size: it is
// shown, never stored.
double course_handicap_for_slope(double index, double slope);

// What the converter shows: the index at load (empty for 0) and a result,
// both with a leading blank unless negative.
QString converter_index_text(float index);
QString converter_result_text(double result);

}  // namespace handicap
