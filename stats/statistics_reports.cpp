#include "statistics_reports.h"

#include "general_stats.h"
#include "stats_text.h"

#include "platform/numbers.h"
#include "platform/page_printer.h"

namespace stats {

using course::CourseRecord;
using namespace figures;
using platform::PagePrinter;
using platform::tab;
using platform::typed;
using platform::zone;

namespace {

// The report's share of rounds, held in single precision like its other
// figures.
std::optional<float> percent_of_rounds(const CourseRecord& c, double count) {
    const auto share = share_of_rounds(c, count);
    if (!share) return std::nullopt;
    return static_cast<float>(*share);
}

// The averages report's names of the length classes, in kClassOrder. "570
// yards and up" is the record's own caption: a long par 5 is one above 570,
// as length_class counts it.
const char* const kYardsCaptions[9] = {
    "Short Par 3's (up to 120 yards):",   "Medium Par 3's (121 to 185 yards):", "Long Par 3's (186 to 250 yards):",
    "Short Par 4's (251 to 350 yards):",  "Medium Par 4's (351 to 410 yards):", "Long Par 4's (411 to 470 yards):",
    "Short Par 5's (471 to 520 yards):",  "Medium Par 5's (521 to 570 yards):", "Long Par 5's (570 yards and up):",
};
const char* const kMetresCaptions[9] = {
    "Short Par 3's (up to 110 metres):",  "Medium Par 3's (111 to 169 metres):", "Long Par 3's (170 to 228 metres):",
    "Short Par 4's (229 to 320 metres):", "Medium Par 4's (321 to 375 metres):", "Long Par 4's (376 to 430 metres):",
    "Short Par 5's (431 to 475 metres):", "Medium Par 5's (476 to 521 metres):", "Long Par 5's (522 metres and up):",
};

}  // namespace

void print_report_heading(PagePrinter& p, const CourseRecord& c, const ReportHeading& h) {
    for (int i = 0; i < h.blanks_before; ++i) p.blank();
    p.font_size(12);
    p.bold(true);
    p.line({tab(10), h.title});
    if (h.blank_after_title) p.blank();
    p.line({tab(10), "Statistics for: ", typed(c.player_name)});
    p.line({tab(10), "Course: ", typed(c.course_name)});
    p.line({tab(10), "Tee: ", typed(c.tee_name)});
    p.blank();
    p.line({tab(10), h.from, long_date(c.first_round_date), " to ", long_date(c.last_round_date)});
    p.bold(false);
    if (h.size_again) p.font_size(12);
    for (int i = 0; i < h.blanks_after; ++i) p.blank();
}

void print_general_statistics_report(const CourseRecord& c) {
    PagePrinter p(QStringLiteral("general statistics report"));
    print_report_heading(p, c, {5, "GENERAL STATISTICS", true, "From ", false, 2});
    auto value = [&](const char* label, const QString& v) { p.line({tab(10), label, tab(45), v}); };
    auto with_percent = [&](const char* label, const QString& v, const QString& percent) {
        p.line({tab(10), label, tab(45), v, zone(), percent});
    };
    const char* share = "      00.00\\%";
    auto result = [&](const char* label, float total) {
        with_percent(label, fmt(total, "###0"), fmt(share_of_holes(c, total), share));
    };
    auto broke = [&](const char* label, int count) {
        with_percent(label, fmt(count, "###0"), fmt(percent_of_rounds(c, count), share));
    };

    value("Number of Rounds Played:", fmt(c.rounds_played, "###0"));
    value("Best Score for 18 Holes:", fmt(c.best_score, "###0"));
    value("Best Front 9 score:", fmt(c.best_front_nine_score, "###0"));
    value("Best Back 9 score:", fmt(c.best_back_nine_score, "###0"));
    p.blank();
    result("Total # of Bogeys:", c.total_bogeys);
    result("Total # of Pars:", c.total_pars);
    result("Total # of Birdies:", c.total_birdies);
    result("Total # of Eagles:", c.total_eagles);
    result("Total # of Double Eagles:", c.total_double_eagles);
    result("Total # of Others:", c.total_others);
    p.blank();
    value("Stroke Average Front 9:", fmt(per_round(c, c.total_front_nine_strokes), "#00.00"));
    value("Stroke Average Back 9:", fmt(per_round(c, c.total_back_nine_strokes), "#00.00"));
    value("Stroke Average 18 Holes:", fmt(per_round(c, c.total_strokes), "#00.00"));
    p.blank();
    if (const auto fairways = fairway_percentage(c))
        with_percent("Fairways in Regulation:", fmt(c.total_fairways_hit, "###0"),
                     fmt(*fairways, "      #00.00\\%"));
    else
        value("Fairways in Regulation:", QStringLiteral("   0"));
    p.blank();
    broke("Times Broke 40 (Front 9):", c.count_front_nine_under_40);
    broke("Times Broke 40 (Back 9):", c.count_back_nine_under_40);
    p.blank();
    broke("Times Broke 100:", c.count_under_100);
    broke("Times Broke 90:", c.count_under_90);
    broke("Times Broke 80:", c.count_under_80);
    broke("Times Broke 70:", c.count_under_70);
    p.blank();
    const bool no_penalties = c.total_penalty_strokes < 1;
    value("# of Penalty Strokes:", no_penalties ? QStringLiteral("0") : fmt(c.total_penalty_strokes, "####"));
    value("Avg. Penalties per Round:",
          no_penalties ? QStringLiteral("0") : fmt(per_round(c, c.total_penalty_strokes), "#0.00"));
    if (no_penalties) p.blank();
    if (const auto stableford = stableford_average(c)) {
        p.blank();
        value("Avg. Stableford Pts\\Round:", fmt(*stableford, "#0.00"));
        value("Highest Stableford Points:", fmt(c.highest_stableford_points, "###0"));
        value("Lowest Stableford Points:", fmt(c.lowest_stableford_points, "###0"));
    }
    p.end_document();
}

void print_around_the_green_report(const CourseRecord& c) {
    PagePrinter p(QStringLiteral("around the greens report"));
    print_report_heading(p, c, {4, "AROUND THE GREEN", true, "From: ", true, 2});
    auto value = [&](const char* label, const QString& v) { p.line({tab(10), label, tab(45), v}); };
    auto with_share = [&](const char* label, float count) {
        p.line({tab(10), label, tab(45), fmt(count, "####0"), tab(60),
                fmt(share_of_holes(c, count), "00.00\\%")});
    };

    value("Putting Average Front 9: ", fmt(per_round(c, c.total_front_nine_putts), "#00.00"));
    value("Putting Average Back 9:  ", fmt(per_round(c, c.total_back_nine_putts), "#00.00"));
    value("Putting Average 18 Holes:", fmt(putts_per_round(c), "#00.00"));
    const auto gir_putts = putts_on_greens_in_regulation(c);
    value("Putting Avg. (Greens in Reg):", gir_putts ? fmt(*gir_putts, "##0.00") : QStringLiteral("0.00"));
    value("Avg. # of Putts per Hole:", fmt(putts_per_hole(c), "#.000"));
    p.blank();
    value("Lowest # of Putts (Front 9):", fmt(c.lowest_front_nine_putts, "####0"));
    value("Lowest # of Putts (Back 9):", fmt(c.lowest_back_nine_putts, "####0"));
    value("Lowest # of Putts (18 Holes):", fmt(c.lowest_putts, "####0"));
    p.blank();
    with_share("# of One Putt Greens:", c.total_one_putt_greens);
    with_share("# of Two Putt Greens:", c.total_two_putt_greens);
    with_share("# of Three or More Putt Greens:", c.total_three_putt_greens);
    with_share("# of Chip In's:", c.total_chip_ins);
    p.blank();
    value("# of shots taken from bunkers:", fmt(c.total_bunker_shots, "####0"));
    if (const auto sand = sand_save_percentage(c))
        p.line({tab(10), "# of Sand Saves:", tab(45), fmt(c.total_sand_saves, "####0"), tab(60),
                fmt(*sand, "00.00\\%")});
    else
        value("# of Sand Saves:", fmt(c.total_sand_saves, "####0"));
    with_share("Greens in Regulation:", c.total_greens_in_regulation);
    p.blank();
    value("Highest score (18 Holes):", fmt(c.highest_score, "##0"));
    value("Most # Sub-Par holes (1 game):", fmt(c.most_under_par_holes, "#0"));
    value("Most Pars (1 game):", fmt(c.most_pars, "#0"));
    value("Most Above Par holes (1 game):", fmt(c.most_over_par_holes, "#0"));
    p.end_document();
}

void print_averages_report(const CourseRecord& c) {
    PagePrinter p(QStringLiteral("averages report"));
    print_report_heading(p, c, {4, "HOLE AVERAGES & MISC. STATS", true, "From: ", false, 3});
    auto value = [&](const char* label, const QString& v) { p.line({tab(10), label, tab(50), v}); };

    for (int par = 3; par <= 5; ++par) {
        const QString label = QStringLiteral("Average Score Par %1's:").arg(par);
        p.line({tab(10), label, tab(50),
                par_holes_played(c, par) < 1 ? QStringLiteral("N\\A") : fmt(par_average(c, par), "##.00")});
    }
    p.blank();
    const char* const* captions = shows_metres(c) ? kMetresCaptions : kYardsCaptions;
    for (int i = 0; i < 9; ++i) {
        if (i == 3 || i == 6) p.blank();
        const auto average = class_average(c, kClassOrder[i]);
        value(captions[i], average ? fmt(*average, "##.00") : QStringLiteral("----"));
    }
    p.blank();
    p.blank();
    auto per_score = [&](const char* label, float total, const char* number_pattern) {
        const auto holes = holes_per(c, total);
        value(label, holes ? fmt(*holes, number_pattern) : QStringLiteral("N/A"));
    };
    per_score("# of holes played per bogey", c.total_bogeys, "##0.00");
    per_score("# of holes played per par", c.total_pars, "##0.00");
    per_score("# of holes played per birdie", c.total_birdies, "##0.00");
    per_score("# of holes played per eagle", c.total_eagles, "###0.00");
    p.end_document();
}

}  // namespace stats
