#include "cup_tables.h"

#include "platform/numbers.h"
#include "platform/text.h"

namespace reference {

QString mens_rival_side(const QString& year) {
    return platform::leading_value(year) > 1977 ? QStringLiteral("Great Britain/Europe")
                                                : QStringLiteral("Great Britain");
}

QString cup_matches_text() {
    using platform::kCrLf;
    return QStringLiteral("The ") + QString::fromLatin1(kMensCupName).toUpper() +
           QStringLiteral(" is contested by Men professionals from the US") + kCrLf +
           QStringLiteral("and Europe on a bi-annual basis. Started in 1990 the ") +
           QString::fromLatin1(kLadiesCupName).toUpper() + kCrLf +
           QStringLiteral("is the the Ladies Equivalent. The PRESIDENT'S CUP features the US") + kCrLf +
           QStringLiteral("against a World Team excluding European players.") + kCrLf +
           QStringLiteral("The Tournaments are conducted using a match play format.") + kCrLf +
           QStringLiteral("They are one of golf's most exiting and pressure packed events.");
}

}  // namespace reference
