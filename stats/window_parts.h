#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QDialog;
class QFrame;
class QMenuBar;
class QWidget;

namespace stats {

// A line shape of the window designs: a filled strip one pixel thick.
QFrame* line_shape(QWidget* parent, const QString& name, const QRect& geometry, const QColor& colour);

// A window with a menu bar: the bar above `area`, which holds every other
// control and fixes the window's size. The size is settled at once, so
// that the window can be placed before it is shown.
void place_under_menu_bar(QDialog* window, QMenuBar* bar, QWidget* area);


}  // namespace stats
