#pragma once

#include <QMargins>
#include <QString>
#include <QTableWidget>
#include <vector>

class QFontMetrics;

namespace platform {

// The grid control: rows and columns counted from 0, the first rows and
// columns fixed as headings, column widths in twips and a text in every
// cell. A fixed row or column stays in view while the rest scrolls; up to
// one of each is kept fixed, which is all our windows use.
class Grid : public QTableWidget {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);

    // The width a column has until it is given one.
    static constexpr int kStandardColumnWidth = 570;
    // The least room, in pixels, between a cell's or heading's text and the
    // edges of its cell: figures of neighbouring cells stay apart.
    static constexpr int kCellTextMargin = 2;
    // The room a text keeps on its left and right in these metrics. Blanks
    // that lead a text are room enough on its left: a figure shown with a
    // leading blank needs no more, so narrow columns hold their figures.
    static QMargins text_margins(const QFontMetrics& fm, const QString& text);

    // The width, in twips, that a cell needs to show `text` whole, and that
    // a heading needs to show it at the grid's own size.
    int cell_width_for(const QString& text) const;
    int heading_width_for(const QString& text) const;

    void set_cols(int n);
    void set_rows(int n);
    int cols() const { return cols_; }
    int rows() const { return rows_; }
    void set_fixed_rows(int n);
    void set_fixed_cols(int n);
    int fixed_rows() const { return fixed_rows_; }
    int fixed_cols() const { return fixed_cols_; }

    void set_col_width(int col, int twips);
    int col_width(int col) const;

    void set_text(int row, int col, const QString& text);
    QString text(int row, int col) const;

protected:
    // The view scrolls by whole rows, so that the top row in view is never
    // half under the headings.
    void updateGeometries() override;

private:
    void rebuild();
    void snap_to_row(int offset);
    void show_cell(int row, int col);
    QFont heading_font(const QString& text, int col) const;

    int rows_ = 2;
    int cols_ = 2;
    int fixed_rows_ = 1;
    int fixed_cols_ = 1;
    std::vector<int> widths_;                 // twips, by column
    std::vector<std::vector<QString>> texts_;  // [row][col]
};

}  // namespace platform
