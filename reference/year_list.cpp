#include "year_list.h"

#include <QListWidget>

namespace reference {

QListWidget* make_year_list(QWidget* parent, const QString& name, const QRect& geometry, const QStringList& years,
                            const QFont& font) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setFont(font);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->addItems(years);
    QRect g = geometry;
    const int row = list->sizeHintForRow(0);
    const int frame = 2 * list->frameWidth();
    if (row > 0 && g.height() > frame + row) {
        const int rows = std::min<int>((g.height() - frame) / row, static_cast<int>(years.size()));
        g.setHeight(frame + rows * row);
    }
    list->setGeometry(g);
    return list;
}

}  // namespace reference
