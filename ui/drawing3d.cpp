#include "drawing3d.h"

#include "platform/canvas.h"
#include "platform/twips.h"

#include <QWidget>
#include <cmath>

namespace ui {

namespace {

// Dark grey along the top and left, white along the right and bottom.
void sunken_rectangle(platform::DrawingSurface& s, double l, double t, double w, double h) {
    s.draw_line(l, t, l + w, t, kDarkGrey);
    s.draw_line(l + w, t, l + w, t + h, kWhite);
    s.draw_line(l + w, t + h, l, t + h, kWhite);
    s.draw_line(l, t + h, l, t, kDarkGrey);
}

// Positions and sizes are whole units, as the surfaces keep them.
double whole(double v) { return std::nearbyint(v); }

}  // namespace

void print_embossed_text(platform::DrawingSurface& surface, const QString& text, int x, int y, const QColor& colour) {
    const QColor old = surface.fore_color();
    surface.set_print_position(x + 15, y + 15);
    surface.set_fore_color(kWhite);
    surface.print_line(text);
    surface.set_print_position(x, y);
    surface.set_fore_color(colour);
    surface.print_line(text);
    surface.set_fore_color(old);
}

void draw_sunken_border(platform::DrawingSurface& surface, int style) {
    const int old = surface.pen_width();
    surface.set_pen_width(1);
    const QRectF s = surface.scale();
    sunken_rectangle(surface, whole(s.left()), whole(s.top()), whole(s.width() - 15), whole(s.height() - 15));
    if (style == 2)
        sunken_rectangle(surface, whole(s.left() + 15), whole(s.top() + 15), whole(s.width() - 45),
                         whole(s.height() - 45));
    surface.set_pen_width(old);
}

void draw_sunken_frame_around(const QWidget& control, platform::DrawingSurface& container, int style) {
    draw_sunken_frame_around(QRectF(platform::twips(control.x()), platform::twips(control.y()),
                                    platform::twips(control.width()), platform::twips(control.height())),
                             container, style);
}

void draw_sunken_frame_around(const QRectF& control, platform::DrawingSurface& container, int style) {
    const int old = container.pen_width();
    container.set_pen_width(1);
    const double l = whole(control.left());
    const double t = whole(control.top());
    const double w = whole(control.width());
    const double h = whole(control.height());
    sunken_rectangle(container, l - 15, t - 15, w + 20, h + 15);
    if (style == 2) sunken_rectangle(container, l - 30, t - 30, w + 50, h + 40);
    container.set_pen_width(old);
}

}  // namespace ui
