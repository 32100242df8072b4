#pragma once

#include "platform/dialogs.h"

#include <QString>

namespace testing_support {

// The message box of `box` as the golfer sees it, laid out on the screen:
// its frame lies within the screen's available area, and every word of
// its text is drawn whole in its room. `when` names the case.
void expect_box_on_screen(const platform::ScriptedResponder::Box& box, const QString& when = QString());

// `shown` is what a message repeats of `typed`: all of it when it fits a
// line of the box, else its start and its end either side of one "…",
// on one line, with nothing else changed.
void expect_echo_of(const QString& shown, const QString& typed);

// The part of `text` between `before` and `after`; fails when the text
// does not begin and end with them.
QString echoed_part(const QString& text, const QString& before, const QString& after);

// Widest texts a golfer can put in a box, for the echo checks: 300 digits,
// and 10,000 characters of words that the box may break between.
QString three_hundred_digits();
QString ten_thousand_characters();

}  // namespace testing_support
