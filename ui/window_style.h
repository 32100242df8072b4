#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace ui {

// The look the windows share: a plain background colour and the layouts'
// 8.25-point sans-serif.
void set_background_colour(QWidget* widget, const QColor& colour);
QFont window_font(bool bold = true);

}  // namespace ui
