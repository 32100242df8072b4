#include "shown_apart.h"
#include "shown_whole.h"

#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <gtest/gtest.h>

namespace testing_support {

namespace {

// The columns of `room` in which `image` differs from the room's own
// background, its commonest colour, on the band of a line of text in the
// room's middle, `line` pixels high. A row or column that differs all along
// is a line of the cell (a border, a grid line) and no part of its figure.
std::optional<std::pair<int, int>> ink_columns(const QImage& image, const QRect& room, int line,
                                               const QRect& caret = QRect()) {
    QRect r = room.intersected(image.rect());
    if (line < r.height()) r = QRect(r.left(), r.top() + (r.height() - line) / 2, r.width(), line);
    if (r.isEmpty()) return std::nullopt;
    QHash<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) most = it.value(), background = it.key();
    const auto ink = [&](int x, int y) { return image.pixel(x, y) != background && !caret.contains(x, y); };

    std::vector<int> rows;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        bool line = true;
        for (int x = r.left(); x <= r.right() && line; ++x) line = ink(x, y);
        if (!line) rows.push_back(y);
    }
    std::optional<std::pair<int, int>> found;
    for (int x = r.left(); x <= r.right(); ++x) {
        int marked = 0;
        for (int y : rows) marked += ink(x, y) ? 1 : 0;
        if (marked == 0 || marked == static_cast<int>(rows.size())) continue;
        if (!found) found = std::make_pair(x, x);
        found->second = x;
    }
    return found;
}

DrawnFigure measured(const QString& name, const QImage& image, const QRect& room, const QPoint& to_window,
                     const QFont& font, const QRect& caret = QRect()) {
    DrawnFigure f{name, room.translated(to_window), ink_columns(image, room, QFontMetrics(font).height(), caret)};
    if (f.ink) f.ink = std::make_pair(f.ink->first + to_window.x(), f.ink->second + to_window.x());
    return f;
}

}  // namespace

DrawnFigure drawn_figure(const QWidget* cell, const QWidget* window) {
    const QImage image = const_cast<QWidget*>(cell)->grab().toImage();
    const QPoint to_window = cell->mapTo(window, QPoint(0, 0));
    if (const auto* box = qobject_cast<const QLineEdit*>(cell)) {
        const QRect caret = box->hasFocus() ? box->inputMethodQuery(Qt::ImCursorRectangle).toRect().adjusted(-1, 0, 1, 0)
                                            : QRect();
        DrawnFigure f = measured(box->objectName(), image, line_edit_contents(box), to_window, box->font(), caret);
        f.cut = text_shortfall(box);
        return f;
    }
    if (const auto* label = qobject_cast<const QLabel*>(cell)) {
        // The cell is the label inside its frame: margins it keeps inside
        // that are part of the room measured.
        const int frame = label->frameWidth();
        DrawnFigure f = measured(label->objectName(), image, label->rect().adjusted(frame, frame, -frame, -frame),
                                 to_window, label->font());
        f.cut = text_shortfall(label);
        return f;
    }
    ADD_FAILURE() << cell->objectName().toStdString() << " is neither a label nor a text box";
    return DrawnFigure{cell->objectName(), QRect(), std::nullopt};
}

void expect_figures_apart(const std::vector<DrawnFigure>& row, const QString& when) {
    const DrawnFigure* before = nullptr;
    for (const DrawnFigure& f : row) {
        if (!f.ink) continue;
        EXPECT_EQ(f.cut, 0) << f.name.toStdString() << ": its figure cut off " << when.toStdString();
        EXPECT_GE(f.ink->first - f.room.left(), kFigureMargin)
            << f.name.toStdString() << ": its figure's left edge in its cell " << when.toStdString();
        EXPECT_GE(f.room.right() - f.ink->second, kFigureMargin)
            << f.name.toStdString() << ": its figure's right edge in its cell " << when.toStdString();
        if (before) {
            EXPECT_GE(f.ink->first - before->ink->second - 1, kFigureGap)
                << before->name.toStdString() << " and " << f.name.toStdString() << " run together "
                << when.toStdString();
        }
        before = &f;
    }
}

void expect_figures_apart(const QWidget* window, const std::vector<const QWidget*>& row, const QString& when) {
    std::vector<DrawnFigure> figures;
    for (const QWidget* cell : row) figures.push_back(drawn_figure(cell, window));
    expect_figures_apart(figures, when);
}

void expect_grid_figures_apart(const QTableView* grid, const QString& when) {
    const QHeaderView* top = grid->horizontalHeader();
    const QHeaderView* side = grid->verticalHeader();
    const QImage cells = grid->viewport()->grab().toImage();
    const QPoint cells_at = grid->viewport()->mapTo(grid, QPoint(0, 0));
    const auto in_view = [](const QRect& r, const QWidget* viewport) { return viewport->rect().contains(r); };
    const QString name = grid->objectName();

    if (top->isVisible()) {
        const QImage image = top->viewport()->grab().toImage();
        const QPoint at = top->viewport()->mapTo(grid, QPoint(0, 0));
        std::vector<DrawnFigure> headings;
        for (int c = 0; c < top->count(); ++c) {
            const QRect r(top->sectionViewportPosition(c), 0, top->sectionSize(c), top->viewport()->height());
            if (!in_view(r, top->viewport())) continue;
            headings.push_back(measured(QStringLiteral("%1 heading of column %2").arg(name).arg(c + 1), image, r, at,
                                        top->font()));
        }
        expect_figures_apart(headings, when);
    }
    const QImage numbers = side->isVisible() ? side->viewport()->grab().toImage() : QImage();
    const QPoint numbers_at = side->viewport()->mapTo(grid, QPoint(0, 0));
    for (int r = 0; r < grid->model()->rowCount(); ++r) {
        std::vector<DrawnFigure> row;
        const QString of_row = QStringLiteral("%1 row %2").arg(name).arg(r + 1);
        if (side->isVisible()) {
            const QRect s(0, side->sectionViewportPosition(r), side->viewport()->width(), side->sectionSize(r));
            if (!in_view(s, side->viewport())) continue;
            row.push_back(measured(of_row + QStringLiteral(" number"), numbers, s, numbers_at, side->font()));
        }
        for (int c = 0; c < grid->model()->columnCount(); ++c) {
            const QRect cell = grid->visualRect(grid->model()->index(r, c));
            if (!in_view(cell, grid->viewport())) continue;
            row.push_back(measured(of_row + QStringLiteral(" column %1").arg(c + 1), cells, cell, cells_at, grid->font()));
        }
        expect_figures_apart(row, when);
    }
}

bool top_row_whole(const QTableView* grid) {
    const int first = grid->rowAt(0);
    return first >= 0 && grid->rowViewportPosition(first) == 0;
}

}  // namespace testing_support
