#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QPixmap;
class QPushButton;
class QWidget;

namespace ui {

// A label placed in pixels, named for tests to find.
QLabel* make_label(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                   Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// Shows a picture whole in a label's place: scaled to fit with its shape
// kept, centred on a clear ground, so that nothing of it is cut off. A
// missing picture leaves the label empty.
void show_picture_whole(QLabel* label, const QPixmap& picture);

// A command button placed in pixels. Enter in a text box presses none of
// them: a window's buttons act only when clicked or pressed themselves.
QPushButton* make_button(QWidget* parent, const QString& name, const QString& text, const QRect& geometry);

}  // namespace ui
