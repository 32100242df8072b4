#pragma once

#include "platform/colours.h"

#include <QColor>
#include <QRectF>
#include <QString>

class QWidget;

namespace platform {
class DrawingSurface;
}

namespace ui {

using platform::kDarkGrey;
using platform::kWhite;
using platform::kWindowGrey;

// A text with a white copy one pixel right and down behind it.
void print_embossed_text(platform::DrawingSurface& surface, const QString& text, int x, int y, const QColor& colour);

// A one-pixel sunken border along the inner edge of the drawing area;
// style 2 adds a second ring one pixel further in.
void draw_sunken_border(platform::DrawingSurface& surface, int style);

// A one-pixel sunken frame on the container just outside the control;
// style 2 adds a second ring further out.
void draw_sunken_frame_around(const QWidget& control, platform::DrawingSurface& container, int style);
// The same for a control's rectangle given in the container's twips.
void draw_sunken_frame_around(const QRectF& control, platform::DrawingSurface& container, int style);

}  // namespace ui
