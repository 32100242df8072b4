#include "course_file.h"

#include "platform/items.h"

#include <type_traits>

namespace course {

namespace {

// One description of the file's layout serves the reader and the writer,
// so the two can never disagree on the order of an item.
template <class R, class V>
void section_a(R& r, V& v) {
    v.line(1);
    v.date(r.first_round_date);
    v.date(r.last_round_date);
    v.line(2);
    v.text(r.player_name);
    v.text(r.course_name);
    v.text(r.tee_name);
    v.f32(r.course_rating);
    v.f32(r.slope_rating);
    v.i16(r.fairway_holes);
    for (int h = 1; h <= kHoles; ++h) {
        v.line(2 + h);
        v.i16(r.par_by_hole[h]);
        v.i16(r.handicap_by_hole[h]);
        v.i16(r.length_by_hole[h]);
    }
    v.line(21);
    v.f32(r.rounds_played);
    v.line(22);
    v.i16(r.total_front_nine_strokes);
    v.i16(r.total_back_nine_strokes);
    v.i16(r.total_strokes);
    v.line(23);
    v.i16(r.best_score);
    v.i16(r.best_front_nine_score);
    v.i16(r.best_back_nine_score);
    v.line(24);
    v.i16(r.count_under_100);
    v.i16(r.count_under_90);
    v.i16(r.count_under_80);
    v.i16(r.count_under_70);
    for (int h = 1; h <= kHoles; ++h) {
        if ((h - 1) % 6 == 0) v.line(25 + (h - 1) / 6);
        v.i16(r.total_strokes_by_hole[h]);
    }
    for (int h = 1; h <= kHoles; ++h) {
        if ((h - 1) % 6 == 0) v.line(28 + (h - 1) / 6);
        v.i16(r.total_double_eagles_by_hole[h]);
    }
    for (int h = 1; h <= kHoles; ++h) {
        if (h % 2 == 1) v.line(31 + (h - 1) / 2);
        v.i16(r.total_eagles_by_hole[h]);
        v.i16(r.total_birdies_by_hole[h]);
        v.i16(r.total_pars_by_hole[h]);
        v.i16(r.total_bogeys_by_hole[h]);
    }
    v.line(40);
    v.i16(r.count_front_nine_under_40);
    v.i16(r.count_back_nine_under_40);
    v.line(41);
    v.i16(r.total_front_nine_putts);
    v.i16(r.total_back_nine_putts);
    v.i16(r.total_putts);
    v.line(42);
    v.f32(r.lowest_front_nine_putts);
    v.f32(r.lowest_back_nine_putts);
    v.f32(r.lowest_putts);
    v.line(43);
    v.i16(r.count_par3_holes_played);
    v.i16(r.count_par4_holes_played);
    v.i16(r.count_par5_holes_played);
    v.i16(r.total_par3_strokes);
    v.i16(r.total_par4_strokes);
    v.i16(r.total_par5_strokes);
    v.line(44);
    v.f32(r.total_one_putt_greens);
    v.f32(r.total_two_putt_greens);
    v.f32(r.total_three_putt_greens);
    v.f32(r.total_chip_ins);
    v.f32(r.total_sand_saves);
    v.f32(r.total_greens_in_regulation);
    v.f32(r.total_putts_on_greens_in_regulation);
    v.f32(r.total_fairways_hit);
    v.line(45);
    v.f32(r.total_pars);
    v.f32(r.total_bogeys);
    v.f32(r.total_birdies);
    v.f32(r.total_eagles);
    v.f32(r.total_double_eagles);
    v.f32(r.total_others);
    v.i16(r.total_penalty_strokes);
    v.line(46);
    for (int c = 1; c <= kLengthClasses; ++c) v.i16(r.count_holes_by_length_class[c]);
    v.line(47);
    for (int c = 1; c <= kLengthClasses; ++c) v.i16(r.total_strokes_by_length_class[c]);
    v.line(48);
    v.num(r.highest_score);
    v.num(r.most_under_par_holes);
    v.num(r.most_pars);
    v.i16(r.most_over_par_holes);
}

template <class R, class V>
void section_b(R& r, V& v) {
    v.line(49);
    for (int i = 1; i <= 10; ++i) v.option(r.course_options[i], i);
    v.line(50);
    for (int i = 11; i <= 20; ++i) v.option(r.course_options[i], i);
}

template <class V, class L>
void list_of_20(L& list, int first_line, V& v) {
    for (int i = 1; i <= kLast20; ++i) {
        if ((i - 1) % 10 == 0) v.line(first_line + (i - 1) / 10);
        v.i16(list[i]);
    }
}

template <class R, class V>
void section_c(R& r, V& v) {
    v.line(51);
    v.i16(r.last20_count);
    list_of_20(r.last20_score, 52, v);
    list_of_20(r.last20_front_nine_score, 54, v);
    list_of_20(r.last20_back_nine_score, 56, v);
    list_of_20(r.last20_putts, 58, v);
    list_of_20(r.last20_front_nine_putts, 60, v);
    list_of_20(r.last20_back_nine_putts, 62, v);
    list_of_20(r.last20_fairways_hit, 64, v);
    list_of_20(r.last20_greens_in_regulation, 66, v);
    v.line(68);
    v.i16(r.total_bunker_shots);
    v.i16(r.total_sand_save_attempts);
    v.i16(r.total_stableford_points);
    v.i16(r.count_stableford_rounds);
    v.i16(r.highest_stableford_points);
    v.i16(r.lowest_stableford_points);
    v.i16(r.course_handicap);
    for (int i = 0; i < 3; ++i) v.reserved();
    v.line(69);
    for (int i = 0; i < 10; ++i) v.reserved();
}

template <class R, class V>
void section_d(R& r, V& v) {
    v.line(70);
    v.i16(r.last20_card_count);
    for (int h = 1; h <= kHoles; ++h) list_of_20(r.last20_card_score_by_hole[h], 71 + 2 * (h - 1), v);
    list_of_20(r.last20_card_putts, 107, v);
    list_of_20(r.last20_card_greens_in_regulation, 109, v);
    list_of_20(r.last20_card_fairways_hit, 111, v);
}

class Reader {
public:
    explicit Reader(const QByteArray& bytes) : items_(bytes) {}
    bool ok = true;

    void line(int) {}
    void date(double& x) { ok = ok && items_.read_date(x); }
    void text(QString& x) { ok = ok && items_.read_text(x); }
    void i16(int16& x) { ok = ok && items_.read_int16(x); }
    void f32(float& x) { ok = ok && items_.read_single(x); }
    void num(double& x) { ok = ok && items_.read_number(x); }
    void option(int16& x, int) { i16(x); }
    void reserved() { ok = ok && items_.skip(); }
    bool at_end() { return items_.at_end(); }

private:
    platform::ItemReader items_;
};

class Writer {
public:
    Writer(const CourseRecord& r, CourseWriterKind kind)
        : kind_(kind),
          zero_statistics_(kind == CourseWriterKind::course_setup ||
                           (kind == CourseWriterKind::course_edit && r.rounds_played == 0)) {}

    void line(int n) {
        if (line_ > 0) out_.end_line();
        line_ = n;
    }
    void date(const double& x) { out_.number(x); }
    void text(const QString& x) { out_.text(x); }
    void i16(const int16& x) { out_.int16(zeroed() ? 0 : x); }
    void f32(const float& x) { out_.single(zeroed() ? 0.0f : x); }
    void num(const double& x) { out_.number(zeroed() ? 0.0 : x); }
    void reserved() { out_.int16(0); }

    // Line 49 starts with the distance unit; the rest of lines 49 and 50
    // is filler that tells which save wrote the file.
    void option(const int16& x, int index) {
        if (index == 1) {
            out_.int16(x);
        } else if (kind_ == CourseWriterKind::course_setup) {
            out_.int16(0);
        } else if (index <= 5) {
            out_.int16(88);
        } else if (index <= 10) {
            out_.int16(55);
        } else if (index <= 15) {
            out_.int16(77);
        } else {
            out_.int16(zero_statistics_ ? 33 : 44);
        }
    }

    QByteArray finish() {
        out_.end_line();
        return out_.bytes();
    }

private:
    bool zeroed() const {
        if (!zero_statistics_) return false;
        return (line_ >= 21 && line_ <= 45) || line_ == 47 || line_ == 48 || line_ >= 51;
    }

    CourseWriterKind kind_;
    bool zero_statistics_;
    int line_ = 0;
    platform::ItemWriter out_;
};

bool count_in_range(int16 n) { return n >= 0 && n <= kLast20; }

}  // namespace

// Sections B, C and D are found by what follows the one before: the end of
// the file, or a whole section. The sections hold 20, 181 and 421 items, so
// an item too many or too few anywhere never reads as a course with one
// section more or less: it leaves a section begun and not complete, or
// something after the last, and the file is refused.
std::optional<CourseRecord> parse_course_file(const QByteArray& bytes) {
    CourseRecord r;
    Reader v(bytes);
    section_a(r, v);
    if (!v.ok) return std::nullopt;
    if (v.at_end()) return r;
    section_b(r, v);
    if (!v.ok) return std::nullopt;
    if (v.at_end()) return r;
    section_c(r, v);
    // A count beyond the lists' room would send the last-20 walks past them.
    if (!v.ok || !count_in_range(r.last20_count)) return std::nullopt;
    if (v.at_end()) return r;
    section_d(r, v);
    if (!v.ok || !count_in_range(r.last20_card_count) || !v.at_end()) return std::nullopt;
    return r;
}

std::optional<CourseRecord> read_course_file(const QString& path, QByteArray* bytes_read) {
    QByteArray bytes;
    if (!platform::read_text_file(path, bytes)) return std::nullopt;
    auto record = parse_course_file(bytes);
    if (record && bytes_read) *bytes_read = std::move(bytes);
    return record;
}

QByteArray course_file_bytes(const CourseRecord& record, CourseWriterKind kind) {
    Writer v(record, kind);
    section_a(record, v);
    section_b(record, v);
    section_c(record, v);
    section_d(record, v);
    return v.finish();
}

bool write_course_file(const QString& path, const CourseRecord& record, CourseWriterKind kind,
                       platform::FileProblem* problem, QByteArray* written) {
    if (problem) *problem = platform::FileProblem::none;
    const QByteArray bytes = course_file_bytes(record, kind);
    // A number no read takes ("inf" from a rating beyond single precision)
    // would leave a file that no longer opens: the old file stays instead.
    if (!parse_course_file(bytes)) return false;
    if (!platform::save_file_atomically(path, bytes, problem)) return false;
    if (written) *written = bytes;
    return true;
}

}  // namespace course
