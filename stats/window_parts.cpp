#include "window_parts.h"

#include <QDialog>
#include <QFrame>
#include <QMenuBar>
#include <QVBoxLayout>

namespace stats {

QFrame* line_shape(QWidget* parent, const QString& name, const QRect& geometry, const QColor& colour) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setGeometry(geometry);
    f->setAutoFillBackground(true);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, colour);
    f->setPalette(pal);
    return f;
}

void place_under_menu_bar(QDialog* window, QMenuBar* bar, QWidget* area) {
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(bar);
    layout->addWidget(area);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // A layout otherwise sizes its window only when it is shown.
    layout->activate();
}

}  // namespace stats
