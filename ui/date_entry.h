#pragma once

#include <QMetaObject>
#include <qnamespace.h>

class QWidget;

namespace ui {

class TextBox;

// Whether a box that lost the focus for `reason` was left by the user:
// another window coming forward, or the box's own window going, is not
// leaving it.
bool left_by_user(const QWidget* box, Qt::FocusReason reason);

// Every date box refuses a text alike: "<text> is not a valid date.",
// without a beep, and the focus back in the box.
void refuse_date(TextBox* box);

// The Date box of a window where a round is entered, bound to the round's
// day (0 = none chosen, shared by the windows that enter rounds). Leaving
// the box takes the date typed as that day, or refuses the text with
// "<text> is not a valid date." and keeps the focus in the box; the day
// keeps its value then. The scorecard and the handicap window share this
// one box, so that a day refused or offered in one is refused or offered
// alike in the other.
class DateEntry {
public:
    DateEntry(TextBox* box, double& round_date);
    ~DateEntry();
    DateEntry(const DateEntry&) = delete;
    DateEntry& operator=(const DateEntry&) = delete;

    // The box := the round's day in the short date form; today in that form
    // when no day is chosen, which leaves the day 0 until the box is left.
    void show_round_date();
    // The same after the window was cleared for the next entry, but with no
    // day chosen today as platform::today_entry_text writes it.
    void show_cleared();

    // The box was left: takes its date, or refuses it.
    void left();
    // Whether the day holds the date shown. A command that needs the date
    // goes on only then: after a refusal the user has just been told, and a
    // box never left is checked now.
    bool ready();
    // "+" and "-": the day moved by `days` and shown. False, with nothing
    // changed, when the box holds no date or the step would reach day 0.
    bool step(int days);

private:
    enum class State { unchecked, valid, refused };

    void show(const QString& text);

    TextBox* box_;
    double& round_date_;
    State state_ = State::unchecked;
    QMetaObject::Connection changed_;
    QMetaObject::Connection lost_focus_;
};

}  // namespace ui
