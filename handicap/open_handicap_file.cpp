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
    QByteArray bytes;
    std::optional<HandicapRecord> record = read_handicap_file(path, problem, &bytes);
    if (!record) return false;
    make_open(path, std::move(*record), std::move(bytes));
    return true;
}

bool create_handicap_file(const QString& path, const HandicapRecord& record, platform::FileProblem* problem) {
    QByteArray bytes;
    if (!write_handicap_file(path, record, problem, &bytes)) return false;
    make_open(path, record, std::move(bytes));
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
