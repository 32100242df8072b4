#pragma once

#include <QString>
#include <cstdint>

namespace platform {

// The numeric value a text begins with: blanks, tabs and line feeds are
// skipped, then an optional sign, digits with one point and an optional
// exponent; &H and &O prefixes give hexadecimal and octal. 0 when the text
// does not begin with a number.
double leading_value(const QString& text);

// Nearest whole number, halves to even (2.5 -> 2, 3.5 -> 4).
double round_half_even(double value);

// Shortest plain text of a number: no blank, a point as decimal separator,
// no point for whole values. Singles keep at most 7 significant digits,
// doubles 15.
QString shortest(double value);
QString shortest(float value);
QString shortest(int value);

// The text a record file keeps: the shortest form, with 15 significant
// digits (7 for a single) where those read back as the same value, and as
// many more as it takes where they do not (up to 17, 9 for a single).
// Independent of the C locale, so the decimal separator is always a point.
QString stored_form(double value);
QString stored_form(float value);
// The same into `out`, which has room for kStoredFormSize characters, for
// writers that build bytes; returns the length.
constexpr int kStoredFormSize = 32;
int stored_form(double value, char* out);
int stored_form(float value, char* out);

// A double as the nearest single. False, leaving `out` alone, when the
// value lies beyond what a single can hold (or is not a number).
bool to_single(double value, float& out);

// A double held in a single-precision field whatever it is: a value
// beyond a single's range is held at the range's end, which the field's
// checks then refuse, and one that is not a number is held as 0.
float clamped_single(double value);

// The same with a blank before zero and positive numbers (" 5", "-5").
QString blank_led(double value);
QString blank_led(float value);
QString blank_led(int value);

// Digit-placeholder patterns: 0 (digit always shown), # (digit when
// significant), one point, % (times 100, sign shown), \x (literal x),
// "text" literals; any other character stands as it is. A pattern with
// at-signs formats the number's shortest text as format_text does.
QString format_number(double value, const QString& pattern);

// Each @ is a character place filled from the right; a shorter text gets
// blanks on its left, a longer text is shown whole.
QString format_text(const QString& text, const QString& pattern);

// Checked conversion of a whole number into a 16-bit field.
bool fits_int16(double value);

}  // namespace platform
