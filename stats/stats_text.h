#pragma once

#include "platform/dates.h"
#include "platform/numbers.h"

#include <QString>
#include <optional>

namespace stats {

// A figure in one of the number patterns of the screens and reports.
inline QString fmt(double value, const char* pattern) {
    return platform::format_number(value, QString::fromLatin1(pattern));
}
// A figure that may have no value (a course without rounds) leaves its cell
// empty.
template <class T>
QString fmt(const std::optional<T>& value, const char* pattern) {
    return value ? fmt(*value, pattern) : QString();
}
// The same with the text that stands in the cell instead.
template <class T>
QString fmt(const std::optional<T>& value, const char* pattern, const QString& none) {
    return value ? fmt(*value, pattern) : none;
}

// A day as the reports print it ("March 14, 2026") and as the windows show
// it ("Mar 14, 2026").
inline QString long_date(double day) { return platform::format_date(day, QStringLiteral("mmmm dd, yyyy")); }
inline QString medium_date(double day) { return platform::format_date(day, QStringLiteral("mmm dd, yyyy")); }

}  // namespace stats
