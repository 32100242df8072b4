#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

class QAbstractItemView;
class QHeaderView;
class QTableView;

namespace testing_support {

// The least room, in pixels, between a figure as drawn and the edges of its
// cell, and twice that between two figures side by side.
constexpr int kFigureMargin = 2;
constexpr int kFigureGap = 2 * kFigureMargin;

// A figure as it is drawn: its cell's room (inside any border the cell has)
// and the columns its pixels take there, both in the coordinates of the
// window measured against. No ink: the cell shows nothing. A control clips
// its text inside its own margins, where the ink alone would look clear of
// the edges: `cut` is how many pixels of the text it cannot show.
struct DrawnFigure {
    QString name;
    QRect room;
    std::optional<std::pair<int, int>> ink;  // first and last column
    int cut = 0;
};

// Measured on the pixels the control paints: a label inside its frame, a
// text box inside its frame (its caret left out).
DrawnFigure drawn_figure(const QWidget* cell, const QWidget* window);

// Every figure of `row` is shown whole, stands at least kFigureMargin from
// the left and right edges of its room, and at least kFigureGap from the
// figure drawn next to it. `row` runs left to right; empty cells are passed
// over.
void expect_figures_apart(const std::vector<DrawnFigure>& row, const QString& when = QString());
// The same for controls of one window, named or given.
void expect_figures_apart(const QWidget* window, const std::vector<const QWidget*>& row,
                          const QString& when = QString());

// Every cell and heading of a grid, row by row, as the view paints it:
// its cells inside their grid lines, its headings inside their borders.
void expect_grid_figures_apart(const QTableView* grid, const QString& when = QString());

// The view's rows as drawn: the first row in view starts at the top of the
// viewport, right under the heading, with none of it hidden.
bool top_row_whole(const QTableView* grid);

}  // namespace testing_support
