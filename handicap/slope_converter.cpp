#include "slope_converter.h"

#include "course/course_rules.h"
#include "platform/numbers.h"

#include <cmath>

namespace handicap {

double course_handicap_for_slope(double index, double slope) {
    const double result = platform::round_half_even(index * slope / double{course::kStandardSlope});
    return result == 0 ? 0 : result;  // no "-0"
}

QString converter_index_text(float index) { return index == 0 ? QString() : platform::blank_led(index); }

QString converter_result_text(double result) {
    if (!std::isfinite(result)) return QString();
    return platform::blank_led(result);
}

}  // namespace handicap
