#include "hole_report.h"

#include "statistics_reports.h"
#include "stats_text.h"

namespace stats {

using platform::tab;

platform::PrintLine hole_report_line(const CourseRecord& c, int h) {
    const QString label = h < 10 ? QStringLiteral("Hole # %1 ").arg(h) : QStringLiteral("Hole #%1 ").arg(h);
    return {tab(10), label,
            tab(25), fmt(c.total_double_eagles_by_hole[h], "#0"),
            tab(32), fmt(c.total_eagles_by_hole[h], "###0"),
            tab(39), fmt(c.total_birdies_by_hole[h], "###0"),
            tab(46), fmt(c.total_pars_by_hole[h], "###0"),
            tab(53), fmt(c.total_bogeys_by_hole[h], "###0"),
            tab(60), fmt(others(c, h), "###0"),
            tab(67), fmt(average(c, h), "    #0.00")};
}

platform::PrintLine ranking_report_line(const HoleRanking& ranking, int k) {
    const RankedHole& r = ranking[k];
    return {tab(12), fmt(r.hole, "##"),
            tab(19), fmt(r.handicap, "##"),
            tab(28), fmt(r.over_par, "#0.00")};
}

void print_hole_by_hole_report(const CourseRecord& c, platform::PagePrinter& p) {
    print_report_heading(p, c, {2, "HOLE BY HOLE", false, "From ", false, 2});
    p.line({tab(22), "DblEag", tab(31), "Eag", tab(38), "Brd", tab(45), "Par", tab(52), "Bgy", tab(59), "Oth",
            tab(70), "Avg"});
    p.blank();
    for (int h = 1; h <= course::kHoles; ++h) p.line(hole_report_line(c, h));
    p.blank();
    p.blank();
    p.bold(true);
    p.line({tab(10), "HOLES BEST TO WORST"});
    p.blank();
    p.bold(false);
    p.bold(true);
    p.line({tab(10), "Hole   Hdcp  Plus/Minus"});
    p.bold(false);
    if (const auto ranking = rank_holes_best_to_worst(c))
        for (int k = 1; k <= course::kHoles; ++k) p.line(ranking_report_line(*ranking, k));
    p.end_document();
}

void print_hole_by_hole_report(const CourseRecord& c) {
    platform::PagePrinter printer(QStringLiteral("hole by hole report"));
    print_hole_by_hole_report(c, printer);
}

}  // namespace stats
