#include "window_style.h"

#include "platform/fonts.h"

#include <QPalette>
#include <QWidget>

namespace ui {

void set_background_colour(QWidget* widget, const QColor& colour) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

QFont window_font(bool bold) { return platform::font(QStringLiteral("MS Sans Serif"), 8.25, bold); }

}  // namespace ui
