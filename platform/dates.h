#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace platform {

// Dates are day numbers: days since 30 December 1899.
double day_number(const QDate& date);
QDate date_from_day_number(double day);

// "Today" without the time of day. Tests set it; the program reads the clock.
QDate today();
double today_day_number();
void set_today_for_testing(const QDate& date);  // an invalid date goes back to the clock

// The system's short date form, with the year in four digits.
QString short_date_format();
QString short_date(double day);

// Date patterns: mmmm (month name), mmm (short name), mm, m, dd, d, yyyy,
// yy, "Short Date" alone for the short form; other characters stand.
QString format_date(double day, const QString& pattern);

// A date as a user types it: the short form, the numeric forms in the
// locale's order of day and month, yyyy-mm-dd, and forms with a month's
// name ("March 5, 1997", "5 Mar 1997"). A time of day after it is dropped.
std::optional<QDate> parse_date(const QString& text);

// The day of a round as a date box takes it: a text parse_date reads, as a
// whole day number above 0. Day 0 means "no date chosen" (and an empty
// handicap row), so it and the days before it are refused like a text that
// is no date.
std::optional<double> parse_round_day(const QString& text);

// Today as a date box offers it when no date is chosen: "mm-dd-yyyy" where
// the locale reads the month before the day, else the short date form, so
// that leaving the box reads back today in every locale.
QString today_entry_text();

// The inside of a #yyyy-mm-dd# literal.
std::optional<QDate> parse_date_literal(const QString& inside);

}  // namespace platform
