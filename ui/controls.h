#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace ui {

// A label placed in pixels, named for tests to find.
QLabel* make_label(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                   Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// A caption drawn for a narrower font than this system's: a little smaller
// until it fits its label, so that no word is cut off.
void shrink_to_fit(QLabel* label);

// A command button placed in pixels. Enter in a text box presses none of
// them: a window's buttons act only when clicked or pressed themselves.
QPushButton* make_button(QWidget* parent, const QString& name, const QString& text, const QRect& geometry);

}  // namespace ui
