#pragma once

#include "course/course_record.h"

#include <QString>
#include <optional>

namespace scores {

using course::ByHole;
using course::int16;

// The two rows of holes on the scorecard.
enum class CardRow { score, putts };

// Holes 1 to 9 are the front nine, 10 to 18 the back nine.
bool on_front_nine(int hole);

// A hole's value as its box's text gives it: the leading number rounded to
// whole, halves to even; 0 for an empty text.
double hole_value(const QString& text);

// What the round keeps of a hole's box: its value, or 0 when it does not
// fit the 16-bit field (which the box's own check keeps from happening).
int16 hole_entry(const QString& text);

// Whether the texts of one row's boxes can stand, as text that arrives
// without keys (pasting) into `hole` would leave them: the hole's value is
// not negative and fits a 16-bit field, and so does the sum of its nine.
bool hole_texts_storable(const ByHole<QString>& texts, int hole);

// Whether a typed count of the round (fairways, sand saves), which the
// last-20 lists keep in 16 bits, can stand: not negative, and within them.
bool round_count_storable(double value);

// The sum of the nine that holds `hole`, 0 when it does not fit 16 bits.
int16 nine_sum(const ByHole<int16>& values, int hole);

// A message of the scorecard's checks as it is typed, shown after a beep;
// the window chooses the box.
struct CardMessage {
    QString text;
    QString title;
};

// The query a hole's value raises, a warning only: a score above 14,
// putts above 9. Shown as information.
std::optional<CardMessage> hole_query(CardRow row, int value);

// Fairways above those the course offers are refused: shown with the
// exclamation icon, and the box is emptied.
std::optional<CardMessage> fairways_refusal(float fairways, int16 available);

}  // namespace scores
