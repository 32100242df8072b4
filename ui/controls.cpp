#include "controls.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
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

void show_picture_whole(QLabel* label, const QPixmap& picture) {
    const QSize place = label->contentsRect().size();
    if (picture.isNull() || place.isEmpty()) return;
    const qreal ratio = label->devicePixelRatioF();
    QPixmap canvas(place * ratio);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    const QSize drawn = picture.deviceIndependentSize().toSize().scaled(place, Qt::KeepAspectRatio);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRect(QPoint((place.width() - drawn.width()) / 2, (place.height() - drawn.height()) / 2), drawn),
                 picture);
    p.end();
    label->setPixmap(canvas);
}

}  // namespace ui
