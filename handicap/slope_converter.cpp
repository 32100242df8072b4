#include "slope_converter.h"

#include "platform/numbers.h"

namespace handicap {

QString converter_index_text(float index) { return index == 0 ? QString() : platform::blank_led(index); }

std::optional<QString> converter_result_text(double result) {
    if (!platform::fits_int16(result)) return std::nullopt;  // NaN too
    return platform::blank_led(result);
}

QString converter_refusal_title() { return QStringLiteral("Invalid Index or Slope"); }

QString converter_refusal_text(const QString& index, const QString& slope) {
    return QStringLiteral("A Handicap Index of ") + index + QStringLiteral(" at a Slope Rating of ") + slope +
           QStringLiteral(" is outside the scope of this converter. Please verify!");
}

}  // namespace handicap
