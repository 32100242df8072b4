#include "platform/grid.h"

#include "platform/twips.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <gtest/gtest.h>

// The fixed row and column are headings that stay in view; the other
// cells are the table's own.
TEST(Grid, FixedRowAndColumnAreHeadingsAndWidthsAreTwips) {
    platform::Grid g;
    g.set_cols(4);
    g.set_rows(3);
    g.set_fixed_rows(1);
    g.set_fixed_cols(1);
    EXPECT_EQ(g.columnCount(), 3);
    EXPECT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.col_width(2), platform::Grid::kStandardColumnWidth);

    g.set_col_width(0, 300);
    g.set_col_width(2, 450);
    EXPECT_EQ(g.col_width(2), 450);
    EXPECT_EQ(g.columnWidth(1), platform::px(450));
    EXPECT_EQ(g.verticalHeader()->width(), platform::px(300));

    g.set_text(0, 2, "Out");
    g.set_text(2, 0, " 2");
    g.set_text(2, 3, " 45");
    EXPECT_EQ(g.horizontalHeaderItem(1)->text(), "Out");
    EXPECT_EQ(g.verticalHeaderItem(1)->text(), " 2");
    EXPECT_EQ(g.item(1, 2)->text(), " 45");
    EXPECT_EQ(g.text(2, 3), " 45");
    // Headings without a text stay empty rather than numbered.
    EXPECT_EQ(g.horizontalHeaderItem(0)->text(), "");
    EXPECT_EQ(g.verticalHeaderItem(0)->text(), "");

    // Cells outside the grid are nothing, not a crash.
    g.set_text(3, 0, "x");
    g.set_text(0, -1, "x");
    EXPECT_EQ(g.text(5, 5), "");
    EXPECT_EQ(g.col_width(9), 0);

    // A grid made smaller keeps what still fits.
    g.set_cols(3);
    EXPECT_EQ(g.text(0, 2), "Out");
    EXPECT_EQ(g.columnCount(), 2);
}

// A heading wider than its narrow column is set smaller, not cut off; one
// that fits keeps the grid's own size.
TEST(Grid, HeadingsFitTheirColumns) {
    platform::Grid g;
    g.set_cols(3);
    g.set_rows(2);
    // A column just as wide as the heading at the grid's size, padding aside.
    g.set_col_width(1, platform::twips(QFontMetrics(g.font()).horizontalAdvance("Putts")));
    g.set_text(0, 1, "Putts");
    g.set_text(0, 2, "Putts");
    const QTableWidgetItem* narrow = g.horizontalHeaderItem(0);
    EXPECT_LE(QFontMetrics(narrow->font()).horizontalAdvance("Putts"), g.columnWidth(0) - 3);
    EXPECT_LT(narrow->font().pointSizeF(), g.font().pointSizeF());
    EXPECT_EQ(g.horizontalHeaderItem(1)->font().pointSizeF(), g.font().pointSizeF());

    // Widened later, it takes the grid's size again.
    g.set_col_width(1, 900);
    EXPECT_EQ(g.horizontalHeaderItem(0)->font().pointSizeF(), g.font().pointSizeF());
}

// A column as wide as the grid says a text needs holds it whole inside the
// cell's tight margins; a pixel less does not. Nothing is elided.
TEST(Grid, CellWidthForATextHoldsItWhole) {
    platform::Grid g;
    g.set_cols(3);
    g.set_rows(2);
    EXPECT_EQ(g.textElideMode(), Qt::ElideNone);
    const QString text = " 1782";
    g.set_col_width(1, g.cell_width_for(text));
    g.set_col_width(2, g.cell_width_for(text) - platform::kTwipsPerPixel);
    g.set_text(1, 1, text);
    g.set_text(1, 2, text);
    const int advance = QFontMetrics(g.font()).horizontalAdvance(text);
    const auto room = [&](int col) {
        const QMargins m = platform::Grid::text_margins(QFontMetrics(g.font()), text);
        return g.visualItemRect(g.item(0, col)).width() - m.left() - m.right();
    };
    EXPECT_LE(advance, room(0));
    EXPECT_GT(advance, room(1));
}
