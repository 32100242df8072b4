#include "general_stats.h"

#include "stats_text.h"

#include "platform/numbers.h"

namespace stats {

using course::CourseRecord;
using platform::blank_led;

namespace figures {

namespace {

double rounds(const CourseRecord& c) { return static_cast<double>(c.rounds_played); }

}  // namespace

std::optional<float> share_of_holes(const CourseRecord& c, double n) {
    if (!has_rounds(c)) return std::nullopt;
    return static_cast<float>(n * 100 / (rounds(c) * 18));
}

std::optional<double> share_of_rounds(const CourseRecord& c, double n) {
    if (!has_rounds(c)) return std::nullopt;
    return n * 100 / rounds(c);
}

std::optional<float> per_round(const CourseRecord& c, double total) {
    if (!has_rounds(c)) return std::nullopt;
    return static_cast<float>(total / rounds(c));
}

std::optional<float> putts_per_round(const CourseRecord& c) {
    return per_round(c, static_cast<double>(c.total_front_nine_putts) + c.total_back_nine_putts);
}

std::optional<float> putts_per_hole(const CourseRecord& c) {
    if (!has_rounds(c)) return std::nullopt;
    return static_cast<float>((static_cast<double>(c.total_front_nine_putts) + c.total_back_nine_putts) / rounds(c) /
                              18);
}

std::optional<float> fairway_percentage(const CourseRecord& c) {
    if (!has_rounds(c) || c.fairway_holes < 1) return std::nullopt;
    return static_cast<float>(static_cast<double>(c.total_fairways_hit) * 100 / (rounds(c) * c.fairway_holes));
}

std::optional<float> stableford_average(const CourseRecord& c) {
    if (c.count_stableford_rounds <= 0) return std::nullopt;
    return static_cast<float>(static_cast<double>(c.total_stableford_points) / c.count_stableford_rounds);
}

std::optional<float> putts_on_greens_in_regulation(const CourseRecord& c) {
    if (c.total_greens_in_regulation <= 0) return std::nullopt;
    return static_cast<float>(static_cast<double>(c.total_putts_on_greens_in_regulation) /
                              c.total_greens_in_regulation);
}

std::optional<float> sand_save_percentage(const CourseRecord& c) {
    if (c.total_sand_save_attempts <= 0) return std::nullopt;
    return static_cast<float>(static_cast<double>(c.total_sand_saves) / c.total_sand_save_attempts * 100);
}

int par_holes_played(const CourseRecord& c, int par) {
    switch (par) {
        case 3: return c.count_par3_holes_played;
        case 4: return c.count_par4_holes_played;
        default: return c.count_par5_holes_played;
    }
}

float par_average(const CourseRecord& c, int par) {
    const double strokes = par == 3 ? c.total_par3_strokes : par == 4 ? c.total_par4_strokes : c.total_par5_strokes;
    return static_cast<float>(strokes / par_holes_played(c, par));
}

std::optional<float> class_average(const CourseRecord& c, int k) {
    if (!has_rounds(c) || c.count_holes_by_length_class[k] < 1) return std::nullopt;
    return static_cast<float>(static_cast<double>(c.total_strokes_by_length_class[k]) /
                              (static_cast<double>(c.count_holes_by_length_class[k]) * rounds(c)));
}

std::optional<float> holes_per(const CourseRecord& c, double total) {
    if (!has_rounds(c) || total <= 0) return std::nullopt;
    return static_cast<float>(rounds(c) * 18 / total);
}

}  // namespace figures

bool shows_metres(const CourseRecord& c) { return c.distance_unit() == course::DistanceUnit::metres; }

namespace {

using namespace figures;

QString blank_led_int(int value) { return blank_led(value); }

// The window's names of the length classes, in kClassOrder.
const char* const kYardsCaptions[9] = {
    "Short Par 3's (up to 120 yds)",  "Med Par 3's (121 to 185 yds)",  "Long Par 3's (186 to 250 yds)",
    "Short Par 4's (251 to 350 yds)", "Med Par 4's (351 to 410 yds)",  "Long Par 4's (411 to 470 yds)",
    "Short Par 5's (471 to 520 yds)", "Med Par 5's (521 to 570 yds)",  "Long Par 5's (571 and up)",
};
const char* const kMetresCaptions[9] = {
    "Short Par 3's (up to 110 mtr)",  "Med Par 3's (111 to 169 mtr)",  "Long Par 3's (170 to 228 mtr)",
    "Short Par 4's (229 to 320 mtr)", "Med Par 4's (321 to 375 mtr)",  "Long Par 4's (376 to 430 mtr)",
    "Short Par 5's (431 to 475 mtr)", "Med Par 5's (476 to 521 mtr)",  "Long Par 5's (522 and up)",
};

StatsRow row(const char* caption, const QString& value, const QString& third = QString()) {
    return {QString::fromLatin1(caption), value, third};
}

}  // namespace

StatsScreen general_statistics_1(const CourseRecord& c) {
    StatsScreen s;
    auto result = [&](const char* caption, float total) {
        return row(caption, blank_led(total), fmt(share_of_holes(c, total), "#00.0\\%"));
    };
    s[1] = row("Number of Rounds Played", blank_led(c.rounds_played));
    s[2] = row("Best Score for 18 Holes", blank_led_int(c.best_score));
    s[3] = row("Best Front 9 Score", blank_led_int(c.best_front_nine_score));
    s[4] = row("Best Back 9 Score", blank_led_int(c.best_back_nine_score));
    s[5] = result("Total Bogeys", c.total_bogeys);
    s[6] = result("Total Pars", c.total_pars);
    s[7] = result("Total Birdies", c.total_birdies);
    s[8] = result("Total Eagles", c.total_eagles);
    s[9] = result("Total Double Eagles", c.total_double_eagles);
    s[10] = result("Total Others", c.total_others);
    s[11] = row("Stroke Average Front 9", fmt(per_round(c, c.total_front_nine_strokes), "#00.00"));
    s[12] = row("Stroke Average Back 9", fmt(per_round(c, c.total_back_nine_strokes), "#00.00"));
    s[13] = row("Stroke Average 18 Holes", fmt(per_round(c, c.total_strokes), "#00.00"));
    const auto fairways = fairway_percentage(c);
    s[14] = row("Fairways in Regulation", fmt(c.total_fairways_hit, "###0"),
                fairways ? fmt(*fairways, "#00.0\\%") : QString());
    const auto stableford = stableford_average(c);
    s[15] = row("Avg. Stableford Pts\\Round", stableford ? fmt(*stableford, "#00.00") : blank_led_int(0));
    s[16] = row("High and Low Stableford Pts\\Round", blank_led_int(c.highest_stableford_points),
                blank_led_int(c.lowest_stableford_points));
    return s;
}

StatsScreen general_statistics_2(const CourseRecord& c) {
    StatsScreen s;
    auto broke = [&](const char* caption, int count) {
        return row(caption, fmt(count, "##0"), fmt(per_round(c, count), "##0.0%"));
    };
    s[1] = broke("Times Broke 40 on Front 9", c.count_front_nine_under_40);
    s[2] = broke("Times Broke 40 on Back 9", c.count_back_nine_under_40);
    s[3] = broke("Times Broke 100", c.count_under_100);
    s[4] = broke("Times Broke 90", c.count_under_90);
    s[5] = broke("Times Broke 80", c.count_under_80);
    s[6] = broke("Times Broke 70", c.count_under_70);
    s[8] = row("Total # of Penalty Shots",
               c.total_penalty_strokes <= 0 ? QStringLiteral("0") : fmt(c.total_penalty_strokes, "####"));
    s[9] = row("Avg. Penalties per round", fmt(per_round(c, c.total_penalty_strokes), "#0.00"));
    s[11] = row("Highest Score (18 Holes)", fmt(c.highest_score, "##0"));
    s[12] = row("Most Sub-Par holes (1 game)", fmt(c.most_under_par_holes, "#0"));
    s[13] = row("Most Pars (1 game)", fmt(c.most_pars, "#0"));
    s[14] = row("Most Above Par holes (1 game)", fmt(c.most_over_par_holes, "#0"));
    return s;
}

StatsScreen around_the_green(const CourseRecord& c) {
    StatsScreen s;
    s[1] = row("Putting Average Front 9", fmt(per_round(c, c.total_front_nine_putts), "#0.00"));
    s[2] = row("Putting Average Back 9", fmt(per_round(c, c.total_back_nine_putts), "#0.00"));
    s[3] = row("Putting Average 18 Holes", fmt(putts_per_round(c), "#0.00"));
    const auto gir_putts = putts_on_greens_in_regulation(c);
    s[4] = row("Putting Avg. (Greens in Reg)", gir_putts ? fmt(*gir_putts, "#0.000") : blank_led_int(0));
    s[5] = row("Avg. # of Putts per Hole", fmt(putts_per_hole(c), "#0.000"));
    // "###" leaves the cell empty while no round has set a lowest count.
    s[6] = row("Low # of Putts Front 9", fmt(c.lowest_front_nine_putts, "###"));
    s[7] = row("Low # of Putts Back 9", fmt(c.lowest_back_nine_putts, "###"));
    s[8] = row("Low # of Putts 18 Holes", fmt(c.lowest_putts, "###"));
    auto greens = [&](const char* caption, float count, const char* value_pattern, const char* share_pattern) {
        return row(caption, fmt(count, value_pattern), fmt(share_of_holes(c, count), share_pattern));
    };
    s[9] = greens("# of 1 putt greens", c.total_one_putt_greens, "###0", "##.0\\%");
    s[10] = greens("# of 2 putt greens", c.total_two_putt_greens, "###0", "##.0\\%");
    s[11] = greens("# of 3 or more putt greens", c.total_three_putt_greens, "###0", "##.0\\%");
    s[12] = greens("Chip In's", c.total_chip_ins, "##0", "#0.0\\%");
    s[13] = row("# of shots from Bunkers", fmt(c.total_bunker_shots, "###0"));
    const auto sand = sand_save_percentage(c);
    s[14] = row("Sand Saves", fmt(c.total_sand_saves, "##0"), sand ? fmt(*sand, "#00.0\\%") : blank_led_int(0));
    s[15] = greens("Greens in Regulation", c.total_greens_in_regulation, "###0", "#00.0\\%");
    return s;
}

StatsScreen averages_misc(const CourseRecord& c) {
    StatsScreen s;
    auto par_row = [&](const char* caption, int par) {
        return row(caption, par_holes_played(c, par) == 0 ? QStringLiteral("N/A") : fmt(par_average(c, par), "##.00"));
    };
    s[1] = par_row("Stroke Average Par 3's", 3);
    s[2] = par_row("Stroke Average Par 4's", 4);
    s[3] = par_row("Stroke Average Par 5's", 5);
    const char* const* captions = shows_metres(c) ? kMetresCaptions : kYardsCaptions;
    for (int i = 0; i < 9; ++i) {
        const auto average = class_average(c, kClassOrder[i]);
        s[5 + i] = row(captions[i], average ? fmt(*average, "##.00") : QString());
    }
    auto per_score = [&](const char* caption, float total) {
        const auto holes = holes_per(c, total);
        return row(caption, holes ? fmt(*holes, "##0.00") : QStringLiteral("0.00"));
    };
    s[14] = per_score("# holes played per Bogey", c.total_bogeys);
    s[15] = per_score("# holes played per Par", c.total_pars);
    s[16] = per_score("# holes played per birdie", c.total_birdies);
    return s;
}

StatsScreen general_stats_screen(const CourseRecord& c, GeneralStatsScreen screen) {
    switch (screen) {
        case GeneralStatsScreen::general1: return general_statistics_1(c);
        case GeneralStatsScreen::general2: return general_statistics_2(c);
        case GeneralStatsScreen::around_the_green: return around_the_green(c);
        case GeneralStatsScreen::averages: return averages_misc(c);
    }
    return {};
}

QString general_stats_caption(const CourseRecord& c) {
    return QStringLiteral("Golf Statistics for ") + c.player_name + QStringLiteral(" from the ") + c.tee_name +
           QStringLiteral(" tees");
}

DateLines general_stats_date_lines(const CourseRecord& c, double today) {
    if (c.first_round_date < today)
        return {QStringLiteral(" From: ") + medium_date(c.first_round_date),
                QStringLiteral("    To: ") + medium_date(c.last_round_date)};
    return {QStringLiteral(" From: ") + medium_date(today), QString()};
}

}  // namespace stats
