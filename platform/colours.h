#pragma once

#include <QColor>

namespace platform {

// The light grey of the old desktop's windows, panels and grid headings, and
// the dark grey and white of its 3-D edges.
inline const QColor kWindowGrey{0xC0, 0xC0, 0xC0};
inline const QColor kDarkGrey{0x80, 0x80, 0x80};
inline const QColor kWhite{0xFF, 0xFF, 0xFF};

}  // namespace platform
