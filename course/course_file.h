#pragma once

#include "course_record.h"

#include "platform/items.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace course {

// Which save writes the file; it fixes the fillers of lines 49 and 50 and
// whether the statistics are written as zeros.
enum class CourseWriterKind { course_setup, course_edit, round_save };

constexpr int kCourseFileLines = 112;
constexpr int kCourseFileItems = 854;

// Reads a whole course file into a new record. Files of older versions may
// end after line 48, 50 or 69; a section that has begun must be complete,
// and nothing may follow the last section present. `bytes_read` receives
// what a successful read read: a later save compares it with what the file
// then holds, to tell whether it changed.
std::optional<CourseRecord> read_course_file(const QString& path, QByteArray* bytes_read = nullptr);
std::optional<CourseRecord> parse_course_file(const QByteArray& bytes);

// Replaces the file with the 112 lines of `record` as `kind` directs. On
// failure the file holds what it held before.
// Writes nothing, and says so, when the bytes would not read back.
// `problem` says why a write failed; `written` receives the bytes written.
bool write_course_file(const QString& path, const CourseRecord& record, CourseWriterKind kind,
                       platform::FileProblem* problem = nullptr, QByteArray* written = nullptr);
QByteArray course_file_bytes(const CourseRecord& record, CourseWriterKind kind);

}  // namespace course
