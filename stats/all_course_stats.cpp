#include "all_course_stats.h"

#include "stats_text.h"

#include "platform/numbers.h"

namespace stats {

namespace {

using platform::tab;

QString led(double value) { return platform::blank_led(value); }

// Quotients in double precision, whatever the stored widths; none for a
// file without rounds, as for one course.
struct Figures {
    const AllCourseRecord& r;
    double rounds() const { return r.rounds_played; }
    double holes() const { return rounds() * 18.0; }
    std::optional<double> share_of_holes(double count) const {
        if (!has_rounds(r.rounds_played)) return std::nullopt;
        return count * 100.0 / holes();
    }
    std::optional<double> per_round(double total) const {
        if (!has_rounds(r.rounds_played)) return std::nullopt;
        return total / rounds();
    }
    std::optional<double> per_hole(double total) const {
        if (!has_rounds(r.rounds_played)) return std::nullopt;
        return total / rounds() / 18.0;
    }
    std::optional<double> holes_per(double count) const {
        if (!has_rounds(r.rounds_played)) return std::nullopt;
        return holes() / count;
    }
    // Fairways hit in percent of those on offer; none before a course
    // with fairways was added.
    std::optional<double> fairway_share() const {
        if (!(r.total_fairway_holes > 0)) return std::nullopt;
        return r.total_fairways_hit * 100.0 / r.total_fairway_holes;
    }
    // Putts per green hit in regulation; none before the first one.
    std::optional<double> putts_per_green() const {
        if (!(r.total_greens_in_regulation > 0)) return std::nullopt;
        return r.total_putts_on_greens_in_regulation / r.total_greens_in_regulation;
    }
    // Sand saves in percent of the attempts; none before the first attempt.
    std::optional<double> sand_save_share() const {
        if (!(r.total_sand_save_attempts > 0)) return std::nullopt;
        return r.total_sand_saves / r.total_sand_save_attempts * 100.0;
    }
    // The 18-hole putts, two ways on purpose: the screens take the stored
    // total, the report adds the two nines. Only a file edited by hand
    // tells them apart.
    double stored_putts() const { return r.total_putts; }
    double putts_of_the_nines() const { return r.total_front_nine_putts + r.total_back_nine_putts; }
};

}  // namespace

Screen all_course_screen(const AllCourseRecord& r, AllCourseScreen screen) {
    const Figures f{r};
    Screen s{};
    auto row = [&s](int n, const char* caption, QString value, QString third = QString()) {
        s[n] = {QString::fromLatin1(caption), std::move(value), std::move(third)};
    };
    switch (screen) {
        case AllCourseScreen::general_1: {
            const char* pct = "#00.0\\%";
            auto holes_per = [&f](double count) { return count > 0 ? fmt(f.holes_per(count), "##0.00") : QStringLiteral("0.00"); };
            row(1, "Number of Rounds Played", led(r.rounds_played));
            row(2, "Best Score for 18 Holes", led(r.best_score));
            row(3, "Best Front 9 Score", led(r.best_front_nine_score));
            row(4, "Best Back 9 Score", led(r.best_back_nine_score));
            row(5, "Total Bogeys", led(r.total_bogeys), fmt(f.share_of_holes(r.total_bogeys), pct));
            row(6, "Total Pars", led(r.total_pars), fmt(f.share_of_holes(r.total_pars), pct));
            row(7, "Total Birdies", led(r.total_birdies), fmt(f.share_of_holes(r.total_birdies), pct));
            row(8, "Total Eagles", led(r.total_eagles), fmt(f.share_of_holes(r.total_eagles), pct));
            row(9, "Total Double Eagles", led(r.total_double_eagles), fmt(f.share_of_holes(r.total_double_eagles), pct));
            row(10, "Total Others", led(r.total_others), fmt(f.share_of_holes(r.total_others), pct));
            row(11, "Stroke Average Front 9", fmt(f.per_round(r.total_front_nine_strokes), "#00.00"));
            row(12, "Stroke Average Back 9", fmt(f.per_round(r.total_back_nine_strokes), "#00.00"));
            row(13, "Stroke Average 18 Holes", fmt(f.per_round(r.total_strokes), "#00.00"));
            row(14, "Fairways in Regulation", fmt(r.total_fairways_hit, "###0"),
                fmt(f.fairway_share(), pct, QStringLiteral("0.00")));
            row(15, "# of holes played per bogey", holes_per(r.total_bogeys));
            row(16, "# of holes played per par", holes_per(r.total_pars));
            row(17, "# of holes played per birdie", holes_per(r.total_birdies));
            break;
        }
        case AllCourseScreen::general_2: {
            auto broke = [&](int n, const char* caption, double count) {
                row(n, caption, fmt(count, "##0"), fmt(f.per_round(count), "##0.0%"));
            };
            auto par_average = [](double strokes, double count) {
                return count > 0 ? fmt(strokes / count, "##.00") : QStringLiteral("N/A");
            };
            broke(1, "Times Broke 40 on Front 9", r.count_front_nine_under_40);
            broke(2, "Times Broke 40 on Back 9", r.count_back_nine_under_40);
            broke(3, "Times Broke 100", r.count_under_100);
            broke(4, "Times Broke 90", r.count_under_90);
            broke(5, "Times Broke 80", r.count_under_80);
            broke(6, "Times Broke 70", r.count_under_70);
            row(7, "Total # of Penalty Shots",
                r.total_penalty_strokes > 0 ? fmt(r.total_penalty_strokes, "####") : QStringLiteral("0"));
            row(8, "Avg. Penalties per round", fmt(f.per_round(r.total_penalty_strokes), "#0.00"));
            row(9, "Highest Score (18 Holes)", fmt(r.highest_score, "##0"));
            row(10, "Most Sub-Par holes (1 game)", fmt(r.most_under_par_holes, "#0"));
            row(11, "Most Pars (1 game)", fmt(r.most_pars, "#0"));
            row(12, "Most Above Par holes (1 game)", fmt(r.most_over_par_holes, "#0"));
            row(14, "Stroke Average Par 3's", par_average(r.total_par3_strokes, r.count_par3_holes_played));
            row(15, "Stroke Average Par 4's", par_average(r.total_par4_strokes, r.count_par4_holes_played));
            row(16, "Stroke Average Par 5's", par_average(r.total_par5_strokes, r.count_par5_holes_played));
            break;
        }
        case AllCourseScreen::around_the_green: {
            row(1, "Putting Average Front 9", fmt(f.per_round(r.total_front_nine_putts), "#0.00"));
            row(2, "Putting Average Back 9", fmt(f.per_round(r.total_back_nine_putts), "#0.00"));
            // The screen's putts are the stored total, not the nines the report adds.
            row(3, "Putting Average 18 Holes", fmt(f.per_round(f.stored_putts()), "#0.00"));
            row(4, "Putting Avg. (Greens in Reg)", fmt(f.putts_per_green(), "#0.000", led(0)));
            row(5, "Avg. # of Putts per Hole", fmt(f.per_hole(f.stored_putts()), "#0.000"));
            row(7, "# of 1 putt greens", fmt(r.total_one_putt_greens, "###0"),
                fmt(f.share_of_holes(r.total_one_putt_greens), "##.0\\%"));
            row(8, "# of 2 putt greens", fmt(r.total_two_putt_greens, "###0"),
                fmt(f.share_of_holes(r.total_two_putt_greens), "##.0\\%"));
            row(9, "# of 3 or more putt greens", fmt(r.total_three_putt_greens, "###0"),
                fmt(f.share_of_holes(r.total_three_putt_greens), "##.0\\%"));
            row(10, "Chip In's", fmt(r.total_chip_ins, "##0"), fmt(f.share_of_holes(r.total_chip_ins), "#0.0\\%"));
            row(11, "# of shots from Bunkers", fmt(r.total_bunker_shots, "###0"));
            row(12, "Sand Saves", fmt(r.total_sand_saves, "##0"), fmt(f.sand_save_share(), "#00.0\\%", led(0)));
            row(13, "Greens in Regulation", fmt(r.total_greens_in_regulation, "###0"),
                fmt(f.share_of_holes(r.total_greens_in_regulation), "#00.0\\%"));
            break;
        }
    }
    return s;
}

namespace {

// The combined report, step by step. Labels at column 10, values at 45,
// percentages at 60.
class CombinedReport {
public:
    CombinedReport(const AllCourseRecord& r, platform::PagePrinter& p) : r_(r), f_{r}, p_(p) {}

    void first_heading() {
        p_.blank();
        p_.blank();
        p_.font_size(12);
        p_.bold(true);
        p_.line({tab(10), "COMBINED STATISTICS FOR ALL COURSES"});
        p_.line({tab(10), "For: ", platform::typed(r_.player_name)});
        p_.blank();
        p_.bold(false);
        p_.line({tab(10), "From ", long_date(r_.start_date)});
        p_.blank();
        p_.blank();
    }

    // Rounds, best scores, results, stroke averages and fairways.
    void scoring() {
        const char* pct = "#00.00\\%";
        line("Number of Rounds Played:", fmt(r_.rounds_played, "###0"));
        line("Best Score for 18 Holes:", fmt(r_.best_score, "###0"));
        line("Best Front 9 score:", fmt(r_.best_front_nine_score, "###0"));
        line("Best Back 9 score:", fmt(r_.best_back_nine_score, "###0"));
        p_.blank();
        line("Total # of Bogeys:", fmt(r_.total_bogeys, "###0"), share(r_.total_bogeys, pct));
        line("Total # of Pars:", fmt(r_.total_pars, "###0"), share(r_.total_pars, pct));
        line("Total # of Birdies:", fmt(r_.total_birdies, "###0"), share(r_.total_birdies, pct));
        line("Total # of Eagles:", fmt(r_.total_eagles, "###0"), share(r_.total_eagles, pct));
        line("Total # of Double Eagles:", fmt(r_.total_double_eagles, "###0"), share(r_.total_double_eagles, pct));
        line("Total # of Others:", fmt(r_.total_others, "###0"), share(r_.total_others, pct));
        p_.blank();
        line("Stroke Average Front 9:", per_round(r_.total_front_nine_strokes, "#00.00"));
        line("Stroke Average Back 9:", per_round(r_.total_back_nine_strokes, "#00.00"));
        line("Stroke Average 18 Holes:", per_round(r_.total_strokes, "#00.00"));
        p_.blank();
        if (const auto fairways = f_.fairway_share())
            line("Fairways in Regulation:", fmt(r_.total_fairways_hit, "###0"), fmt(*fairways, "00.00\\%"));
        else
            line("Fairways in Regulation:", QStringLiteral("0"));
        p_.blank();
    }

    void times_broke_and_penalties() {
        line("Times Broke 40 (Front 9):", fmt(r_.count_front_nine_under_40, "###0"),
             per_round(r_.count_front_nine_under_40, "#00.00%"));
        line("Times Broke 40 (Back 9):", fmt(r_.count_back_nine_under_40, "###0"),
             per_round(r_.count_back_nine_under_40, "#00.00%"));
        p_.blank();
        line("Times Broke 100:", fmt(r_.count_under_100, "###0"), per_round(r_.count_under_100, "#00.0%"));
        line("Times Broke 90:", fmt(r_.count_under_90, "###0"), per_round(r_.count_under_90, "#00.0%"));
        line("Times Broke 80:", fmt(r_.count_under_80, "###0"), per_round(r_.count_under_80, "#00.0%"));
        line("Times Broke 70:", fmt(r_.count_under_70, "###0"), per_round(r_.count_under_70, "#00.0%"));
        p_.blank();
        const bool penalties = r_.total_penalty_strokes > 0;
        line("# of Penalty Strokes:", penalties ? fmt(r_.total_penalty_strokes, "####") : QStringLiteral("0"));
        line("Avg. Penalties per Round:",
             penalties ? per_round(r_.total_penalty_strokes, "#0.00") : QStringLiteral("0"));
        p_.blank();
    }

    // The par averages and the holes played per score type.
    void averages() {
        line("Average Score Par 3's:", par_average(r_.total_par3_strokes, r_.count_par3_holes_played));
        line("Average Score Par 4's:", par_average(r_.total_par4_strokes, r_.count_par4_holes_played));
        line("Average Score Par 5's:", par_average(r_.total_par5_strokes, r_.count_par5_holes_played));
        p_.blank();
        line("# of holes played per bogey", holes_per(r_.total_bogeys, "##0.00"));
        line("# of holes played per par", holes_per(r_.total_pars, "##0.00"));
        line("# of holes played per birdie", holes_per(r_.total_birdies, "##0.00"));
        line("# of holes played per eagle", holes_per(r_.total_eagles, "###0.00"));
    }

    void second_heading() {
        p_.blank();
        p_.blank();
        p_.font_size(12);
        p_.bold(true);
        p_.line({tab(10), "COMBINED STATISTICS CONTINUED"});
        p_.line({tab(10), "For: ", platform::typed(r_.player_name)});
        p_.bold(false);
        p_.blank();
        p_.blank();
    }

    // The per-game maxima, then the putting and the greens.
    void around_the_green() {
        line("Highest score (18 Holes):", fmt(r_.highest_score, "##0"));
        line("Most # Sub-Par holes (1 game):", fmt(r_.most_under_par_holes, "#0"));
        line("Most Pars (1 game):", fmt(r_.most_pars, "#0"));
        line("Most Above Par holes (1 game):", fmt(r_.most_over_par_holes, "#0"));
        p_.blank();
        p_.blank();
        p_.line({tab(10), "AROUND THE GREEN STATISTICS"});
        p_.blank();
        // The report adds the two nines, where the screens show the stored total.
        const double putts = f_.putts_of_the_nines();
        line("Putting Average Front 9: ", per_round(r_.total_front_nine_putts, "#00.00"));
        line("Putting Average Back 9:  ", per_round(r_.total_back_nine_putts, "#00.00"));
        line("Putting Average 18 Holes:", per_round(putts, "#00.00"));
        line("Putting Avg. (Greens in Reg):", fmt(f_.putts_per_green(), "##0.00", QStringLiteral("0.00")));
        line("Avg. # of Putts per Hole:", fmt(f_.per_hole(putts), "#.00"));
        p_.blank();
        const char* pct = "00.00\\%";
        line("# of One Putt Greens:", fmt(r_.total_one_putt_greens, "####0"), share(r_.total_one_putt_greens, pct));
        line("# of Two Putt Greens:", fmt(r_.total_two_putt_greens, "####0"), share(r_.total_two_putt_greens, pct));
        line("# of Three or More Putt Greens:", fmt(r_.total_three_putt_greens, "####0"),
             share(r_.total_three_putt_greens, pct));
        line("# of Chip In's:", fmt(r_.total_chip_ins, "####0"), share(r_.total_chip_ins, pct));
        p_.blank();
        line("# of shots taken from bunkers:", fmt(r_.total_bunker_shots, "####0"));
        line("# of Sand Saves:", fmt(r_.total_sand_saves, "####0"), fmt(f_.sand_save_share(), pct));
        line("Greens in Regulation:", fmt(r_.total_greens_in_regulation, "####0"),
             share(r_.total_greens_in_regulation, pct));
    }

private:
    void line(const char* label, const QString& value, const QString& percent = QString()) {
        platform::PrintLine items{tab(10), label, tab(45), value};
        if (!percent.isEmpty()) {
            items.push_back(tab(60));
            items.push_back(percent);
        }
        p_.line(items);
    }
    QString share(double count, const char* pattern) const { return fmt(f_.share_of_holes(count), pattern); }
    QString per_round(double count, const char* pattern) const { return fmt(f_.per_round(count), pattern); }
    QString holes_per(double count, const char* pattern) const {
        return count > 0 ? fmt(f_.holes_per(count), pattern) : QStringLiteral("N/A");
    }
    static QString par_average(double strokes, double count) {
        return count > 0 ? fmt(strokes / count, "##.00") : QStringLiteral("N\\A");
    }

    const AllCourseRecord& r_;
    const Figures f_;
    platform::PagePrinter& p_;
};

}  // namespace

void print_all_course_report(const AllCourseRecord& r, platform::PagePrinter& p) {
    CombinedReport report(r, p);
    report.first_heading();
    report.scoring();
    report.times_broke_and_penalties();
    report.averages();
    p.new_page();
    report.second_heading();
    report.around_the_green();
    p.end_document();
}

void print_all_course_report(const AllCourseRecord& r) {
    platform::PagePrinter printer(QStringLiteral("combined statistics report"));
    print_all_course_report(r, printer);
}

}  // namespace stats
