#include "hole_stats.h"

#include "general_stats.h"

#include "platform/numbers.h"

namespace stats {

namespace {

// Strokes over par summed over the rounds: a whole number, so holes level
// on average compare equal, where their single-precision averages might not.
double strokes_over_par(const CourseRecord& c, int h) {
    return static_cast<double>(c.total_strokes_by_hole[h]) -
           static_cast<double>(c.par_by_hole[h]) * static_cast<double>(c.rounds_played);
}

}  // namespace

float others(const CourseRecord& c, int h) {
    const int counted = c.total_double_eagles_by_hole[h] + c.total_eagles_by_hole[h] + c.total_birdies_by_hole[h] +
                        c.total_pars_by_hole[h] + c.total_bogeys_by_hole[h];
    return c.rounds_played - static_cast<float>(counted);
}

std::optional<float> average(const CourseRecord& c, int h) {
    if (!has_rounds(c)) return std::nullopt;
    return static_cast<float>(c.total_strokes_by_hole[h]) / c.rounds_played;
}

std::optional<float> over_par(const CourseRecord& c, int h) {
    const auto strokes = average(c, h);
    if (!strokes) return std::nullopt;
    return *strokes - static_cast<float>(c.par_by_hole[h]);
}

std::optional<HoleRanking> rank_holes_best_to_worst(const CourseRecord& c) {
    if (!has_rounds(c)) return std::nullopt;
    HoleRanking ranking;
    std::array<double, 19> key{};
    for (int h = 1; h <= course::kHoles; ++h) {
        ranking[h] = {h, c.handicap_by_hole[h], *over_par(c, h)};
        key[h] = strokes_over_par(c, h);
    }
    // Insertion sort, moving a hole up only past holes strictly worse than it.
    for (int j = 2; j <= course::kHoles; ++j) {
        for (int i = j - 1; i >= 1 && key[i] > key[i + 1]; --i) {
            std::swap(key[i], key[i + 1]);
            std::swap(ranking[i], ranking[i + 1]);
        }
    }
    return ranking;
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
        case HoleRow::average: {
            const auto strokes = average(c, h);
            return strokes ? platform::format_number(*strokes, QStringLiteral("##.00")) : QString();
        }
    }
    return QString();
}

RankingCells ranking_cells(const HoleRanking& ranking, int k) {
    const RankedHole& r = ranking[k];
    RankingCells cells;
    cells.hole = platform::blank_led(r.hole);
    if (r.handicap > 0) cells.handicap = platform::blank_led(int(r.handicap));
    cells.over_par = platform::format_number(r.over_par, QStringLiteral("##0.00"));
    return cells;
}

HolePercentages hole_percentages(const CourseRecord& c, int h) {
    const double counts[6] = {double(c.total_double_eagles_by_hole[h]), double(c.total_eagles_by_hole[h]),
                              double(c.total_birdies_by_hole[h]),       double(c.total_pars_by_hole[h]),
                              double(c.total_bogeys_by_hole[h]),        double(others(c, h))};
    HolePercentages out;
    out.caption = QStringLiteral("Percentages-Hole #") + QString::number(h);
    for (int i = 0; i < 6; ++i)
        if (const auto percent = figures::share_of_rounds(c, counts[i]))
            out.values[i] = platform::format_number(*percent, QStringLiteral("#0.0\\%"));
    return out;
}

}  // namespace stats
