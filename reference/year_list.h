#pragma once

#include <QFont>
#include <QRect>
#include <QStringList>

class QListWidget;
class QWidget;

namespace reference {

// A list of years placed in pixels, its height cut to whole rows so that
// no year shows half; nothing is selected.
QListWidget* make_year_list(QWidget* parent, const QString& name, const QRect& geometry, const QStringList& years,
                            const QFont& font);

}  // namespace reference
