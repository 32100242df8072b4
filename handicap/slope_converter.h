#pragma once

#include <QString>
#include <optional>

namespace handicap {

// What the converter shows: the index at load (empty for 0) and a result
// of `course_handicap` (handicap_figures.h), both with a leading blank
// unless negative.
QString converter_index_text(float index);
// The result is held in 16 bits: one outside -32768 to 32767, or not a
// number, is the handicap of no golfer and is not shown (nullopt). One
// that is shown is shown whole, never cut to a number that reads as another.
std::optional<QString> converter_result_text(double result);

// The refusal of a result that is not shown; `index` and `slope` name what
// was typed, as the box repeats it.
QString converter_refusal_title();
QString converter_refusal_text(const QString& index, const QString& slope);

}  // namespace handicap
