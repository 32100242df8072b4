#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform {

QFont font(const QString& family, double points, bool bold) {
    // The layouts were drawn for a narrow sans-serif; the closest family
    // this system has keeps the captions inside their places.
    const QStringList families = QFontDatabase::families();
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    for (const QString& candidate : {family, QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                                     QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans")}) {
        if (families.contains(candidate, Qt::CaseInsensitive)) {
            f = QFont(candidate);
            break;
        }
    }
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

}  // namespace platform
