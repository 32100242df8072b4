#pragma once

#include <QString>
#include <QTableWidget>
#include <vector>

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
    // Pixels between a cell's edge and its text, either side: a plain grid's
    // one, not the item view's wider margin, so narrow columns hold their figures.
    static constexpr int kCellTextMargin = 1;

    // The width, in twips, that a cell needs to show `text` whole.
    int cell_width_for(const QString& text) const;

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

private:
    void rebuild();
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
