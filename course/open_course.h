#pragma once

#include "course_record.h"

#include <QByteArray>
#include <QString>

class QWidget;

namespace course {

class MainWindowLink;

// Reads the course file at `path` and, when it reads, makes it the open
// course: commands enabled, caption and status bar set. On failure
// nothing changes.
bool open_course_at(const QString& path, MainWindowLink& main);

// The "Open a Course File" command and the "Open Course" button; they
// differ only in the text that reports a failure.
enum class OpenedFrom { menu, button };
bool open_course_command(QWidget* parent, MainWindowLink& main, OpenedFrom from);

// Tells the golfer that the course file at `path` could not be written;
// `advice` says what to do and what is kept.
void tell_course_file_unsaved(QWidget* parent, const QString& path, const QString& advice);

// Tells the golfer that the course file just saved at `path` did not read
// back, so that the course he works on is not what the file holds.
void tell_saved_course_unreadable(QWidget* parent, const QString& path);

// After a save over the open course's file: the open course becomes what
// the file now holds, or, when it does not read back, the golfer is told
// and the open course stays as it was.
bool reopen_saved_course(QWidget* parent, const QString& path);

// Before a save writes the course file at `path`, which held `known` when
// the program last read or wrote it. A file that holds the same, or is gone
// (a save writes it afresh), is written as it stands. One that changed is
// written over only when the golfer has it read again: `now` and
// `now_bytes` then hold what it holds now, for his `addition` to be added
// to. He may leave it as it is instead; and one that no longer reads is
// told, with `kept` saying what of his stays. Then nothing is written.
enum class SaveOverCourseFile { as_known, read_again, leave };
SaveOverCourseFile check_course_file_before_save(QWidget* parent, const QString& path, const QByteArray& known,
                                                 const QString& addition, const QString& kept, CourseRecord& now,
                                                 QByteArray& now_bytes);

}  // namespace course
