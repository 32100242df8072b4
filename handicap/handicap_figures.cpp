#include "handicap_figures.h"

#include "course/course_rules.h"
#include "platform/numbers.h"

namespace handicap {

namespace {

// The shortest text of a number, written out without an exponent, so that
// a tiny value is cut to its leading zeros ("0.0000123", not "1.23E-05").
QString plain_text(const QString& shortest) {
    const qsizetype e = shortest.indexOf(QLatin1Char('E'), 0, Qt::CaseInsensitive);
    if (e < 0) return shortest;
    const bool negative = shortest.startsWith(QLatin1Char('-'));
    QString mantissa = shortest.mid(negative ? 1 : 0, e - (negative ? 1 : 0));
    const qsizetype point = mantissa.indexOf(QLatin1Char('.'));
    const qsizetype whole_digits = point < 0 ? mantissa.size() : point;
    mantissa.remove(QLatin1Char('.'));
    const qsizetype at = whole_digits + shortest.mid(e + 1).toInt();  // where the point falls
    QString plain;
    if (at <= 0) plain = QStringLiteral("0.") + QString(-at, QLatin1Char('0')) + mantissa;
    else if (at >= mantissa.size()) plain = mantissa + QString(at - mantissa.size(), QLatin1Char('0'));
    else plain = mantissa.left(at) + QLatin1Char('.') + mantissa.mid(at);
    return negative ? QLatin1Char('-') + plain : plain;
}

double cut_text(const QString& shortest) {
    const double kept = platform::leading_value(plain_text(shortest).left(4));
    return kept == 0 ? 0 : kept;  // "-0.0" reads back as 0, not as a negative zero
}

}  // namespace

float cut_to_four(float value) { return static_cast<float>(cut_text(platform::shortest(value))); }

double cut_to_four(double value) { return cut_text(platform::shortest(value)); }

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
    const float exact = handicap_index * static_cast<float>(home_slope) / course::kStandardSlope;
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
