#include "round_save.h"

#include "course/course_rules.h"

#include "platform/text.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

using platform::kCrLf;

namespace scores {

using course::CourseRecord;
using course::kHoles;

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
            Severity::critical, QStringLiteral("Hole Score Error!")};
}

SaveMessage missing_putts_message(int hole) {
    return {QStringLiteral("Unable to save this score.") + kCrLf + kCrLf +
                QStringLiteral("You are possibly missing a Putting Score on Hole #") + platform::blank_led(hole) +
                QStringLiteral("  You must fill in the data for ALL holes before continuing.") + kCrLf + kCrLf +
                QStringLiteral("If you had a CHIP-IN (0 putts) or a HOLE-IN-ONE on this hole click OK to") +
                QStringLiteral(" continue else correct the error first by selecting CANCEL."),
            Severity::confirm,
            QStringLiteral("Possible CHIP-IN, HOLE-IN-ONE or Putting Score Error")};
}

SaveMessage hole_in_one_message() {
    return {QStringLiteral("Congratulations on your HOLE IN ONE!!!  A nice cold beer would go good just about now!"),
            Severity::information, QStringLiteral("HOLE IN ONE!!!")};
}

SaveMessage best_score_message() {
    return {QStringLiteral("Congratulations you have just beaten your best recorded score.") + kCrLf + kCrLf +
                QStringLiteral("To remember your game you may wish to print out a detailed score summary of this "
                               "round.") +
                kCrLf + kCrLf + QStringLiteral("Click PRINT to begin."),
            Severity::information, QStringLiteral("Best Score")};
}

SaveMessage course_file_full_message() {
    return {QStringLiteral("Unable to save this score.") + kCrLf + kCrLf +
                QStringLiteral("Adding this round would take a total of this course file outside the numbers "
                               "that the file can hold (-32768 to 32767).") +
                kCrLf + kCrLf + QStringLiteral("Nothing has been changed and the course file has not been written."),
            Severity::critical, QStringLiteral("Course File Full")};
}

SaveMessage course_handicap_message(const QString& text) {
    return {QStringLiteral("Unable to save this score.") + kCrLf + kCrLf + QStringLiteral("The Course Handicap \"") +
                text + QStringLiteral("\" cannot be stored in the course file.") + kCrLf + kCrLf +
                QStringLiteral("Correct your Course Handicap and click Save again."),
            Severity::critical, QStringLiteral("Course Handicap Error")};
}

SaveMessage write_failed_message(const QString& path, platform::FileProblem problem) {
    const bool full = problem == platform::FileProblem::disk_full;
    return {QStringLiteral("Unable to save this score.") + kCrLf + kCrLf +
                QStringLiteral("The course file could not be written:") + kCrLf + path + kCrLf +
                (full ? QStringLiteral("The disk is full.") + kCrLf : QString()) + kCrLf +
                QStringLiteral("The file and the course are as they were before. ") +
                (full ? QStringLiteral("Make room on the disk, then click Save again.")
                      : QStringLiteral("Check that the file may be written, then click Save again.")),
            Severity::critical, QStringLiteral("Course File Error")};
}

ParSums par_sums(const CourseRecord& course, const ByHole<int16>& scores) {
    ParSums sums;
    for (int h = 1; h <= kHoles; ++h) {
        const auto s = static_cast<float>(scores[h]);
        switch (course.par_by_hole[h]) {
            case 3:
                sums.par3_strokes += s;
                sums.par3_holes += 1;
                break;
            case 4:
                sums.par4_strokes += s;
                sums.par4_holes += 1;
                break;
            case 5:
                sums.par5_strokes += s;
                sums.par5_holes += 1;
                break;
            default: break;
        }
    }
    return sums;
}

void zero_empty_figures(RoundEntry& round, const EmptyFigures& empty) {
    if (empty.penalty_strokes) round.round_penalty_strokes = 0;
    if (empty.fairways_hit) round.round_fairways_hit = 0;
    if (empty.bunker_shots) round.round_bunker_shots = 0;
    if (empty.sand_saves) round.round_sand_saves = 0;
    if (empty.sand_save_attempts) round.round_sand_save_attempts = 0;
}

namespace {

using course::HoleResult;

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
    // A lowest so far takes the value when it is lower or the first; true
    // when it was lower than an earlier one.
    bool keep_lowest(int16& field, int value) { return keep_lowest_of(field, value); }
    bool keep_lowest(float& field, float value) { return keep_lowest_of(field, value); }

private:
    template <class T, class V>
    bool keep_lowest_of(T& field, V value) {
        if (!course::takes_lowest_place(field, value)) return false;
        const bool earlier = field != 0;
        set(field, value);
        return earlier;
    }
};

// The course's count of a result on one hole; other results are not
// counted per hole.
int16* per_hole_count(CourseRecord& c, int h, HoleResult result) {
    switch (result) {
        case HoleResult::double_eagle: return &c.total_double_eagles_by_hole[h];
        case HoleResult::eagle: return &c.total_eagles_by_hole[h];
        case HoleResult::birdie: return &c.total_birdies_by_hole[h];
        case HoleResult::par: return &c.total_pars_by_hole[h];
        case HoleResult::bogey: return &c.total_bogeys_by_hole[h];
        default: return nullptr;
    }
}

// The course's total of a result over all holes.
float* course_total(CourseRecord& c, HoleResult result) {
    switch (result) {
        case HoleResult::double_eagle: return &c.total_double_eagles;
        case HoleResult::eagle: return &c.total_eagles;
        case HoleResult::birdie: return &c.total_birdies;
        case HoleResult::par: return &c.total_pars;
        case HoleResult::bogey: return &c.total_bogeys;
        case HoleResult::other: return &c.total_others;
        default: return nullptr;
    }
}

// The round's count of a result.
int16* round_count(RoundEntry& r, HoleResult result) {
    switch (result) {
        case HoleResult::double_eagle: return &r.round_double_eagles;
        case HoleResult::eagle: return &r.round_eagles;
        case HoleResult::birdie: return &r.round_birdies;
        case HoleResult::par: return &r.round_pars;
        case HoleResult::bogey: return &r.round_bogeys;
        case HoleResult::other: return &r.round_others;
        default: return nullptr;
    }
}

// One save: the copies it completes, the check every figure passes on its
// way in, and the round's sums and hole results that several steps read.
// A step reads only what the steps before it have set: the Stableford
// points and the maxima read the round's result counts, the net par the
// course handicap just stored, the last-20 lists the greens in regulation.
// Beyond that the order changes nothing, since a refusal discards the copies
// whole.
class RoundSave {
public:
    RoundSave(const CourseRecord& course_before, const RoundEntry& round_typed) {
        result.course = course_before;
        result.round = round_typed;
        front = round().round_front_nine_score;
        back = round().round_back_nine_score;
        total = front + back;
        front_putts = round().round_front_nine_putts;
        back_putts = round().round_back_nine_putts;
        for (int h = 1; h <= kHoles; ++h) results[h] = course::hole_result(score(h), par(h));
    }

    // Adjusted gross scores: each hole capped by band.
    void adjusted_scores() {
        RoundEntry& ro = round();
        for (int b = 1; b <= 4; ++b) ro.round_standard_adjusted_score[b] = ro.round_usga_adjusted_score[b] = 0;
        for (int h = 1; h <= kHoles; ++h) {
            const int s = score(h);
            for (int b = 1; b <= 4; ++b) {
                k.add(ro.round_standard_adjusted_score[b], static_cast<float>(std::min(s, par(h) + b)));
                k.add(ro.round_usga_adjusted_score[b], static_cast<float>(std::min(s, 5 + b)));
            }
        }
    }

    // Rounds, strokes, bests and rounds under a mark; the first round sets
    // the bests without being a new best.
    void strokes() {
        CourseRecord& co = course();
        k.add(co.rounds_played, 1.0f);
        k.add(co.total_front_nine_strokes, front);
        k.add(co.total_back_nine_strokes, back);
        k.add(co.total_strokes, total);

        k.keep_lowest(co.best_front_nine_score, front);
        k.keep_lowest(co.best_back_nine_score, back);
        result.new_best = k.keep_lowest(co.best_score, total);

        const ScoreMarks marks = round().score_marks();
        if (marks.under_100) k.add(co.count_under_100, 1);
        if (marks.under_90) k.add(co.count_under_90, 1);
        if (marks.under_80) k.add(co.count_under_80, 1);
        if (marks.under_70) k.add(co.count_under_70, 1);
        if (marks.front_nine_under_40) k.add(co.count_front_nine_under_40, 1);
        if (marks.back_nine_under_40) k.add(co.count_back_nine_under_40, 1);
    }

    // Per hole strokes and results.
    void holes() {
        for (int h = 1; h <= kHoles; ++h) k.add(course().total_strokes_by_hole[h], score(h));
        for (int h = 1; h <= kHoles; ++h)
            if (int16* n = per_hole_count(course(), h, results[h])) k.add(*n, 1);
    }

    // Putt classes of the round, putt totals and lowest putts (0 meaning
    // none yet), then the round's totals into the course.
    void putts() {
        CourseRecord& co = course();
        RoundEntry& ro = round();
        for (int h = 1; h <= kHoles; ++h) {
            const int p = putts_of(h);
            if (p == 0) k.add(ro.round_chip_ins, 1.0f);
            if (p == 1) k.add(ro.round_one_putt_greens, 1.0f);
            if (p == 2) k.add(ro.round_two_putt_greens, 1.0f);
            if (p > 2) k.add(ro.round_three_putt_greens, 1.0f);
        }

        k.add(co.total_front_nine_putts, front_putts);
        k.add(co.total_back_nine_putts, back_putts);
        k.add(co.total_putts, front_putts + back_putts);

        k.keep_lowest(co.lowest_front_nine_putts, static_cast<float>(front_putts));
        k.keep_lowest(co.lowest_back_nine_putts, static_cast<float>(back_putts));
        k.keep_lowest(co.lowest_putts, static_cast<float>(front_putts + back_putts));

        k.add(co.total_one_putt_greens, ro.round_one_putt_greens);
        k.add(co.total_two_putt_greens, ro.round_two_putt_greens);
        k.add(co.total_three_putt_greens, ro.round_three_putt_greens);
        k.add(co.total_chip_ins, ro.round_chip_ins);
        k.add(co.total_fairways_hit, ro.round_fairways_hit);
        k.add_rounded(co.total_penalty_strokes, ro.round_penalty_strokes);
        k.add(co.total_sand_saves, ro.round_sand_saves);
        k.add_rounded(co.total_bunker_shots, ro.round_bunker_shots);
        k.add_rounded(co.total_sand_save_attempts, ro.round_sand_save_attempts);
    }

    // Greens in regulation, on holes of par 3 to 6 only.
    void greens_in_regulation() {
        RoundEntry& ro = round();
        for (int h = 1; h <= kHoles; ++h) {
            if (par(h) < 3 || par(h) > 6) continue;
            if (score(h) - putts_of(h) < par(h) - 1) {
                k.add(ro.round_greens_in_regulation, 1);
                k.add(ro.round_putts_on_greens_in_regulation, putts_of(h));
            }
        }
        k.add(course().total_greens_in_regulation, static_cast<float>(ro.round_greens_in_regulation));
        k.add(course().total_putts_on_greens_in_regulation,
              static_cast<float>(ro.round_putts_on_greens_in_regulation));
    }

    // Results over all holes; holes in one are told in hole order.
    void results_over_all_holes() {
        for (int h = 1; h <= kHoles; ++h) {
            if (float* total_of_result = course_total(course(), results[h])) k.add(*total_of_result, 1.0f);
            if (score(h) == 1) result.holes_in_one.push_back(h);
        }
    }

    // The round's par-3, par-4 and par-5 sums, kept on the round for
    // "Statistics This Game" and the all-course file, and into the course.
    void par_groups() {
        CourseRecord& co = course();
        const ParSums& sums = round().round_par_sums = par_sums(co, round().round_score_by_hole);
        k.add(co.count_par3_holes_played, sums.par3_holes);
        k.add(co.total_par3_strokes, sums.par3_strokes);
        k.add(co.count_par4_holes_played, sums.par4_holes);
        k.add(co.total_par4_strokes, sums.par4_strokes);
        k.add(co.count_par5_holes_played, sums.par5_holes);
        k.add(co.total_par5_strokes, sums.par5_strokes);
    }

    // Length classes, by the bounds of the course's unit.
    void length_classes() {
        CourseRecord& co = course();
        for (int h = 1; h <= kHoles; ++h) {
            const int cls = course::length_class(par(h), co.length_by_hole[h], co.distance_unit());
            if (cls > 0) k.add(co.total_strokes_by_length_class[cls], score(h));
        }
    }

    void round_results() {
        for (int h = 1; h <= kHoles; ++h)
            if (int16* n = round_count(round(), results[h])) k.add(*n, 1);
    }

    // Course handicap, kept with the course for the next scorecard; false
    // when it does not fit its field.
    bool course_handicap(const QString& text) {
        const double handicap = platform::round_half_even(platform::leading_value(text));
        if (!platform::fits_int16(handicap)) return false;
        course().course_handicap = static_cast<int16>(handicap);
        return true;
    }

    // Stableford against par (shown and printed, never stored), net par,
    // Stableford against net par and the course's Stableford totals, for
    // which every saved round counts.
    void stableford() {
        CourseRecord& co = course();
        RoundEntry& ro = round();
        k.set(ro.round_stableford_by_par, 2.0 * ro.round_pars + ro.round_bogeys + 3.0 * ro.round_birdies +
                                              4.0 * ro.round_eagles + 5.0 * ro.round_double_eagles);

        // One stroke where the hole handicap is within the course handicap,
        // two where the course handicap exceeds it by 18 or more.
        for (int h = 1; h <= kHoles; ++h) {
            int n = par(h);
            const int d = co.course_handicap - co.handicap_by_hole[h];
            if (d >= 0 && d <= 18) n = par(h) + 1;
            if (d >= 18) n = par(h) + 2;
            result.net_par_by_hole[h] = static_cast<int16>(n);
        }

        int points = 0;
        for (int h = 1; h <= kHoles; ++h) {
            const int under = result.net_par_by_hole[h] - score(h);  // strokes under net par
            if (under >= -1 && under <= 4) points += under + 2;
        }

        k.add(co.total_stableford_points, points);
        if (points > co.highest_stableford_points) k.set(co.highest_stableford_points, points);
        if (points < co.lowest_stableford_points) k.set(co.lowest_stableford_points, points);
        k.add(co.count_stableford_rounds, 1);
        if (co.count_stableford_rounds == 1) k.set(co.lowest_stableford_points, points);
        k.set(ro.round_stableford_points, points);
    }

    // Per-round maxima; the dates of play only widen.
    void maxima_and_dates(double round_date) {
        CourseRecord& co = course();
        const RoundEntry& ro = round();
        if (total > co.highest_score) co.highest_score = total;
        if (ro.under_par_holes() > co.most_under_par_holes) co.most_under_par_holes = ro.under_par_holes();
        if (ro.round_pars > co.most_pars) co.most_pars = ro.round_pars;
        if (ro.over_par_holes() > co.most_over_par_holes) k.set(co.most_over_par_holes, ro.over_par_holes());

        if (round_date < co.first_round_date) co.first_round_date = round_date;
        if (round_date > co.last_round_date) co.last_round_date = round_date;
    }

    // The two last-20 lists, each with its own count. A count outside 0 to
    // 20 cannot come from our files; it is bounded so that no list is
    // indexed beyond its 21 places.
    void last20() {
        CourseRecord& co = course();
        const RoundEntry& ro = round();
        const double fairways = platform::round_half_even(ro.round_fairways_hit);
        co.last20_count = static_cast<int16>(std::clamp<int>(co.last20_count, 0, course::kLast20) + 1);
        co.last20_card_count = static_cast<int16>(std::clamp<int>(co.last20_card_count, 0, course::kLast20) + 1);
        const int n = co.last20_count;
        k.set(co.last20_score[n], total);
        k.set(co.last20_front_nine_score[n], front);
        k.set(co.last20_back_nine_score[n], back);
        k.set(co.last20_putts[n], front_putts + back_putts);
        k.set(co.last20_front_nine_putts[n], front_putts);
        k.set(co.last20_back_nine_putts[n], back_putts);
        k.set(co.last20_fairways_hit[n], fairways);
        k.set(co.last20_greens_in_regulation[n], ro.round_greens_in_regulation);
        const int m = co.last20_card_count;
        for (int h = 1; h <= kHoles; ++h) k.set(co.last20_card_score_by_hole[h][m], score(h));
        k.set(co.last20_card_putts[m], front_putts + back_putts);
        k.set(co.last20_card_greens_in_regulation[m], ro.round_greens_in_regulation);
        k.set(co.last20_card_fairways_hit[m], fairways);
        auto drop_oldest = [](course::Last20& list) {
            std::copy(list.begin() + 2, list.begin() + 22, list.begin() + 1);
        };
        if (co.last20_count == course::kLast20 + 1) {
            for (course::Last20* list : {&co.last20_score, &co.last20_front_nine_score, &co.last20_back_nine_score,
                                         &co.last20_putts, &co.last20_front_nine_putts, &co.last20_back_nine_putts,
                                         &co.last20_fairways_hit, &co.last20_greens_in_regulation})
                drop_oldest(*list);
            co.last20_count = course::kLast20;
        }
        if (co.last20_card_count == course::kLast20 + 1) {
            for (int h = 1; h <= kHoles; ++h) drop_oldest(co.last20_card_score_by_hole[h]);
            for (course::Last20* list :
                 {&co.last20_card_putts, &co.last20_card_greens_in_regulation, &co.last20_card_fairways_hit})
                drop_oldest(*list);
            co.last20_card_count = course::kLast20;
        }
    }

    RoundSaveResult refused(SaveRefusal refusal) {
        result.refusal = refusal;
        return std::move(result);
    }

    // A figure that would not fit refuses the round, whichever step met it.
    RoundSaveResult finish() {
        if (!k.ok) result.refusal = SaveRefusal::course_file_full;
        return std::move(result);
    }

private:
    CourseRecord& course() { return result.course; }
    RoundEntry& round() { return result.round; }
    int score(int h) const { return result.round.round_score_by_hole[h]; }
    int putts_of(int h) const { return result.round.round_putts_by_hole[h]; }
    int par(int h) const { return result.course.par_by_hole[h]; }

    RoundSaveResult result;  // the copies, and what the window shows of the save
    Checked k;
    int front = 0, back = 0, total = 0, front_putts = 0, back_putts = 0;
    ByHole<HoleResult> results{};
};

}  // namespace

RoundSaveResult add_round(const CourseRecord& course, const RoundEntry& round, double round_date,
                          const QString& course_handicap_text) {
    RoundSave save(course, round);
    save.adjusted_scores();
    save.strokes();
    save.holes();
    save.putts();
    save.greens_in_regulation();
    save.results_over_all_holes();
    save.par_groups();
    save.length_classes();
    save.round_results();
    if (!save.course_handicap(course_handicap_text)) return save.refused(SaveRefusal::course_handicap);
    save.stableford();
    save.maxima_and_dates(round_date);
    save.last20();
    return save.finish();
}

RoundFigures round_figures(const RoundEntry& r) {
    const ParSums& p = r.round_par_sums;
    auto average = [](float sum, float count) {
        return count > 0 ? platform::format_number(sum / count, QStringLiteral("0.00")) : QString();
    };
    using platform::blank_led;
    RoundFigures f;
    f.one_putt_greens = blank_led(r.round_one_putt_greens);
    f.two_putt_greens = blank_led(r.round_two_putt_greens);
    f.three_putt_greens = blank_led(r.round_three_putt_greens);
    f.average_par3 = average(p.par3_strokes, p.par3_holes);
    f.average_par4 = average(p.par4_strokes, p.par4_holes);
    f.average_par5 = average(p.par5_strokes, p.par5_holes);
    f.double_eagles = blank_led(int{r.round_double_eagles});
    f.eagles = blank_led(int{r.round_eagles});
    f.birdies = blank_led(int{r.round_birdies});
    f.pars = blank_led(int{r.round_pars});
    f.bogeys = blank_led(int{r.round_bogeys});
    f.others = blank_led(int{r.round_others});
    f.greens_in_regulation = blank_led(int{r.round_greens_in_regulation});
    f.chip_ins = blank_led(r.round_chip_ins);
    f.putts_per_green_in_regulation = average(static_cast<float>(r.round_putts_on_greens_in_regulation),
                                              static_cast<float>(r.round_greens_in_regulation));
    f.stableford_by_par = blank_led(int{r.round_stableford_by_par});
    f.stableford_points = blank_led(int{r.round_stableford_points});
    for (int b = 1; b <= 4; ++b) {
        f.standard_adjusted_score[b] = blank_led(r.round_standard_adjusted_score[b]);
        f.usga_adjusted_score[b] = blank_led(r.round_usga_adjusted_score[b]);
    }
    return f;
}

int16 handed_over_score(const RoundEntry& round, int16 course_handicap) {
    const int band = course_handicap <= 0 ? 1 : course_handicap <= 18 ? 2 : course_handicap <= 32 ? 3 : 4;
    const double score = platform::round_half_even(round.round_standard_adjusted_score[band]);
    return platform::fits_int16(score) ? static_cast<int16>(score) : int16{0};
}

}  // namespace scores
