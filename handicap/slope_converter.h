#pragma once

#include <QString>

namespace handicap {

// What the converter shows: the index at load (empty for 0) and a result
// of `course_handicap` (handicap_figures.h), both with a leading blank
// unless negative. The result is shown whole, whatever its size: it is
// never stored.
QString converter_index_text(float index);
QString converter_result_text(double result);

}  // namespace handicap
