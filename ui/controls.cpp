#include "controls.h"

#include <QLabel>
#include <QPushButton>

namespace ui {

QLabel* make_label(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                   Qt::Alignment align) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setAlignment(align);
    return l;
}

QPushButton* make_button(QWidget* parent, const QString& name, const QString& text, const QRect& geometry) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    b->setAutoDefault(false);
    return b;
}

}  // namespace ui
