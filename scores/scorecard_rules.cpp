/*
 * Holds the number rules of the scorecard, free of any window: texts become whole values, values
 * are tested against 16 bits and summed by nine, and doubtful entries yield a message for the
 * caller to show. The storable checks judge a text before it is accepted; hole_entry and nine_sum
 * then fall back to 0 if a value still does not fit.
 */
#include "scorecard_rules.h"

#include "platform/numbers.h"
#include "platform/text.h"

namespace scores {

namespace {

int first_hole_of_nine(int hole) { return on_front_nine(hole) ? 1 : 10; }

}  // namespace

bool on_front_nine(int hole) { return hole <= 9; }

double hole_value(const QString& text) { return platform::round_half_even(platform::leading_value(text)); }

int16 hole_entry(const QString& text) {
    const double v = hole_value(text);
    return platform::fits_int16(v) ? static_cast<int16>(v) : int16{0};
}

bool hole_texts_storable(const ByHole<QString>& texts, int hole) {
    const double v = hole_value(texts[hole]);
    if (v < 0 || !platform::fits_int16(v)) return false;
    // The nine's sum is a 16-bit value as well.
    double sum = 0;
    // Added up as a double, so the sum cannot wrap before it is tested: 32000 beside 800 on the
    // other holes is refused, though each fits alone.
    for (int h = first_hole_of_nine(hole), last = h + 8; h <= last; ++h) sum += hole_value(texts[h]);
    return platform::fits_int16(sum);
}

bool round_count_storable(double value) { return value >= 0 && platform::fits_int16(value); }

int16 nine_sum(const ByHole<int16>& values, int hole) {
    int sum = 0;
    for (int h = first_hole_of_nine(hole), last = h + 8; h <= last; ++h) sum += values[h];
    return platform::fits_int16(sum) ? static_cast<int16>(sum) : int16{0};
}

std::optional<CardMessage> hole_query(CardRow row, int value) {
    // The limit itself passes: 14 strokes are silent, 15 raise the query.
    if (row == CardRow::score && value > 14)
        return CardMessage{QStringLiteral("Are you sure you have entered the correct score?"),
                           QStringLiteral("Score Query")};
    if (row == CardRow::putts && value > 9)
        return CardMessage{QStringLiteral("Are you sure!"), QStringLiteral("Score Query")};
    return std::nullopt;
}

std::optional<CardMessage> fairways_refusal(float fairways, int16 available) {
    if (!(fairways > available)) return std::nullopt;
    return CardMessage{QStringLiteral("Par 3's are not counted in this statistic.") + platform::kCrLf +
                           QStringLiteral("The maximum number of Fairways available") +
                           QStringLiteral(" on this course is ") + platform::blank_led(int{available}),
                       QStringLiteral("Incorrect Fairway calculation")};
}

}  // namespace scores
