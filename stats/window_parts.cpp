#include "window_parts.h"

#include <QDialog>
#include <QFrame>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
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

QPixmap picture_for_place(const QPixmap& picture, const QSize& place, double pixel_ratio) {
    if (picture.isNull() || place.isEmpty()) return picture;
    QPixmap canvas(place * pixel_ratio);
    canvas.setDevicePixelRatio(pixel_ratio);
    canvas.fill(Qt::transparent);
    const QSize drawn = picture.deviceIndependentSize().toSize().scaled(place, Qt::KeepAspectRatio);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRect(QPoint((place.width() - drawn.width()) / 2, (place.height() - drawn.height()) / 2), drawn),
                 picture);
    return canvas;
}

}  // namespace stats
