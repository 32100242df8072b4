#include "all_course_file.h"

#include "course/course_rules.h"

#include <algorithm>

namespace scores {

namespace {

// One layout for the reader and the writer, line by line.
template <class R, class V>
void layout(R& r, V& v) {
    v.line();
    v.date(r.start_date);
    v.line();
    v.text(r.player_name);
    v.line();
    v.f32(r.rounds_played);
    v.line();
    v.num(r.total_front_nine_strokes);
    v.num(r.total_back_nine_strokes);
    v.f32(r.total_strokes);
    v.line();
    v.num(r.best_front_nine_score);
    v.num(r.best_back_nine_score);
    v.i16(r.best_score);
    v.line();
    v.num(r.total_bogeys);
    v.num(r.total_pars);
    v.num(r.total_birdies);
    v.num(r.total_eagles);
    v.num(r.total_double_eagles);
    v.f32(r.total_others);
    v.line();
    v.num(r.total_fairways_hit);
    v.num(r.total_greens_in_regulation);
    v.num(r.total_penalty_strokes);
    v.num(r.total_sand_saves);
    v.f32(r.total_bunker_shots);
    v.line();
    v.num(r.count_front_nine_under_40);
    v.f32(r.count_back_nine_under_40);
    v.line();
    v.num(r.count_under_100);
    v.num(r.count_under_90);
    v.num(r.count_under_80);
    v.f32(r.count_under_70);
    v.line();
    v.num(r.total_front_nine_putts);
    v.num(r.total_back_nine_putts);
    v.num(r.total_putts);
    v.f32(r.total_putts_on_greens_in_regulation);
    v.line();
    v.num(r.total_one_putt_greens);
    v.num(r.total_two_putt_greens);
    v.num(r.total_three_putt_greens);
    v.f32(r.total_chip_ins);
    v.line();
    v.num(r.highest_score);
    v.num(r.most_under_par_holes);
    v.num(r.most_pars);
    v.i16(r.most_over_par_holes);
    v.line();
    v.num(r.total_par3_strokes);
    v.num(r.total_par4_strokes);
    v.f32(r.total_par5_strokes);
    v.line();
    v.num(r.count_par3_holes_played);
    v.num(r.count_par4_holes_played);
    v.f32(r.count_par5_holes_played);
    v.line();
    v.f32(r.total_fairway_holes);
    v.f32(r.total_sand_save_attempts);
}

struct Reader {
    explicit Reader(const QByteArray& bytes) : items(bytes) {}
    platform::ItemReader items;
    bool ok = true;
    void line() {}
    void date(double& x) { ok = ok && items.read_date(x); }
    void text(QString& x) { ok = ok && items.read_text(x); }
    void f32(float& x) { ok = ok && items.read_single(x); }
    void num(double& x) { ok = ok && items.read_number(x); }
    void i16(int16& x) { ok = ok && items.read_int16(x); }
};

struct Writer {
    platform::ItemWriter out;
    bool started = false;
    bool date_as_literal = false;
    void line() {
        if (started) out.end_line();
        started = true;
    }
    void date(const double& x) {
        if (date_as_literal) out.date_literal(x);
        else out.number(x);
    }
    void text(const QString& x) { out.text(x); }
    void f32(const float& x) { out.single(x); }
    void num(const double& x) { out.number(x); }
    void i16(const int16& x) { out.int16(x); }
    QByteArray finish() {
        out.end_line();
        return out.bytes();
    }
};

QByteArray bytes_of(const AllCourseRecord& record, bool date_as_literal) {
    Writer w;
    w.date_as_literal = date_as_literal;
    layout(record, w);
    return w.finish();
}

template <class T>
void keep_lowest(T& best, int score) {
    if (course::takes_lowest_place(best, score)) best = static_cast<T>(score);
}

template <class T>
void keep_highest(T& most, int value) {
    if (value > most) most = static_cast<T>(value);
}

}  // namespace

std::optional<AllCourseRecord> parse_all_course_file(const QByteArray& bytes) {
    AllCourseRecord r;
    Reader v(bytes);
    layout(r, v);
    // An item left over means the items before it did not fall in place.
    if (!v.ok || !v.items.at_end()) return std::nullopt;
    return r;
}

std::optional<AllCourseRecord> read_all_course_file(const QString& path, platform::FileProblem* problem) {
    if (problem) *problem = platform::FileProblem::none;
    QByteArray bytes;
    if (!platform::read_text_file(path, bytes)) {
        if (problem) *problem = platform::read_problem(path);
        return std::nullopt;
    }
    return parse_all_course_file(bytes);
}

QByteArray all_course_file_bytes(const AllCourseRecord& record) { return bytes_of(record, false); }

bool write_all_course_file(const QString& path, const AllCourseRecord& record, platform::FileProblem* problem) {
    return platform::save_file_atomically(path, all_course_file_bytes(record), problem);
}

bool create_all_course_file(const QString& path, const QString& player_name, double today,
                            platform::FileProblem* problem) {
    AllCourseRecord fresh;
    fresh.start_date = today;
    fresh.player_name = player_name;
    return platform::save_file_atomically(path, bytes_of(fresh, true), problem);
}

void add_round_to_all_course_record(AllCourseRecord& all, const RoundEntry& round, const course::CourseRecord& course,
                                    double today) {
    if (all.start_date == 0) all.start_date = today;
    const int front = round.round_front_nine_score;
    const int back = round.round_back_nine_score;
    const int total = front + back;

    all.rounds_played += 1;
    all.total_front_nine_strokes += front;
    all.total_back_nine_strokes += back;
    all.total_strokes += static_cast<float>(total);
    all.total_fairway_holes += course.fairway_holes;
    all.total_sand_save_attempts += round.round_sand_save_attempts;
    keep_lowest(all.best_front_nine_score, front);
    keep_lowest(all.best_back_nine_score, back);
    keep_lowest(all.best_score, total);
    // The marks, putt classes, maxima and par sums are the saved round's own.
    const ScoreMarks marks = round.score_marks();
    if (marks.under_100) all.count_under_100 += 1;
    if (marks.under_90) all.count_under_90 += 1;
    if (marks.under_80) all.count_under_80 += 1;
    if (marks.under_70) all.count_under_70 += 1;
    if (marks.front_nine_under_40) all.count_front_nine_under_40 += 1;
    if (marks.back_nine_under_40) all.count_back_nine_under_40 += 1;
    all.total_bogeys += round.round_bogeys;
    all.total_pars += round.round_pars;
    all.total_birdies += round.round_birdies;
    all.total_eagles += round.round_eagles;
    all.total_double_eagles += round.round_double_eagles;
    all.total_others += round.round_others;
    all.total_greens_in_regulation += round.round_greens_in_regulation;
    all.total_fairways_hit += round.round_fairways_hit;
    all.total_penalty_strokes += round.round_penalty_strokes;
    all.total_sand_saves += round.round_sand_saves;
    all.total_bunker_shots += round.round_bunker_shots;
    all.total_putts_on_greens_in_regulation += round.round_putts_on_greens_in_regulation;
    all.total_front_nine_putts += round.round_front_nine_putts;
    all.total_back_nine_putts += round.round_back_nine_putts;
    all.total_putts += round.round_front_nine_putts + round.round_back_nine_putts;
    all.total_one_putt_greens += round.round_one_putt_greens;
    all.total_two_putt_greens += round.round_two_putt_greens;
    all.total_three_putt_greens += round.round_three_putt_greens;
    all.total_chip_ins += round.round_chip_ins;
    keep_highest(all.highest_score, total);
    keep_highest(all.most_under_par_holes, round.under_par_holes());
    keep_highest(all.most_pars, round.round_pars);
    keep_highest(all.most_over_par_holes, std::min(32767, round.over_par_holes()));
    const ParSums& par = round.round_par_sums;
    all.total_par3_strokes += par.par3_strokes;
    all.total_par4_strokes += par.par4_strokes;
    all.total_par5_strokes += par.par5_strokes;
    all.count_par3_holes_played += par.par3_holes;
    all.count_par4_holes_played += par.par4_holes;
    all.count_par5_holes_played += par.par5_holes;
}

}  // namespace scores
