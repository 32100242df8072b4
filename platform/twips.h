#pragma once

#include <QPoint>
#include <QRect>
#include <cmath>

namespace platform {

// Layouts are given in twips; 15 twips make a pixel on a 96 dpi screen
// (Qt scales logical pixels on denser screens).
constexpr int kTwipsPerPixel = 15;

inline int px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline int twips(int pixels) { return pixels * kTwipsPerPixel; }
inline QRect px_rect(double left, double top, double width, double height) {
    return QRect(px(left), px(top), px(width), px(height));
}

}  // namespace platform
