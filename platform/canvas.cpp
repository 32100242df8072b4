#include "canvas.h"

#include "twips.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPaintEvent>

namespace platform {

Canvas::Canvas(QWidget* owner) : owner_(owner) {}

QRectF Canvas::scale() const {
    return QRectF(0, 0, twips(owner_->width()), twips(owner_->height()));
}

void Canvas::ensure_size() {
    const QSize want = owner_->size().expandedTo(image_.size());
    if (image_.size() == want && !image_.isNull()) return;
    QImage bigger(want.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    bigger.fill(Qt::transparent);
    if (!image_.isNull()) {
        QPainter p(&bigger);
        p.drawImage(0, 0, image_);
    }
    image_ = bigger;
}

void Canvas::set_print_position(double x, double y) {
    x_ = x;
    y_ = y;
}

void Canvas::print_line(const QString& text) {
    ensure_size();
    QPainter p(&image_);
    p.setFont(owner_->font());
    p.setPen(fore_color_);
    const QFontMetrics fm(owner_->font());
    p.drawText(QPoint(px(x_), px(y_) + fm.ascent()), text);
    // As after printing a line: back to the left edge, one line down.
    x_ = 0;
    y_ += twips(fm.height());
    owner_->update();
}

void Canvas::draw_line(double x1, double y1, double x2, double y2, const QColor& c) {
    ensure_size();
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(c, pen_width_ <= 1 ? 0 : pen_width_);
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    p.drawLine(QPoint(px(x1), px(y1)), QPoint(px(x2), px(y2)));
    x_ = x2;
    y_ = y2;
    owner_->update();
}

void Canvas::clear() {
    image_ = QImage();
    owner_->update();
}

void Canvas::paint(QPainter& painter) const {
    if (!image_.isNull()) painter.drawImage(0, 0, image_);
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), canvas_(this) {}

void PictureBox::set_background(const QColor& c) {
    background_ = c;
    update();
}

void PictureBox::set_picture(const QImage& picture) {
    picture_ = picture;
    update();
}

void PictureBox::set_single_border(bool on) {
    single_border_ = on;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (background_.isValid()) p.fillRect(rect(), background_);
    if (!picture_.isNull()) p.drawTiledPixmap(rect(), QPixmap::fromImage(picture_));
    canvas_.paint(p);
    if (single_border_) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace platform
