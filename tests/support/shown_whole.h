#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <initializer_list>

class QLabel;
class QLineEdit;

namespace testing_support {

// How many pixels a control's text lacks to be drawn whole in the room its
// style gives it: 0 when every line of it fits. Measured on the text as
// drawn, in the control's own font, so that a label that clips without an
// ellipsis fails as surely as one that elides.
int text_shortfall(const QLabel* label);
int text_shortfall(const QLineEdit* box);

// The contents rectangle of a line edit as its style lays it out, before
// its text margins.
QRect line_edit_contents(const QLineEdit* box);

// The named labels and text boxes of a window each show their whole text;
// `when` says what the window was showing, for the failure message.
void expect_shown_whole(const QWidget* window, std::initializer_list<const char*> names,
                        const QString& when = QString());

// A label's picture is drawn at the size of its place, neither cut off nor
// smaller: its pixmap has the size of the label's contents rectangle.
void expect_picture_fills(const QLabel* label);

}  // namespace testing_support
