#include "handicap_figures.h"

#include "platform/numbers.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace handicap {

namespace {

// The number's plain decimal text with at most `digits` significant digits:
// the shortest form, but never with an exponent, so that a tiny value is cut
// to its leading zeros ("0.0000123" rather than "1.23E-5").
QString plain_text(double value, int digits) {
    if (value == 0 || !std::isfinite(value)) return platform::shortest(value);
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1);
    if (ec != std::errc()) return platform::shortest(value);
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = text.find('e');
    const bool negative = text.front() == '-';
    std::string significant;
    for (char c : text.substr(negative ? 1 : 0, e - (negative ? 1 : 0)))
        if (c != '.') significant += c;
    while (significant.size() > 1 && significant.back() == '0') significant.pop_back();
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);

    std::string plain = negative ? "-" : "";
    if (exponent < 0) {
        plain += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + significant;
    } else {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (significant.size() <= whole) {
            plain += significant + std::string(whole - significant.size(), '0');
        } else {
            plain += significant.substr(0, whole) + '.' + significant.substr(whole);
        }
    }
    return QString::fromLatin1(plain.data(), static_cast<qsizetype>(plain.size()));
}

double cut_text(double value, int digits) {
    const double kept = platform::leading_value(plain_text(value, digits).left(4));
    return kept == 0 ? 0 : kept;  // "-0.0" reads back as 0, not as a negative zero
}

}  // namespace

float cut_to_four(float value) { return static_cast<float>(cut_text(static_cast<double>(value), 7)); }

double cut_to_four(double value) { return cut_text(value, 15); }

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
