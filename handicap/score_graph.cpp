#include "score_graph.h"

#include "platform/numbers.h"

namespace handicap {

AdjustedScoreGraph adjusted_score_graph(const HandicapRecord& r) {
    AdjustedScoreGraph g;
    // Only dated rows are games; the rows stand newest first.
    for (int row = 1; row <= kRows; ++row)
        if (r.date_by_row[row] != 0) g.scores.push_back(r.adjusted_score_by_row[row]);
    g.bottom_title = QStringLiteral("Last ") + platform::blank_led(static_cast<int>(g.scores.size())) +
                     QStringLiteral(" Games");
    g.graph_title = QStringLiteral("Adjusted Gross Scores");
    return g;
}

}  // namespace handicap
