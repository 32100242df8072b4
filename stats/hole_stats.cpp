#include "hole_stats.h"

#include "platform/numbers.h"

namespace stats {

namespace {

// Strokes over par summed over the rounds: a whole number, so holes level
// on average compare equal, where their single-precision averages might not.
double strokes_over_par(const CourseRecord& c, int h) {
    return static_cast<double>(c.total_strokes_by_hole[h]) -
           static_cast<double>(c.par_by_hole[h]) * static_cast<double>(c.rounds_played);
}

double share(double count, float rounds) { return count * 100.0 / static_cast<double>(rounds); }

}  // namespace

StatisticsWork& statistics_work() {
    static StatisticsWork work;
    return work;
}

float others(const CourseRecord& c, int h) {
    const int counted = c.total_double_eagles_by_hole[h] + c.total_eagles_by_hole[h] + c.total_birdies_by_hole[h] +
                        c.total_pars_by_hole[h] + c.total_bogeys_by_hole[h];
    return c.rounds_played - static_cast<float>(counted);
}

float average(const CourseRecord& c, int h) {
    return static_cast<float>(c.total_strokes_by_hole[h]) / c.rounds_played;
}

float over_par(const CourseRecord& c, int h) { return average(c, h) - static_cast<float>(c.par_by_hole[h]); }

void rank_holes_best_to_worst(const CourseRecord& c, StatisticsWork& work) {
    std::array<double, 19> key{};
    for (int h = 1; h <= course::kHoles; ++h) {
        work.ranking_over_par[h] = over_par(c, h);
        work.ranking_hole_number[h] = static_cast<float>(h);
        work.ranking_handicap[h] = c.handicap_by_hole[h];
        key[h] = strokes_over_par(c, h);
    }
    // Insertion sort, moving a hole up only past holes strictly worse than it.
    for (int j = 2; j <= course::kHoles; ++j) {
        for (int i = j - 1; i >= 1 && key[i] > key[i + 1]; --i) {
            std::swap(key[i], key[i + 1]);
            std::swap(work.ranking_over_par[i], work.ranking_over_par[i + 1]);
            std::swap(work.ranking_hole_number[i], work.ranking_hole_number[i + 1]);
            std::swap(work.ranking_handicap[i], work.ranking_handicap[i + 1]);
        }
    }
    work.ranking_over_par[0] = 0;
}

QString hole_row_caption(HoleRow row) {
    switch (row) {
        case HoleRow::par: return QStringLiteral("Par");
        case HoleRow::double_eagles: return QStringLiteral("Db Eag");
        case HoleRow::eagles: return QStringLiteral("Eagles");
        case HoleRow::birdies: return QStringLiteral("Birdies");
        case HoleRow::pars: return QStringLiteral("Pars");
        case HoleRow::bogeys: return QStringLiteral("Bogeys");
        case HoleRow::others: return QStringLiteral("Others");
        case HoleRow::average: return QStringLiteral("Avg.");
    }
    return QString();
}

QString hole_table_cell(const CourseRecord& c, HoleRow row, int h) {
    switch (row) {
        case HoleRow::par: return platform::blank_led(int(c.par_by_hole[h]));
        case HoleRow::double_eagles: return platform::blank_led(int(c.total_double_eagles_by_hole[h]));
        case HoleRow::eagles: return platform::blank_led(int(c.total_eagles_by_hole[h]));
        case HoleRow::birdies: return platform::blank_led(int(c.total_birdies_by_hole[h]));
        case HoleRow::pars: return platform::blank_led(int(c.total_pars_by_hole[h]));
        case HoleRow::bogeys: return platform::blank_led(int(c.total_bogeys_by_hole[h]));
        case HoleRow::others: return platform::blank_led(others(c, h));
        case HoleRow::average: return platform::format_number(average(c, h), QStringLiteral("##.00"));
    }
    return QString();
}

RankingCells ranking_cells(const StatisticsWork& work, int k) {
    RankingCells cells;
    cells.hole = platform::blank_led(work.ranking_hole_number[k]);
    if (work.ranking_handicap[k] > 0) cells.handicap = platform::blank_led(int(work.ranking_handicap[k]));
    cells.over_par = platform::format_number(work.ranking_over_par[k], QStringLiteral("##0.00"));
    return cells;
}

HolePercentages hole_percentages(const CourseRecord& c, int h) {
    const double counts[6] = {double(c.total_double_eagles_by_hole[h]), double(c.total_eagles_by_hole[h]),
                              double(c.total_birdies_by_hole[h]),       double(c.total_pars_by_hole[h]),
                              double(c.total_bogeys_by_hole[h]),        double(others(c, h))};
    HolePercentages out;
    out.caption = QStringLiteral("Percentages-Hole #") + QString::number(h);
    for (int i = 0; i < 6; ++i)
        out.values[i] = platform::format_number(share(counts[i], c.rounds_played), QStringLiteral("#0.0\\%"));
    return out;
}

}  // namespace stats
