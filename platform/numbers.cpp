#include "numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace platform {

namespace {

bool is_skipped_blank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

// `value` with `digits` significant digits, as %g would write it but in
// the C locale whatever the user's; nullptr when it does not fit.
char* general_digits(double value, int digits, char* first, char* last) {
    const auto [end, ec] = std::to_chars(first, last, value, std::chars_format::general, digits);
    return ec == std::errc() ? end : nullptr;
}

double parsed(const char* first, const char* last) {
    double v = std::numeric_limits<double>::quiet_NaN();
    std::from_chars(first, last, v);
    return v;
}

// The shortest text's exponent: "1e+05" becomes "1E+5". Returns the length.
int trimmed_number(const char* text, const char* end, char* out) {
    const char* e = std::find(text, end, 'e');
    char* at = std::copy(text, e, out);
    if (e != end) {
        const char* exponent = e + 1;
        char sign = '+';
        if (exponent != end && (*exponent == '+' || *exponent == '-')) sign = *exponent++;
        while (end - exponent > 1 && *exponent == '0') ++exponent;
        *at++ = 'E';
        *at++ = sign;
        at = std::copy(exponent, end, at);
    }
    return static_cast<int>(at - out);
}

QString shortest_with_digits(double value, int digits) {
    if (std::isnan(value)) return QStringLiteral("0");
    if (value == 0) return QStringLiteral("0");
    char buffer[64];
    char* end = general_digits(value, digits, buffer, buffer + sizeof buffer);
    if (!end) end = buffer;
    char text[sizeof buffer];
    return QString::fromLatin1(text, trimmed_number(buffer, end, text));
}

// The fewest digits from `first` on whose text reads back as `value`.
template <class T>
int stored_digits(T value, int first, int last, bool (*reads_back)(const char*, const char*, T), char* out) {
    if (std::isnan(value) || value == 0) {
        *out = '0';
        return 1;
    }
    char buffer[64];
    char* end = buffer;
    for (int digits = first; digits <= last; ++digits) {
        end = general_digits(static_cast<double>(value), digits, buffer, buffer + sizeof buffer);
        if (!end) end = buffer;
        if (reads_back(buffer, end, value)) break;
    }
    return trimmed_number(buffer, end, out);
}

bool double_reads_back(const char* first, const char* last, double value) { return parsed(first, last) == value; }

bool single_reads_back(const char* first, const char* last, float value) {
    float back = 0;
    return to_single(parsed(first, last), back) && back == value;
}

// Rounds a non-negative decimal text of the form "ddd.ddd" to `decimals`
// places, halves away from zero, on the decimal digits themselves so that
// 0.125 shown with two places gives 0.13 as a user expects.
void round_decimal(QString& int_part, QString& frac_part, int decimals) {
    if (frac_part.size() <= decimals) {
        frac_part = frac_part.leftJustified(decimals, u'0');
        return;
    }
    const bool up = frac_part[decimals] >= u'5';
    frac_part.truncate(decimals);
    if (!up) return;
    QString digits = int_part + frac_part;
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0) {
        if (digits[i] == u'9') {
            digits[i] = u'0';
            --i;
        } else {
            digits[i] = QChar(digits[i].unicode() + 1);
            break;
        }
    }
    if (i < 0) digits.prepend(u'1');
    int_part = digits.left(digits.size() - decimals);
    frac_part = digits.right(decimals);
}

struct PatternToken {
    enum Kind { Digit0, DigitHash, Point, Literal } kind;
    QChar ch;
    bool is_digit() const { return kind == Digit0 || kind == DigitHash; }
};

// A digit-placeholder pattern read into its places.
struct NumberPattern {
    std::vector<PatternToken> tokens;
    bool percent = false;
    bool any_digit = false;
    int decimals = 0;  // the digit places after the point
    qsizetype point = 0;  // the index of the point, or the number of tokens
    qsizetype first_int_digit = -1;  // the leftmost digit place before the point
    qsizetype size() const { return static_cast<qsizetype>(tokens.size()); }
};

// The places and literals of a pattern; `percent` is set by a % that no
// quote or backslash makes a literal.
std::vector<PatternToken> pattern_tokens(const QString& pattern, bool& percent) {
    std::vector<PatternToken> tokens;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'\\') {
            if (i + 1 < pattern.size()) tokens.push_back({PatternToken::Literal, pattern[++i]});
        } else if (c == u'"') {
            for (++i; i < pattern.size() && pattern[i] != u'"'; ++i) tokens.push_back({PatternToken::Literal, pattern[i]});
        } else if (c == u'0') {
            tokens.push_back({PatternToken::Digit0, c});
        } else if (c == u'#') {
            tokens.push_back({PatternToken::DigitHash, c});
        } else if (c == u'.') {
            bool seen_point = false;
            for (const auto& t : tokens) seen_point = seen_point || t.kind == PatternToken::Point;
            tokens.push_back({seen_point ? PatternToken::Literal : PatternToken::Point, c});
        } else {
            if (c == u'%') percent = true;
            tokens.push_back({PatternToken::Literal, c});
        }
    }
    return tokens;
}

NumberPattern read_pattern(const QString& text) {
    NumberPattern p;
    p.tokens = pattern_tokens(text, p.percent);
    bool after_point = false;
    for (const auto& t : p.tokens) {
        if (t.kind == PatternToken::Point) after_point = true;
        if (t.is_digit()) {
            p.any_digit = true;
            if (after_point) ++p.decimals;
        }
    }
    p.point = p.size();
    for (qsizetype i = 0; i < p.size(); ++i)
        if (p.tokens[i].kind == PatternToken::Point) {
            p.point = i;
            break;
        }
    for (qsizetype i = 0; i < p.point; ++i)
        if (p.tokens[i].kind != PatternToken::Literal) {
            p.first_int_digit = i;
            break;
        }
    return p;
}

// A value's digits rounded to the pattern's decimals: the integer part
// without leading zeros (empty for 0), the fraction exactly `decimals` long.
struct RoundedDigits {
    QString int_part, frac_part;
    bool negative = false;
    bool is_zero = false;  // nothing but zeros once rounded: no minus sign
};

RoundedDigits rounded_digits(double value, const NumberPattern& pattern) {
    double v = pattern.percent ? value * 100.0 : value;
    if (!std::isfinite(v)) v = 0;
    RoundedDigits r;
    r.negative = v < 0;
    // Fifteen significant digits, as plain decimals, then rounded on the digits.
    const double magnitude = std::fabs(v);
    const int exponent = magnitude > 0 ? static_cast<int>(std::floor(std::log10(magnitude))) : 0;
    const QString plain = QString::number(magnitude, 'f', std::clamp(14 - exponent, 0, 40));
    r.int_part = plain.section(u'.', 0, 0);
    r.frac_part = plain.section(u'.', 1);
    round_decimal(r.int_part, r.frac_part, pattern.decimals);
    while (r.int_part.size() > 1 && r.int_part[0] == u'0') r.int_part.remove(0, 1);
    r.is_zero = r.int_part == u"0";
    for (QChar c : r.frac_part) r.is_zero = r.is_zero && c == u'0';
    if (r.int_part == u"0") r.int_part.clear();
    return r;
}

// The places before the point filled from the right; the leftmost one
// takes every digit left over.
QString filled_integer(const NumberPattern& pattern, const QString& int_part) {
    QString out;
    qsizetype d = int_part.size();
    for (qsizetype i = pattern.point - 1; i >= 0; --i) {
        const auto& t = pattern.tokens[i];
        if (t.kind == PatternToken::Literal) {
            out.prepend(t.ch);
            continue;
        }
        if (i == pattern.first_int_digit) {
            if (d > 0) out.prepend(int_part.left(d));
            else if (t.kind == PatternToken::Digit0) out.prepend(u'0');
            d = 0;
        } else if (d > 0) {
            out.prepend(int_part[--d]);
        } else if (t.kind == PatternToken::Digit0) {
            out.prepend(u'0');
        }
    }
    if (pattern.first_int_digit < 0 && !int_part.isEmpty()) {
        // No integer placeholders: the digits stand just before the point.
        out += int_part;
    }
    return out;
}

// The point and the places after it; trailing # places drop trailing zeros.
QString filled_fraction(const NumberPattern& pattern, const QString& frac_part) {
    int last_needed = -1;
    int k = 0;
    for (qsizetype i = pattern.point + 1; i < pattern.size(); ++i) {
        const auto& t = pattern.tokens[i];
        if (t.kind == PatternToken::Literal) continue;
        if (t.kind == PatternToken::Digit0 || frac_part[k] != u'0') last_needed = k;
        ++k;
    }
    QString out = QStringLiteral(".");
    k = 0;
    for (qsizetype i = pattern.point + 1; i < pattern.size(); ++i) {
        const auto& t = pattern.tokens[i];
        if (t.kind == PatternToken::Literal) {
            out += t.ch;
            continue;
        }
        if (k <= last_needed) out += frac_part[k];
        ++k;
    }
    return out;
}

}  // namespace

double leading_value(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skip = [&] {
        while (i < n && is_skipped_blank(text[i])) ++i;
    };
    skip();
    if (i + 1 < n && text[i] == u'&') {
        const QChar kind = text[i + 1].toUpper();
        int base = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
        if (base != 0) {
            i += 2;
            double v = 0;
            for (; i < n; ++i) {
                if (is_skipped_blank(text[i])) continue;
                int d = -1;
                const QChar c = text[i].toUpper();
                if (c >= u'0' && c <= u'9') d = c.unicode() - u'0';
                else if (base == 16 && c >= u'A' && c <= u'F') d = c.unicode() - u'A' + 10;
                if (d < 0 || d >= base) break;
                v = v * base + d;
            }
            return v;
        }
    }
    std::string digits;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        digits += static_cast<char>(text[i].unicode());
        ++i;
    }
    bool any_digit = false;
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (is_skipped_blank(c)) continue;
        if (c >= u'0' && c <= u'9') {
            digits += static_cast<char>(c.unicode());
            any_digit = true;
        } else if (c == u'.' && !point) {
            digits += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!any_digit) return 0;
    // Optional exponent: E or D, sign, digits; taken only when digits follow.
    if (i < n && (text[i].toUpper() == u'E' || text[i].toUpper() == u'D')) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        while (j < n && is_skipped_blank(text[j])) ++j;
        if (j < n && (text[j] == u'-' || text[j] == u'+')) exponent += static_cast<char>(text[j++].unicode());
        bool exp_digit = false;
        for (; j < n; ++j) {
            if (is_skipped_blank(text[j])) continue;
            if (text[j] < u'0' || text[j] > u'9') break;
            exponent += static_cast<char>(text[j].unicode());
            exp_digit = true;
        }
        if (exp_digit) digits += exponent;
    }
    // A point is the decimal separator whatever the user's locale says.
    const char* first = digits.data();
    if (*first == '+') ++first;
    double v = 0;
    if (std::from_chars(first, digits.data() + digits.size(), v).ec != std::errc()) return 0;
    return std::isfinite(v) ? v : 0;
}

double round_half_even(double value) {
    const double r = std::round(value);
    if (std::fabs(value - std::trunc(value)) == 0.5) {
        // A tie: std::round went away from zero; step back when that is odd.
        if (std::fmod(r, 2.0) != 0) return r - std::copysign(1.0, value);
    }
    return r;
}

QString shortest(double value) { return shortest_with_digits(value, 15); }
QString shortest(float value) { return shortest_with_digits(static_cast<double>(value), 7); }
QString shortest(int value) { return QString::number(value); }

int stored_form(double value, char* out) { return stored_digits(value, 15, 17, double_reads_back, out); }
int stored_form(float value, char* out) { return stored_digits(value, 7, 9, single_reads_back, out); }

QString stored_form(double value) {
    char text[kStoredFormSize];
    return QString::fromLatin1(text, stored_form(value, text));
}

QString stored_form(float value) {
    char text[kStoredFormSize];
    return QString::fromLatin1(text, stored_form(value, text));
}

bool to_single(double value, float& out) {
    constexpr double largest = std::numeric_limits<float>::max();
    // Up to half a step beyond the largest single still rounds down to it;
    // from there on a conversion would overflow.
    const double edge = largest + std::ldexp(1.0, std::numeric_limits<float>::max_exponent - 1 -
                                                      std::numeric_limits<float>::digits);
    if (!(std::fabs(value) < edge)) return false;
    if (std::fabs(value) <= largest) out = static_cast<float>(value);
    else out = value > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
    return true;
}

float clamped_single(double value) {
    if (std::isnan(value)) return 0;
    constexpr double largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -largest, largest));
}

QString blank_led(double value) { return (value >= 0 ? QStringLiteral(" ") : QString()) + shortest(value); }
QString blank_led(float value) { return (value >= 0 ? QStringLiteral(" ") : QString()) + shortest(value); }
QString blank_led(int value) { return (value >= 0 ? QStringLiteral(" ") : QString()) + shortest(value); }

bool fits_int16(double value) {
    return value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max();
}

QString format_text(const QString& text, const QString& pattern) {
    // Walk the pattern from the right, taking characters of the text from the right.
    QString out;
    qsizetype t = text.size();
    qsizetype places = pattern.count(u'@');
    for (qsizetype p = pattern.size() - 1; p >= 0; --p) {
        const QChar c = pattern[p];
        if (c != u'@') {
            out.prepend(c);
            continue;
        }
        --places;
        if (places == 0) {
            // The leftmost place takes whatever of the text is left.
            out.prepend(t > 0 ? text.left(t) : QStringLiteral(" "));
            t = 0;
        } else if (t > 0) {
            out.prepend(text[--t]);
        } else {
            out.prepend(u' ');
        }
    }
    return out;
}

QString format_number(double value, const QString& pattern) {
    if (pattern.contains(u'@')) return format_text(shortest(value), pattern);
    const NumberPattern p = read_pattern(pattern);
    if (!p.any_digit) {
        QString out;
        for (const auto& t : p.tokens) out += t.ch;
        return out;
    }
    const RoundedDigits digits = rounded_digits(value, p);
    QString out = filled_integer(p, digits.int_part);
    if (p.point < p.size()) out += filled_fraction(p, digits.frac_part);
    if (digits.negative && !digits.is_zero) out.prepend(u'-');
    return out;
}

}  // namespace platform
