#include "slope_converter.h"

#include "platform/numbers.h"

#include <cmath>

namespace handicap {

QString converter_index_text(float index) { return index == 0 ? QString() : platform::blank_led(index); }

QString converter_result_text(double result) {
    if (!std::isfinite(result)) return QString();
    return platform::blank_led(result);
}

}  // namespace handicap
