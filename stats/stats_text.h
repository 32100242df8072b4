#pragma once

#include "platform/dates.h"
#include "platform/numbers.h"

#include <QString>

namespace stats {

// A figure in one of the number patterns of the screens and reports.
inline QString fmt(double value, const char* pattern) {
    return platform::format_number(value, QString::fromLatin1(pattern));
}

// A day as the reports print it ("March 14, 2026") and as the windows show
// it ("Mar 14, 2026").
inline QString long_date(double day) { return platform::format_date(day, QStringLiteral("mmmm dd, yyyy")); }
inline QString medium_date(double day) { return platform::format_date(day, QStringLiteral("mmm dd, yyyy")); }

}  // namespace stats
