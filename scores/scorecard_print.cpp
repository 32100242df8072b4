#include "scorecard_print.h"

#include "round_save.h"

#include "platform/dates.h"
#include "platform/numbers.h"
#include "platform/page_printer.h"

namespace scores {

namespace {

using platform::tab;
using platform::typed;

QString cell(double value, const char* number_pattern, const char* width) {
    return platform::format_text(platform::format_number(value, QString::fromLatin1(number_pattern)),
                                 QString::fromLatin1(width));
}
QString hole_cell(double v) { return cell(v, "#0", "@@"); }
QString total_cell(double v) { return cell(v, "##0", "@@@"); }
QString count_cell(double v) { return cell(v, "#0", "@@"); }
QString percent_cell(double v) { return cell(v, "#00.0\\%", "@@@@@@@@"); }
QString average_cell(double v) { return cell(v, "0.00", "@@@@"); }

const int kHoleColumns[9] = {17, 21, 25, 29, 33, 37, 41, 45, 49};

// Lines 1 to 9: the player, course, tee and date, in bold from line 4.
void print_card_header(platform::PagePrinter& p, const course::CourseRecord& course, double round_date) {
    p.blank();
    p.blank();
    p.blank();
    p.font_size(12);
    p.bold(true);
    p.line({tab(10), "Scorecard for ", typed(course.player_name)});
    p.line({tab(10), "Course: ", typed(course.course_name)});
    p.line({tab(10), "Tee: ", typed(course.tee_name)});
    p.blank();
    p.line({tab(10), platform::short_date(round_date == 0 ? platform::today_day_number() : round_date)});
    p.bold(false);
    p.blank();
}

// One nine hole by hole (half 0 the front, 1 the back), then a blank line.
void print_nine(platform::PagePrinter& p, const course::CourseRecord& course, const RoundEntry& round, int half) {
    const int first = half * 9 + 1;
    p.line({tab(10), half == 0 ? "FRONT 9" : "BACK 9"});
    platform::PrintLine holes{tab(10), "Hole:"};
    for (int i = 0; i < 9; ++i) holes.insert(holes.end(), {tab(kHoleColumns[i]), hole_cell(first + i)});
    holes.insert(holes.end(), {tab(53), half == 0 ? "Out" : " In"});
    if (half == 1) holes.insert(holes.end(), {tab(58), "Total"});
    p.line(holes);
    auto row = [&](const char* caption, const course::ByHole<int16>& values) {
        platform::PrintLine line{tab(10), caption};
        for (int i = 0; i < 9; ++i) line.insert(line.end(), {tab(kHoleColumns[i]), hole_cell(values[first + i])});
        return line;
    };
    p.line(row("Par:", course.par_by_hole));
    platform::PrintLine score = row("Score:", round.round_score_by_hole);
    platform::PrintLine putts = row("Putts:", round.round_putts_by_hole);
    if (half == 0) {
        score.insert(score.end(), {tab(53), total_cell(round.round_front_nine_score)});
        putts.insert(putts.end(), {tab(53), total_cell(round.round_front_nine_putts)});
    } else {
        score.insert(score.end(), {tab(53), total_cell(round.round_back_nine_score), tab(58),
                                   total_cell(round.round_front_nine_score + round.round_back_nine_score)});
        putts.insert(putts.end(), {tab(53), total_cell(round.round_back_nine_putts), tab(58),
                                   total_cell(round.round_front_nine_putts + round.round_back_nine_putts)});
    }
    p.line(score);
    p.line(putts);
    p.blank();
}

// Lines 23 to 46: the round's statistics.
void print_round_figures(platform::PagePrinter& p, const course::CourseRecord& course, const RoundEntry& round,
                         const ParSums& sums) {
    auto count_line = [&](const char* label, double value) { p.line({tab(10), label, tab(45), count_cell(value)}); };
    auto share_line = [&](const char* label, double value, double of) {
        p.line({tab(10), label, tab(45), count_cell(value), tab(50), percent_cell(value / of * 100)});
    };
    auto average_line = [&](const char* label, double sum, double count) {
        p.line({tab(10), label, tab(45), sum > 0 ? average_cell(sum / count) : QStringLiteral("0.00")});
    };
    count_line("One Putt Greens:               ", round.round_one_putt_greens);
    count_line("Two Putt Greens:               ", round.round_two_putt_greens);
    count_line("Three or more Putt Greens:     ", round.round_three_putt_greens);
    share_line("Greens in Regulation:          ", round.round_greens_in_regulation, 18);
    p.line({tab(10), "Avg. Putts (Greens in Reg.): ", tab(45),
            round.round_greens_in_regulation > 0
                ? average_cell(static_cast<double>(round.round_putts_on_greens_in_regulation) /
                               round.round_greens_in_regulation)
                : QStringLiteral("0.00")});
    p.blank();
    average_line("Average on Par 3's:          ", sums.par3_strokes, sums.par3_holes);
    average_line("Average on Par 4's:          ", sums.par4_strokes, sums.par4_holes);
    average_line("Average on Par 5's:          ", sums.par5_strokes, sums.par5_holes);
    count_line("Chip In's:                     ", round.round_chip_ins);
    count_line("Sand Saves:                    ", round.round_sand_saves);
    p.blank();
    share_line("Total Double Eagles:           ", round.round_double_eagles, 18);
    share_line("Total Eagles:                  ", round.round_eagles, 18);
    share_line("Total Birdies:                 ", round.round_birdies, 18);
    share_line("Total Pars:                    ", round.round_pars, 18);
    share_line("Total Bogeys:                  ", round.round_bogeys, 18);
    share_line("Total Others:                  ", round.round_others, 18);
    p.blank();
    if (course.fairway_holes > 0) share_line("Fairways in Regulation:        ", round.round_fairways_hit, course.fairway_holes);
    else p.line({tab(10), "Fairways in Regulation:        ", tab(45), "0"});
    count_line("Penalty Strokes:               ", round.round_penalty_strokes);
    p.blank();
    count_line("Stableford Pts based on Par:   ", round.round_stableford_by_par);
    count_line("Stableford Pts based on Hdcp:  ", round.round_stableford_points);
}

// The partners, weather and tournament blocks that were asked for.
void print_optional_blocks(platform::PagePrinter& p, const ScorecardInfo& info) {
    if (info.partners_entered) {
        p.blank();
        p.line({tab(10), "Playing Partners:"});
        p.line({tab(10), typed(info.playing_partner_1), "  ", typed(info.playing_partner_2), "  ",
                typed(info.playing_partner_3)});
    }
    if (info.weather_entered) {
        p.blank();
        p.line({tab(10), "Weather:  ", typed(info.weather)});
    }
    if (info.tournament_entered) {
        p.blank();
        p.line({tab(10), "Tournament Name:  ", typed(info.tournament_name)});
        p.line({tab(10), "Result:           ", typed(info.tournament_result)});
    }
}

}  // namespace

void print_scorecard(const course::CourseRecord& course, const RoundEntry& round, double round_date,
                     ScorecardInfo& info) {
    // From the stroke boxes as they stand, not the sums the save kept: a
    // stroke changed after the save changes the printed strokes and par
    // averages, while the save's counts print as saved.
    const ParSums sums = par_sums(course, round.round_score_by_hole);

    platform::PagePrinter p(QStringLiteral("scorecard"));
    print_card_header(p, course, round_date);
    print_nine(p, course, round, 0);
    print_nine(p, course, round, 1);
    p.blank();
    print_round_figures(p, course, round, sums);
    print_optional_blocks(p, info);
    info.partners_entered = info.weather_entered = info.tournament_entered = false;
    p.end_document();
}

}  // namespace scores
