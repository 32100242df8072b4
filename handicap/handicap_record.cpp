#include "handicap_record.h"

namespace handicap {

namespace {

// One layout for the reader and the writer, line by line.
template <class R, class V>
void layout(R& r, V& v) {
    v.text(r.handicap_player_name);
    v.line();
    v.i16(r.home_slope_rating);
    v.line();
    v.i16(r.count_differentials);
    v.line();
    for (int row = 1; row <= kRows; ++row) {
        v.i16(r.adjusted_score_by_row[row]);
        v.num(r.date_by_row[row]);
        v.f32(r.preslope_differential_by_row[row]);
        v.f32(r.slope_differential_by_row[row]);
        v.f32(r.tournament_differential_by_row[row]);
        v.f32(r.cutoff_by_row[row]);
        v.f32(r.used_flag_by_row[row]);
        v.line();
    }
    v.i16(r.preslope_handicap);
    v.f32(r.handicap_index);
    v.line();
}

struct Reader {
    explicit Reader(const QByteArray& bytes) : items(bytes) {}
    platform::ItemReader items;
    bool ok = true;
    void line() {}
    void text(QString& x) { ok = ok && items.read_text(x); }
    void i16(int16& x) { ok = ok && items.read_int16(x); }
    void num(double& x) { ok = ok && items.read_date(x); }
    void f32(float& x) { ok = ok && items.read_single(x); }
};

struct Writer {
    platform::ItemWriter out;
    void line() { out.end_line(); }
    void text(const QString& x) { out.text(x); }
    void i16(const int16& x) { out.int16(x); }
    void num(const double& x) { out.number(x); }
    void f32(const float& x) { out.single(x); }
};

}  // namespace

HandicapRecord& handicap_record() {
    static HandicapRecord record;
    return record;
}

HandicapRecord new_handicap_record(const QString& player_name, int16 home_slope) {
    HandicapRecord r;
    r.handicap_player_name = player_name;
    r.home_slope_rating = home_slope;
    return r;
}

std::optional<HandicapRecord> parse_handicap_file(const QByteArray& bytes) {
    HandicapRecord r;
    Reader v(bytes);
    layout(r, v);
    // An item left over means every item before it may stand one place off.
    if (!v.ok || !v.items.at_end()) return std::nullopt;
    // The file cannot carry a double quote in the name; one that stood bare
    // in a file written elsewhere is kept as the writer would store it.
    r.handicap_player_name.replace(u'"', u'\'');
    return r;
}

std::optional<HandicapRecord> read_handicap_file(const QString& path, platform::FileProblem* problem,
                                                 QByteArray* bytes_read) {
    if (problem) *problem = platform::FileProblem::none;
    QByteArray bytes;
    if (!platform::read_text_file(path, bytes)) {
        if (problem) *problem = platform::read_problem(path);
        return std::nullopt;
    }
    auto record = parse_handicap_file(bytes);
    if (record && bytes_read) *bytes_read = std::move(bytes);
    return record;
}

QByteArray handicap_file_bytes(const HandicapRecord& record) {
    Writer w;
    layout(record, w);
    return w.out.bytes();
}

bool write_handicap_file(const QString& path, const HandicapRecord& record, platform::FileProblem* problem,
                         QByteArray* written) {
    const QByteArray bytes = handicap_file_bytes(record);
    if (!platform::save_file_atomically(path, bytes, problem)) return false;
    if (written) *written = bytes;
    return true;
}

}  // namespace handicap
