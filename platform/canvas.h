#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QWidget>

namespace platform {

// What a window or picture box offers to code that draws on it: its
// drawing area in twips, a pen width in pixels, a text colour, a print
// position, printing a line of text and drawing a line.
class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;
    virtual QRectF scale() const = 0;  // left, top, width, height in twips
    virtual int pen_width() const = 0;
    virtual void set_pen_width(int pixels) = 0;
    virtual QColor fore_color() const = 0;
    virtual void set_fore_color(const QColor& c) = 0;
    virtual void set_print_position(double x, double y) = 0;
    virtual void print_line(const QString& text) = 0;
    virtual void draw_line(double x1, double y1, double x2, double y2, const QColor& c) = 0;
};

// A layer that keeps what is drawn on a widget's background across
// repaints. The owner paints it first in its paintEvent.
class Canvas : public DrawingSurface {
public:
    explicit Canvas(QWidget* owner);

    QRectF scale() const override;
    int pen_width() const override { return pen_width_; }
    void set_pen_width(int pixels) override { pen_width_ = pixels; }
    QColor fore_color() const override { return fore_color_; }
    void set_fore_color(const QColor& c) override { fore_color_ = c; }
    void set_print_position(double x, double y) override;
    void print_line(const QString& text) override;
    void draw_line(double x1, double y1, double x2, double y2, const QColor& c) override;

    void clear();
    void paint(QPainter& painter) const;
    // What has been drawn, in logical pixels, on a transparent ground.
    QImage image() const { return image_; }

private:
    void ensure_size();

    QWidget* owner_;
    QImage image_;
    int pen_width_ = 1;
    QColor fore_color_ = Qt::black;
    double x_ = 0;
    double y_ = 0;
};

// A picture box: a background colour, child controls, and drawing that
// stays; borderless unless given the single black border.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    Canvas& canvas() { return canvas_; }
    void set_background(const QColor& c);
    void set_picture(const QImage& picture);  // tiled over the background
    void set_single_border(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Canvas canvas_;
    QColor background_;
    QImage picture_;
    bool single_border_ = false;
};

}  // namespace platform
