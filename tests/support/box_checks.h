#pragma once

#include "platform/dialogs.h"

#include <QString>

class QLineEdit;

namespace testing_support {

// The message box of `box` as the golfer sees it, laid out on the screen:
// its frame lies within the screen's available area, and every word of
// its text is drawn whole in its room, what it repeats on one line.
// `when` names the case. TARNWICK_KEEP_BOX=file.png keeps a picture of it.
void expect_box_on_screen(const platform::ScriptedResponder::Box& box, const QString& when = QString());

// `shown` is what a message repeats of `typed`: all of it when it fits a
// line of the box, else its start and its end either side of one "…",
// on one line, with nothing else changed.
void expect_echo_of(const QString& shown, const QString& typed);

// The part of `text` between `before` and `after`; fails when the text
// does not begin and end with them.
QString echoed_part(const QString& text, const QString& before, const QString& after);

// Widest texts a golfer can put in a box, for the echo checks: 300 digits,
// and 10,000 characters of words after a number too large for any box.
QString three_hundred_digits();
QString ten_thousand_characters();

// Puts `text` into a box as a golfer pastes it: the box entered by Tab,
// Ctrl+V over what it selects.
void paste_into(QLineEdit* box, const QString& text);

// A box that has lost the focus shows the start of its text: it is drawn
// as the same box draws its text from the start, and its text is wider
// than the box, so that the end would show otherwise.
void expect_shows_start(const QLineEdit* box);

}  // namespace testing_support
