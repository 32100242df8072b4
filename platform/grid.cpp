#include "grid.h"

#include "twips.h"
#include "colours.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

namespace platform {

namespace {

// Draws a cell's text inside the grid's tight margin and never elides it:
// the view's own drawing keeps a wider margin and puts an ellipsis in
// place of whatever that leaves too little room for.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        const QString text = o.text;
        o.text.clear();
        const QWidget* view = o.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &o, painter, view);
        painter->save();
        painter->setClipRect(o.rect);
        painter->setFont(o.font);
        painter->setPen(o.palette.color(o.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                                        QPalette::Text));
        const QMargins m = Grid::text_margins(QFontMetrics(o.font), text);
        painter->drawText(o.rect.marginsRemoved(m), int(o.displayAlignment) | Qt::TextSingleLine, text);
        painter->restore();
    }
};

const QColor kHeadingLine(0x80, 0x80, 0x80);

// A heading drawn as the cells are: grey, a line along its right and bottom
// edges, its text kept as far from them as a cell's.
class GridHeader : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logical) const override {
        if (!rect.isValid()) return;
        painter->save();
        painter->fillRect(rect, kWindowGrey);
        painter->setPen(kHeadingLine);
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        const QString text = model()->headerData(logical, orientation(), Qt::DisplayRole).toString();
        const QVariant font = model()->headerData(logical, orientation(), Qt::FontRole);
        painter->setFont(font.isValid() ? font.value<QFont>() : this->font());
        painter->setPen(palette().color(QPalette::ButtonText));
        const QRect inside = rect.adjusted(0, 0, -1, -1).marginsRemoved(
            Grid::text_margins(painter->fontMetrics(), text));
        painter->drawText(inside, int(defaultAlignment()) | Qt::TextSingleLine, text);
        painter->restore();
    }
};

}  // namespace

Grid::Grid(QWidget* parent) : QTableWidget(parent) {
    setHorizontalHeader(new GridHeader(Qt::Horizontal, this));
    setVerticalHeader(new GridHeader(Qt::Vertical, this));
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &Grid::snap_to_row);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setItemDelegate(new CellDelegate(this));
    setCornerButtonEnabled(false);
    for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
        h->setSectionResizeMode(QHeaderView::Fixed);
        h->setHighlightSections(false);
        h->setSectionsClickable(false);
        h->setMinimumSectionSize(1);
    }
    // The headings' size: their text, and the line along their edge.
    setStyleSheet(QStringLiteral("QHeaderView::section { padding: 0px 1px; background: #c0c0c0; border: 0px; "
                                 "border-right: 1px solid #808080; border-bottom: 1px solid #808080; }"));
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    rebuild();
}

void Grid::set_cols(int n) {
    cols_ = std::max(1, n);
    fixed_cols_ = std::min(fixed_cols_, cols_ - 1);
    rebuild();
}

void Grid::set_rows(int n) {
    rows_ = std::max(1, n);
    fixed_rows_ = std::min(fixed_rows_, rows_ - 1);
    rebuild();
}

void Grid::set_fixed_rows(int n) {
    fixed_rows_ = std::clamp(n, 0, std::min(1, rows_ - 1));
    rebuild();
}

void Grid::set_fixed_cols(int n) {
    fixed_cols_ = std::clamp(n, 0, std::min(1, cols_ - 1));
    rebuild();
}

void Grid::set_col_width(int col, int twips) {
    if (col < 0 || col >= cols_) return;
    widths_[static_cast<size_t>(col)] = std::max(0, twips);
    if (col < fixed_cols_) verticalHeader()->setFixedWidth(px(widths_[static_cast<size_t>(col)]));
    else setColumnWidth(col - fixed_cols_, px(widths_[static_cast<size_t>(col)]));
    // Its heading may fit the new width at another size.
    for (int r = 0; r < rows_; ++r) show_cell(r, col);
}

int Grid::col_width(int col) const {
    return col >= 0 && col < cols_ ? widths_[static_cast<size_t>(col)] : 0;
}

void Grid::set_text(int row, int col, const QString& text) {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return;
    texts_[static_cast<size_t>(row)][static_cast<size_t>(col)] = text;
    show_cell(row, col);
}

QMargins Grid::text_margins(const QFontMetrics& fm, const QString& text) {
    qsizetype blanks = 0;
    while (blanks < text.size() && text[blanks] == u' ') ++blanks;
    const int left = std::max(0, kCellTextMargin - fm.horizontalAdvance(text.left(blanks)));
    return QMargins(left, 0, kCellTextMargin, 0);
}

int Grid::cell_width_for(const QString& text) const {
    // A cell is its column less the grid line along its right edge.
    const int line = showGrid() ? 1 : 0;
    const QFontMetrics fm(font());
    const QMargins m = text_margins(fm, text);
    return twips(m.left() + fm.horizontalAdvance(text) + m.right() + line);
}

int Grid::heading_width_for(const QString& text) const {
    // A heading is its section less the line along its right edge.
    const QFontMetrics fm(font());
    const QMargins m = text_margins(fm, text);
    return twips(m.left() + fm.horizontalAdvance(text) + m.right() + 1);
}

void Grid::updateGeometries() {
    QTableWidget::updateGeometries();
    QScrollBar* bar = verticalScrollBar();
    const int row = verticalHeader()->defaultSectionSize();
    if (row <= 0) return;
    // The last row comes into view with the top row still whole; below the
    // last row the rest of the view stays empty.
    const int shown = std::max(1, viewport()->height() / row);
    bar->setRange(0, std::max(0, rowCount() - shown) * row);
    bar->setSingleStep(row);
    bar->setPageStep(shown * row);
    snap_to_row(bar->value());
}

void Grid::snap_to_row(int offset) {
    const int row = verticalHeader()->defaultSectionSize();
    if (row <= 0) return;
    const int whole = (offset + row / 2) / row * row;
    if (whole != offset) verticalScrollBar()->setValue(whole);
}

QString Grid::text(int row, int col) const {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return QString();
    return texts_[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

// A heading too wide for its column at the grid's own size is set smaller
// until it fits, rather than cut off.
QFont Grid::heading_font(const QString& text, int col) const {
    QFont f = font();
    // The room a heading has: its section less the line along its edge and
    // the margins its text keeps.
    const auto shortfall = [&](const QFont& font) {
        const QFontMetrics fm(font);
        const QMargins m = text_margins(fm, text);
        return m.left() + fm.horizontalAdvance(text) + m.right() + 1 - px(widths_[static_cast<size_t>(col)]);
    };
    while (shortfall(f) > 0 && f.pointSizeF() > 6) f.setPointSizeF(f.pointSizeF() - 0.25);
    return f;
}

// The fixed row and column are the view's headings; the corner where they
// meet has no text.
void Grid::rebuild() {
    widths_.resize(static_cast<size_t>(cols_), kStandardColumnWidth);
    texts_.resize(static_cast<size_t>(rows_));
    for (auto& row : texts_) row.resize(static_cast<size_t>(cols_));
    setRowCount(rows_ - fixed_rows_);
    setColumnCount(cols_ - fixed_cols_);
    horizontalHeader()->setVisible(fixed_rows_ > 0);
    verticalHeader()->setVisible(fixed_cols_ > 0);
    for (int c = 0; c < cols_; ++c) set_col_width(c, widths_[static_cast<size_t>(c)]);
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c) show_cell(r, c);
}

void Grid::show_cell(int row, int col) {
    const QString& t = texts_[static_cast<size_t>(row)][static_cast<size_t>(col)];
    const bool heading_row = row < fixed_rows_, heading_col = col < fixed_cols_;
    if (heading_row && heading_col) return;
    if (heading_row || heading_col) {
        const int index = heading_row ? col - fixed_cols_ : row - fixed_rows_;
        QTableWidgetItem* item = heading_row ? horizontalHeaderItem(index) : verticalHeaderItem(index);
        if (!item) {
            item = new QTableWidgetItem;
            if (heading_row) setHorizontalHeaderItem(index, item);
            else setVerticalHeaderItem(index, item);
        }
        item->setText(t);
        item->setFont(heading_font(t, heading_row ? col : 0));
        return;
    }
    QTableWidgetItem* cell = item(row - fixed_rows_, col - fixed_cols_);
    if (!cell) {
        cell = new QTableWidgetItem;
        cell->setFlags(Qt::ItemIsEnabled);
        setItem(row - fixed_rows_, col - fixed_cols_, cell);
    }
    cell->setText(t);
}

}  // namespace platform
