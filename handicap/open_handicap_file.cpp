#include "open_handicap_file.h"

#include "course/session.h"
#include "platform/file_guard.h"

namespace handicap {

namespace {

void make_open(const QString& path, HandicapRecord record, QByteArray bytes) {
    handicap_record() = std::move(record);
    course::SessionState& session = course::session();
    session.handicap_file_path = path;
    session.handicap_file_bytes = std::move(bytes);
}

}  // namespace

bool open_handicap_file(const QString& path, platform::FileProblem* problem) {
    if (problem) *problem = platform::FileProblem::none;
    QByteArray bytes;
    if (!platform::read_text_file(path, bytes)) {
        if (problem) *problem = platform::read_problem(path);
        return false;
    }
    std::optional<HandicapRecord> record = parse_handicap_file(bytes);
    if (!record) return false;
    make_open(path, std::move(*record), std::move(bytes));
    return true;
}

bool create_handicap_file(const QString& path, const HandicapRecord& record, platform::FileProblem* problem) {
    const QByteArray bytes = handicap_file_bytes(record);
    if (!platform::save_file_atomically(path, bytes, problem)) return false;
    make_open(path, record, bytes);
    return true;
}

bool open_handicap_file_changed() {
    const course::SessionState& session = course::session();
    return platform::compare_with_disk(session.handicap_file_path, session.handicap_file_bytes) ==
           platform::DiskChange::changed;
}

bool reread_open_handicap_file(platform::FileProblem* problem) {
    return open_handicap_file(course::session().handicap_file_path, problem);
}

bool save_open_handicap_file(const HandicapRecord& record, platform::FileProblem* problem) {
    return create_handicap_file(course::session().handicap_file_path, record, problem);
}

}  // namespace handicap
