#include "round_save.h"

#include "course/course_rules.h"

#include "platform/text.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

using platform::kCrLf;

namespace scores {

using course::CourseRecord;
using course::kHoles;

namespace {


// Every figure goes into the record through here, so that a value the
// course file cannot hold is noticed before the copy is installed.
class Checked {
public:
    bool ok = true;

    void set(int16& field, double value) {
        if (!platform::fits_int16(value)) {
            ok = false;
            return;
        }
        field = static_cast<int16>(value);
    }
    void add(int16& field, double value) { set(field, static_cast<double>(field) + value); }
    // int16 plus single is worked in single precision, then rounded.
    void add_rounded(int16& field, float value) {
        const float sum = static_cast<float>(field) + value;
        if (!std::isfinite(sum)) {
            ok = false;
            return;
        }
        set(field, platform::round_half_even(sum));
    }
    void set(float& field, float value) {
        if (!std::isfinite(value)) {
            ok = false;
            return;
        }
        field = value;
    }
    void add(float& field, float value) { set(field, field + value); }
};

}  // namespace

int first_hole_without_score(const RoundEntry& round) {
    for (int h = 1; h <= kHoles; ++h)
        if (round.round_score_by_hole[h] == 0) return h;
    return 0;
}

std::vector<int> holes_without_putts(const RoundEntry& round) {
    std::vector<int> holes;
    for (int h = 1; h <= kHoles; ++h)
        if (round.round_putts_by_hole[h] == 0) holes.push_back(h);
    return holes;
}

SaveMessage missing_score_message() {
    return {QStringLiteral("Unable to save this score.") + kCrLf + kCrLf +
                QStringLiteral("Missing Hole Score(s). You must fill in") +
                QStringLiteral(" the data for ALL holes before continuing."),
            platform::style::critical, QStringLiteral("Hole Score Error!")};
}

SaveMessage missing_putts_message(int hole) {
    return {QStringLiteral("Unable to save this score.") + kCrLf + kCrLf +
                QStringLiteral("You are possibly missing a Putting Score on Hole #") + platform::blank_led(hole) +
                QStringLiteral("  You must fill in the data for ALL holes before continuing.") + kCrLf + kCrLf +
                QStringLiteral("If you had a CHIP-IN (0 putts) or a HOLE-IN-ONE on this hole click OK to") +
                QStringLiteral(" continue else correct the error first by selecting CANCEL."),
            platform::style::question + platform::style::ok_cancel,
            QStringLiteral("Possible CHIP-IN, HOLE-IN-ONE or Putting Score Error")};
}

SaveMessage hole_in_one_message() {
    return {QStringLiteral("Congratulations on your HOLE IN ONE!!!  A nice cold beer would go good just about now!"),
            platform::style::information, QStringLiteral("HOLE IN ONE!!!")};
}

SaveMessage best_score_message() {
    return {QStringLiteral("Congratulations you have just beaten your best recorded score.") + kCrLf + kCrLf +
                QStringLiteral("To remember your game you may wish to print out a detailed score summary of this "
                               "round.") +
                kCrLf + kCrLf + QStringLiteral("Click PRINT to begin."),
            platform::style::information, QStringLiteral("Best Score")};
}

SaveMessage course_file_full_message() {
    return {QStringLiteral("Unable to save this score.") + kCrLf + kCrLf +
                QStringLiteral("Adding this round would take a total of this course file outside the numbers "
                               "that the file can hold (-32768 to 32767).") +
                kCrLf + kCrLf + QStringLiteral("Nothing has been changed and the course file has not been written."),
            platform::style::critical, QStringLiteral("Course File Full")};
}

SaveMessage course_handicap_message(const QString& text) {
    return {QStringLiteral("Unable to save this score.") + kCrLf + kCrLf + QStringLiteral("The Course Handicap \"") +
                text + QStringLiteral("\" cannot be stored in the course file.") + kCrLf + kCrLf +
                QStringLiteral("Correct your Course Handicap and click Save again."),
            platform::style::critical, QStringLiteral("Course Handicap Error")};
}

SaveMessage write_failed_message(const QString& path) {
    return {QStringLiteral("Unable to save this score.") + kCrLf + kCrLf +
                QStringLiteral("The course file could not be written:") + kCrLf + path + kCrLf + kCrLf +
                QStringLiteral("The file and the course are as they were before. Check that the file may be written, "
                               "then click Save again."),
            platform::style::critical, QStringLiteral("Course File Error")};
}

void zero_empty_figures(RoundEntry& round, const EmptyFigures& empty) {
    if (empty.penalty_strokes) round.round_penalty_strokes = 0;
    if (empty.fairways_hit) round.round_fairways_hit = 0;
    if (empty.bunker_shots) round.round_bunker_shots = 0;
    if (empty.sand_saves) round.round_sand_saves = 0;
    if (empty.sand_save_attempts) round.round_sand_save_attempts = 0;
}

RoundSaveResult add_round(const CourseRecord& course, const RoundEntry& round, double round_date,
                          const QString& course_handicap_text) {
    RoundSaveResult result;
    CourseRecord& c = result.course;
    RoundEntry& r = result.round;
    c = course;
    r = round;
    Checked k;

    const int front = r.round_front_nine_score;
    const int back = r.round_back_nine_score;
    const int total = front + back;
    const int front_putts = r.round_front_nine_putts;
    const int back_putts = r.round_back_nine_putts;
    auto s_of = [&](int h) { return static_cast<int>(r.round_score_by_hole[h]); };
    auto putts_of = [&](int h) { return static_cast<int>(r.round_putts_by_hole[h]); };
    auto par_of = [&](int h) { return static_cast<int>(c.par_by_hole[h]); };

    // Adjusted gross scores: each hole capped by band.
    for (int b = 1; b <= 4; ++b) r.round_standard_adjusted_score[b] = r.round_usga_adjusted_score[b] = 0;
    for (int h = 1; h <= kHoles; ++h) {
        const int s = s_of(h);
        for (int b = 1; b <= 4; ++b) {
            k.add(r.round_standard_adjusted_score[b], static_cast<float>(std::min(s, par_of(h) + b)));
            k.add(r.round_usga_adjusted_score[b], static_cast<float>(std::min(s, 5 + b)));
        }
    }

    // Rounds and strokes.
    k.add(c.rounds_played, 1.0f);
    k.add(c.total_front_nine_strokes, front);
    k.add(c.total_back_nine_strokes, back);
    k.add(c.total_strokes, total);

    // Bests; the first round sets them without being a new best.
    if (c.best_front_nine_score == 0) k.set(c.best_front_nine_score, front);
    if (front < c.best_front_nine_score) k.set(c.best_front_nine_score, front);
    if (c.best_back_nine_score == 0) k.set(c.best_back_nine_score, back);
    if (back < c.best_back_nine_score) k.set(c.best_back_nine_score, back);
    if (c.best_score == 0) k.set(c.best_score, total);
    if (total < c.best_score) {
        k.set(c.best_score, total);
        result.new_best = true;
    }

    // Rounds under a mark.
    if (total < 100) k.add(c.count_under_100, 1);
    if (total < 90) k.add(c.count_under_90, 1);
    if (total < 80) k.add(c.count_under_80, 1);
    if (total < 70) k.add(c.count_under_70, 1);
    if (front < 40) k.add(c.count_front_nine_under_40, 1);
    if (back < 40) k.add(c.count_back_nine_under_40, 1);

    // Per hole strokes and results.
    for (int h = 1; h <= kHoles; ++h) k.add(c.total_strokes_by_hole[h], s_of(h));
    for (int h = 1; h <= kHoles; ++h) {
        const int s = s_of(h), par = par_of(h);
        if (par == s + 3) k.add(c.total_double_eagles_by_hole[h], 1);
        if (par == s + 2) k.add(c.total_eagles_by_hole[h], 1);
        if (par == s + 1) k.add(c.total_birdies_by_hole[h], 1);
        if (s == par) k.add(c.total_pars_by_hole[h], 1);
        if (s == par + 1) k.add(c.total_bogeys_by_hole[h], 1);
    }

    // Putt classes of the round.
    for (int h = 1; h <= kHoles; ++h) {
        const int p = putts_of(h);
        if (p == 0) k.add(r.round_chip_ins, 1.0f);
        if (p == 1) k.add(r.round_one_putt_greens, 1.0f);
        if (p == 2) k.add(r.round_two_putt_greens, 1.0f);
        if (p > 2) k.add(r.round_three_putt_greens, 1.0f);
    }

    // Putt totals.
    k.add(c.total_front_nine_putts, front_putts);
    k.add(c.total_back_nine_putts, back_putts);
    k.add(c.total_putts, front_putts + back_putts);

    // Lowest putts, 0 meaning none yet.
    auto lowest = [&](float& field, int putts) {
        if (field == 0) k.set(field, static_cast<float>(putts));
        if (putts < field) k.set(field, static_cast<float>(putts));
    };
    lowest(c.lowest_front_nine_putts, front_putts);
    lowest(c.lowest_back_nine_putts, back_putts);
    lowest(c.lowest_putts, front_putts + back_putts);

    // Round totals into the course.
    k.add(c.total_one_putt_greens, r.round_one_putt_greens);
    k.add(c.total_two_putt_greens, r.round_two_putt_greens);
    k.add(c.total_three_putt_greens, r.round_three_putt_greens);
    k.add(c.total_chip_ins, r.round_chip_ins);
    k.add(c.total_fairways_hit, r.round_fairways_hit);
    k.add_rounded(c.total_penalty_strokes, r.round_penalty_strokes);
    k.add(c.total_sand_saves, r.round_sand_saves);
    k.add_rounded(c.total_bunker_shots, r.round_bunker_shots);
    k.add_rounded(c.total_sand_save_attempts, r.round_sand_save_attempts);

    // Greens in regulation, on holes of par 3 to 6 only.
    for (int h = 1; h <= kHoles; ++h) {
        const int par = par_of(h);
        if (par < 3 || par > 6) continue;
        if (s_of(h) - putts_of(h) < par - 1) {
            k.add(r.round_greens_in_regulation, 1);
            k.add(r.round_putts_on_greens_in_regulation, putts_of(h));
        }
    }
    k.add(c.total_greens_in_regulation, static_cast<float>(r.round_greens_in_regulation));
    k.add(c.total_putts_on_greens_in_regulation, static_cast<float>(r.round_putts_on_greens_in_regulation));

    // Results over all holes; holes in one are told in hole order.
    for (int h = 1; h <= kHoles; ++h) {
        const int s = s_of(h), par = par_of(h);
        if (s >= par + 2) k.add(c.total_others, 1.0f);
        if (s == par) k.add(c.total_pars, 1.0f);
        if (s == par + 1) k.add(c.total_bogeys, 1.0f);
        if (par == s + 1) k.add(c.total_birdies, 1.0f);
        if (par == s + 2) k.add(c.total_eagles, 1.0f);
        if (par == s + 3) k.add(c.total_double_eagles, 1.0f);
        if (s == 1) result.holes_in_one.push_back(h);
    }

    // Par groups.
    for (int h = 1; h <= kHoles; ++h) {
        switch (par_of(h)) {
            case 3:
                k.add(c.count_par3_holes_played, 1);
                k.add(c.total_par3_strokes, s_of(h));
                break;
            case 4:
                k.add(c.count_par4_holes_played, 1);
                k.add(c.total_par4_strokes, s_of(h));
                break;
            case 5:
                k.add(c.count_par5_holes_played, 1);
                k.add(c.total_par5_strokes, s_of(h));
                break;
            default: break;
        }
    }

    // Length classes; an unknown unit adds to none.
    for (int h = 1; h <= kHoles; ++h) {
        const int cls = course::length_class(par_of(h), c.length_by_hole[h], c.course_options[1]);
        if (cls > 0) k.add(c.total_strokes_by_length_class[cls], s_of(h));
    }

    // Round results.
    for (int h = 1; h <= kHoles; ++h) {
        const int s = s_of(h), par = par_of(h);
        if (s >= par + 2) k.add(r.round_others, 1);
        if (s == par) k.add(r.round_pars, 1);
        if (s == par + 1) k.add(r.round_bogeys, 1);
        if (par == s + 1) k.add(r.round_birdies, 1);
        if (par == s + 2) k.add(r.round_eagles, 1);
        if (par == s + 3) k.add(r.round_double_eagles, 1);
    }

    // Course handicap, kept with the course for the next scorecard.
    const double handicap = platform::round_half_even(platform::leading_value(course_handicap_text));
    if (!platform::fits_int16(handicap)) {
        result.refusal = SaveRefusal::course_handicap;
        return result;
    }
    c.course_handicap = static_cast<int16>(handicap);

    // Stableford against par: shown and printed, never stored.
    k.set(r.round_stableford_by_par, 2.0 * r.round_pars + r.round_bogeys + 3.0 * r.round_birdies +
                                         4.0 * r.round_eagles + 5.0 * r.round_double_eagles);

    // Net par: one stroke where the hole handicap is within the course
    // handicap, two where the course handicap exceeds it by 18 or more.
    for (int h = 1; h <= kHoles; ++h) {
        int n = par_of(h);
        const int d = c.course_handicap - c.handicap_by_hole[h];
        if (d >= 0 && d <= 18) n = par_of(h) + 1;
        if (d >= 18) n = par_of(h) + 2;
        result.net_par_by_hole[h] = static_cast<int16>(n);
    }

    // Stableford against net par.
    int points = 0;
    for (int h = 1; h <= kHoles; ++h) {
        const int under = result.net_par_by_hole[h] - s_of(h);  // strokes under net par
        if (under >= -1 && under <= 4) points += under + 2;
    }

    // Stableford totals: every saved round counts.
    k.add(c.total_stableford_points, points);
    if (points > c.highest_stableford_points) k.set(c.highest_stableford_points, points);
    if (points < c.lowest_stableford_points) k.set(c.lowest_stableford_points, points);
    k.add(c.count_stableford_rounds, 1);
    if (c.count_stableford_rounds == 1) k.set(c.lowest_stableford_points, points);
    k.set(r.round_stableford_points, points);

    // Per-round maxima.
    if (total > c.highest_score) c.highest_score = total;
    const int under_par = r.round_birdies + r.round_eagles + r.round_double_eagles;
    if (under_par > c.most_under_par_holes) c.most_under_par_holes = under_par;
    if (r.round_pars > c.most_pars) c.most_pars = r.round_pars;
    const int over_par = r.round_bogeys + r.round_others;
    if (over_par > c.most_over_par_holes) k.set(c.most_over_par_holes, over_par);

    // Dates of play only widen.
    if (round_date < c.first_round_date) c.first_round_date = round_date;
    if (round_date > c.last_round_date) c.last_round_date = round_date;

    // The two last-20 lists, each with its own count. A count outside 0 to
    // 20 cannot come from our files; it is bounded so that no list is
    // indexed beyond its 21 places.
    const double fairways = platform::round_half_even(r.round_fairways_hit);
    c.last20_count = static_cast<int16>(std::clamp<int>(c.last20_count, 0, course::kLast20) + 1);
    c.last20_card_count = static_cast<int16>(std::clamp<int>(c.last20_card_count, 0, course::kLast20) + 1);
    const int n = c.last20_count;
    k.set(c.last20_score[n], total);
    k.set(c.last20_front_nine_score[n], front);
    k.set(c.last20_back_nine_score[n], back);
    k.set(c.last20_putts[n], front_putts + back_putts);
    k.set(c.last20_front_nine_putts[n], front_putts);
    k.set(c.last20_back_nine_putts[n], back_putts);
    k.set(c.last20_fairways_hit[n], fairways);
    k.set(c.last20_greens_in_regulation[n], r.round_greens_in_regulation);
    const int m = c.last20_card_count;
    for (int h = 1; h <= kHoles; ++h) k.set(c.last20_card_score_by_hole[h][m], s_of(h));
    k.set(c.last20_card_putts[m], front_putts + back_putts);
    k.set(c.last20_card_greens_in_regulation[m], r.round_greens_in_regulation);
    k.set(c.last20_card_fairways_hit[m], fairways);
    auto drop_oldest = [](course::Last20& list) { std::copy(list.begin() + 2, list.begin() + 22, list.begin() + 1); };
    if (c.last20_count == course::kLast20 + 1) {
        for (course::Last20* list : {&c.last20_score, &c.last20_front_nine_score, &c.last20_back_nine_score,
                                     &c.last20_putts, &c.last20_front_nine_putts, &c.last20_back_nine_putts,
                                     &c.last20_fairways_hit, &c.last20_greens_in_regulation})
            drop_oldest(*list);
        c.last20_count = course::kLast20;
    }
    if (c.last20_card_count == course::kLast20 + 1) {
        for (int h = 1; h <= kHoles; ++h) drop_oldest(c.last20_card_score_by_hole[h]);
        for (course::Last20* list :
             {&c.last20_card_putts, &c.last20_card_greens_in_regulation, &c.last20_card_fairways_hit})
            drop_oldest(*list);
        c.last20_card_count = course::kLast20;
    }

    // The sums behind the par averages of "Statistics This Game".
    ParSums& sums = result.par_sums;
    for (int h = 1; h <= kHoles; ++h) {
        const float s = static_cast<float>(s_of(h));
        if (par_of(h) == 3) {
            sums.par3_strokes += s;
            sums.par3_holes += 1;
        } else if (par_of(h) == 4) {
            sums.par4_strokes += s;
            sums.par4_holes += 1;
        } else if (par_of(h) == 5) {
            sums.par5_strokes += s;
            sums.par5_holes += 1;
        }
    }

    if (!k.ok) result.refusal = SaveRefusal::course_file_full;
    return result;
}

std::vector<std::pair<QString, QString>> result_labels(const RoundEntry& r, const ParSums& p) {
    auto average = [](float sum, float count) {
        return count > 0 ? platform::format_number(sum / count, QStringLiteral("0.00")) : QString();
    };
    using platform::blank_led;
    std::vector<std::pair<QString, QString>> labels = {
        {QStringLiteral("Label5"), blank_led(r.round_one_putt_greens)},
        {QStringLiteral("Label6"), blank_led(r.round_two_putt_greens)},
        {QStringLiteral("Label7"), blank_led(r.round_three_putt_greens)},
        {QStringLiteral("Label8"), average(p.par3_strokes, p.par3_holes)},
        {QStringLiteral("Label9"), average(p.par4_strokes, p.par4_holes)},
        {QStringLiteral("Label10"), average(p.par5_strokes, p.par5_holes)},
        {QStringLiteral("Label11"), blank_led(int{r.round_double_eagles})},
        {QStringLiteral("Label12"), blank_led(int{r.round_eagles})},
        {QStringLiteral("Label13"), blank_led(int{r.round_birdies})},
        {QStringLiteral("Label14"), blank_led(int{r.round_pars})},
        {QStringLiteral("Label15"), blank_led(int{r.round_bogeys})},
        {QStringLiteral("Label16"), blank_led(int{r.round_others})},
        {QStringLiteral("Label17"), blank_led(int{r.round_greens_in_regulation})},
        {QStringLiteral("Label18"), blank_led(r.round_chip_ins)},
        {QStringLiteral("Label19"), average(static_cast<float>(r.round_putts_on_greens_in_regulation),
                                            static_cast<float>(r.round_greens_in_regulation))},
        {QStringLiteral("Label91"), blank_led(int{r.round_stableford_by_par})},
        {QStringLiteral("Label94"), blank_led(int{r.round_stableford_points})},
    };
    for (int b = 1; b <= 4; ++b)
        labels.emplace_back(QStringLiteral("Label%1").arg(34 + b), blank_led(r.round_standard_adjusted_score[b]));
    for (int b = 1; b <= 4; ++b)
        labels.emplace_back(QStringLiteral("Label%1").arg(38 + b), blank_led(r.round_usga_adjusted_score[b]));
    return labels;
}

}  // namespace scores
