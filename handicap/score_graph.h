#pragma once

#include "handicap_record.h"

#include <QString>
#include <vector>

namespace handicap {

// The value axis the graph is drawn on whenever every score lies on it.
constexpr double kGraphAxisFrom = 50;
constexpr double kGraphAxisTo = 130;

// What the graph of adjusted scores is given: the scores of the dated
// rows, newest first, and its two titles.
struct AdjustedScoreGraph {
    std::vector<double> scores;  // point 1 is the newest game
    QString bottom_title;
    QString graph_title;
    // The value axis, in strokes: the usual one, or the tens that hold
    // every score when one lies off it.
    double axis_from = kGraphAxisFrom;
    double axis_to = kGraphAxisTo;
};

AdjustedScoreGraph adjusted_score_graph(const HandicapRecord& record);

}  // namespace handicap
