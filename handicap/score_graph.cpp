#include "score_graph.h"

#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace handicap {

AdjustedScoreGraph adjusted_score_graph(const HandicapRecord& r) {
    AdjustedScoreGraph g;
    // Only dated rows are games; the rows stand newest first.
    for (int row = 1; row <= kRows; ++row)
        if (r.date_by_row[row] != 0) g.scores.push_back(r.adjusted_score_by_row[row]);
    g.bottom_title = QStringLiteral("Last ") + platform::blank_led(static_cast<int>(g.scores.size())) +
                     QStringLiteral(" Games");
    g.graph_title = QStringLiteral("Adjusted Gross Scores");
    // A score off the usual axis widens it, so that a high scorer never
    // sees an empty graph.
    for (double score : g.scores) {
        g.axis_from = std::min(g.axis_from, std::floor(score / 10) * 10);
        g.axis_to = std::max(g.axis_to, std::ceil(score / 10) * 10);
    }
    return g;
}

}  // namespace handicap
