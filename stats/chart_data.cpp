#include "chart_data.h"

#include "hole_stats.h"

#include "platform/numbers.h"

namespace stats {

bool par_occurs(const course::CourseRecord& course, int par) {
    for (int h = 1; h <= course::kHoles; ++h)
        if (course.par_by_hole[h] == par) return true;
    return false;
}

BarChartData hole_average_bars(const course::CourseRecord& course, int par) {
    static const char* const kTitles[] = {"Averages Par Three's", "Averages Par Four's", "Averages Par Five's",
                                          "Averages Par Six's"};
    BarChartData d;
    d.bottom_title = QStringLiteral("Hole #");
    d.graph_title = par >= 3 && par <= 6 ? QString::fromLatin1(kTitles[par - 3]) : QStringLiteral("Averages All Holes");
    for (int h = 1; h <= course::kHoles; ++h) {
        if (par != 0 && course.par_by_hole[h] != par) continue;
        d.values.push_back(average(course, h).value_or(0));  // no rounds: flat bars
        d.labels.push_back(platform::blank_led(h));
    }
    return d;
}

PieChartData distribution_pie(const course::CourseRecord& c, Distribution which) {
    PieChartData d;
    switch (which) {
        case Distribution::by_score:
            d.graph_title = QStringLiteral("Distribution of Scores");
            // Rounds of 100 or more first, every round under 70 last.
            d.values = {c.rounds_played - c.count_under_100, static_cast<double>(c.count_under_100 - c.count_under_90),
                        static_cast<double>(c.count_under_90 - c.count_under_80),
                        static_cast<double>(c.count_under_80 - c.count_under_70), static_cast<double>(c.count_under_70)};
            d.legends = {QStringLiteral("Rounds over 100"), QStringLiteral("Rounds in 90's"),
                         QStringLiteral("Rounds in 80's"), QStringLiteral("Rounds in 70's"),
                         QStringLiteral("Rounds in 60's")};
            break;
        case Distribution::hole_scores:
            // Double eagles have no slice of their own.
            d.graph_title = QStringLiteral("Distribution by Hole Scores");
            d.values = {c.total_pars, c.total_bogeys, c.total_birdies, c.total_eagles, c.total_others};
            d.legends = {QStringLiteral("Pars"), QStringLiteral("Bogeys"), QStringLiteral("Birdies"),
                         QStringLiteral("Eagles-"), QStringLiteral("Others")};
            break;
        case Distribution::around_the_green:
            d.graph_title = QStringLiteral("Distribution Around the Green");
            d.values = {c.total_one_putt_greens, c.total_two_putt_greens, c.total_three_putt_greens, c.total_chip_ins};
            d.legends = {QStringLiteral("One Putts"), QStringLiteral("Two Putts"), QStringLiteral("Three+ Putts"),
                         QStringLiteral("Chip In's")};
            break;
    }
    return d;
}

}  // namespace stats
