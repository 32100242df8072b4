#include "handicap_figures.h"

#include "platform/numbers.h"

namespace handicap {

float cut_to_four(float value) {
    return static_cast<float>(platform::leading_value(platform::shortest(value).left(4)));
}

double cut_to_four(double value) { return platform::leading_value(platform::shortest(value).left(4)); }

int differentials_used(int count) {
    if (count < 5) return 0;
    if (count >= 20) return 10;
    if (count == 19) return 9;
    return (count - 2) / 2;
}

QString preslope_text(int16 preslope_handicap) {
    if (preslope_handicap == kPlusHandicap) return QStringLiteral("+1");
    return platform::blank_led(int{preslope_handicap});
}

QString index_text(float handicap_index) { return platform::format_number(handicap_index, QStringLiteral("#0.0")); }

std::optional<int> home_course_handicap(float handicap_index, int16 home_slope) {
    if (home_slope < 1) return std::nullopt;
    const float exact = handicap_index * static_cast<float>(home_slope) / 113.0f;
    const double whole = platform::round_half_even(exact);
    if (!platform::fits_int16(whole)) return std::nullopt;
    return static_cast<int>(whole);
}

QString home_course_handicap_text(float handicap_index, int16 home_slope, const QString& none) {
    const std::optional<int> whole = home_course_handicap(handicap_index, home_slope);
    if (!whole) return none;
    return platform::blank_led(cut_to_four(static_cast<double>(*whole)));
}

}  // namespace handicap
