#pragma once

#include <QFont>
#include <QString>

namespace platform {
class Chart;
}

namespace testing_support {

// Checks read from the picture of a chart as drawn, measured against the
// texts it was given set in `font` (the window's own text): a text drawn
// smaller, cut short or run into its neighbour does not measure as its
// text. `when` says what the chart shows, for the failure message.

// Every entry of a pie's legend stands inside the chart: a box in its
// slice's colour, the one box of that colour, and beside it the entry's
// whole text.
void expect_pie_legend_whole(platform::Chart& chart, const QFont& font, const QString& when);

// Every point label of a bar chart stands whole inside the chart, centred
// under its own bar, the labels evenly spaced and each on as few lines as
// its room allows; the bottom title shows whole and the value axis's
// numbers are no smaller than `font`'s figures.
void expect_bar_labels_whole(platform::Chart& chart, const QFont& font, const QString& when);

// The same of a line graph: every point label whole, centred under its
// point, apart from its neighbours, and its value axis no smaller than `font`.
void expect_line_labels_whole(platform::Chart& chart, const QFont& font, const QString& when);

}  // namespace testing_support
