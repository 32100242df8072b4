#pragma once

#include "course/course_record.h"

#include <QString>
#include <array>
#include <vector>

namespace stats {

// The graphs of the last-20 window: one figure per held round, oldest
// first.
enum class Last20Series { scores, front_nine_scores, back_nine_scores, putts, front_nine_putts, back_nine_putts };

struct Last20Graph {
    std::vector<double> values;   // data set 1
    std::vector<double> values2;  // data set 2, empty for one set
    double base = 0;              // where the value axis starts
    QString bottom_title;
};

// Rounds held, never more than the lists have room for.
int last20_rounds(const course::CourseRecord& course);
int last20_cards(const course::CourseRecord& course);

Last20Graph last20_series(const course::CourseRecord& course, Last20Series which);
// The graph the window opens with: the 18-hole scores under a title of its own.
Last20Graph last20_default_graph(const course::CourseRecord& course);
// Fairways hit (set 1) and greens in regulation (set 2).
Last20Graph last20_fairways_and_greens(const course::CourseRecord& course);

// The grid of the last cards: 22 rows by 25 columns, row 0 the headings,
// column 0 the card numbers.
constexpr int kGridRows = 22;
constexpr int kGridCols = 25;
using Last20Grid = std::array<std::array<QString, kGridCols>, kGridRows>;
Last20Grid last20_grid(const course::CourseRecord& course);
// How much each column is narrower than the grid's standard width, in twips.
extern const std::array<int, kGridCols> kGridNarrowing;
// The widest text a card's column can hold: hole scores up to 99, the nines
// up to 891, the round and its putts up to 1782, greens and fairways up to 18.
QString last20_widest_cell(int col);

}  // namespace stats
