#pragma once

#include <QFont>
#include <QString>

namespace platform {

// A font by the name the layouts give; a family the system lacks becomes
// the nearest narrow sans-serif it has, else its own sans-serif, at the
// same size.
QFont font(const QString& family, double points, bool bold = false);

}  // namespace platform
