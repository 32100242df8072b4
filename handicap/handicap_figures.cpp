#include "handicap_figures.h"

#include "course/course_rules.h"
#include "platform/numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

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

// A number as its shortest text writes it, exactly: digits × 10^exponent.
struct Written {
    std::int64_t digits = 0;
    int exponent = 0;
};

Written written(const QString& shortest) {
    Written w;
    bool negative = false, after_point = false;
    for (qsizetype i = 0; i < shortest.size(); ++i) {
        const QChar c = shortest[i];
        if (c == u'-') {
            negative = true;
        } else if (c == u'.') {
            after_point = true;
        } else if (c == u'E' || c == u'e') {
            w.exponent += shortest.mid(i + 1).toInt();
            break;
        } else if (c.isDigit()) {
            w.digits = w.digits * 10 + c.digitValue();
            if (after_point) --w.exponent;
        }
    }
    if (negative) w.digits = -w.digits;
    return w;
}

// a × b into `out`; false, leaving `out` alone, when it would not fit.
bool multiply(std::int64_t a, std::int64_t b, std::int64_t& out) {
    if (a != 0 && std::llabs(b) > std::numeric_limits<std::int64_t>::max() / std::llabs(a)) return false;
    out = a * b;
    return true;
}

// i × s × 10^e ÷ 113 to the nearest whole number, halves to even, in whole
// numbers; none when a step would not fit in 64 bits (only a number typed
// with very many digits comes near).
std::optional<double> exact_course_handicap(Written index, Written slope) {
    std::int64_t over = 0;
    std::int64_t under = static_cast<std::int64_t>(course::kStandardSlope);
    if (!multiply(index.digits, slope.digits, over)) return std::nullopt;
    for (int e = index.exponent + slope.exponent; e > 0; --e)
        if (!multiply(over, 10, over)) return std::nullopt;
    for (int e = index.exponent + slope.exponent; e < 0; ++e)
        if (!multiply(under, 10, under)) return std::nullopt;
    std::int64_t whole = over / under;
    const std::int64_t rest = std::llabs(over % under);
    // Twice the rest against the divisor, without doubling either.
    if (rest > under - rest || (rest == under - rest && whole % 2 != 0)) whole += over < 0 ? -1 : 1;
    return static_cast<double>(whole);
}

double course_handicap_of(const QString& index, const QString& slope, double near) {
    // A quotient below 1/4 in size is 0 whatever its digits; one beyond
    // 1e15, far past any handicap, or one whose digits the exact sum cannot
    // hold, is rounded as its binary value gives it.
    if (std::isfinite(near) && std::fabs(near) < 0.25) return 0;
    if (std::isfinite(near) && std::fabs(near) <= 1e15) {
        if (const std::optional<double> exact = exact_course_handicap(written(index), written(slope))) return *exact;
    }
    const double whole = platform::round_half_even(near);
    return whole == 0 ? 0 : whole;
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

double course_handicap(float index, double slope) {
    return course_handicap_of(platform::shortest(index), platform::shortest(slope),
                              static_cast<double>(index) * slope / double{course::kStandardSlope});
}

double course_handicap(double index, double slope) {
    return course_handicap_of(platform::shortest(index), platform::shortest(slope),
                              index * slope / double{course::kStandardSlope});
}

std::optional<int> home_course_handicap(float handicap_index, int16 home_slope) {
    if (home_slope < 1) return std::nullopt;
    const double whole = course_handicap(handicap_index, static_cast<double>(home_slope));
    if (!platform::fits_int16(whole)) return std::nullopt;
    return static_cast<int>(whole);
}

QString home_course_handicap_text(float handicap_index, int16 home_slope, const QString& none) {
    const std::optional<int> whole = home_course_handicap(handicap_index, home_slope);
    if (!whole) return none;
    return platform::blank_led(cut_to_four(static_cast<double>(*whole)));
}

}  // namespace handicap
