#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform {

QFont font(const QString& family, double points, bool bold) {
    QFont f = QFontDatabase::families().contains(family, Qt::CaseInsensitive)
                  ? QFont(family)
                  : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

}  // namespace platform
