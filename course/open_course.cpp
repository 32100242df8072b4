#include "open_course.h"

#include "course_file.h"
#include "main_window_link.h"
#include "session.h"

#include "platform/dialogs.h"
#include "platform/file_guard.h"
#include "platform/text.h"
#include "ui/changed_file_box.h"

namespace course {

bool open_course_at(const QString& path, MainWindowLink& main) {
    QByteArray bytes;
    auto record = read_course_file(path, &bytes);
    if (!record) return false;
    take_open_course(std::move(*record), std::move(bytes));
    session().course_file_path = path;
    main.enable_course_commands();
    main.set_caption(QStringLiteral("Tarnwick"));
    main.show_course_file_path(path);
    return true;
}

bool open_course_command(QWidget* parent, MainWindowLink& main, OpenedFrom from) {
    platform::CommonDialog& dialog = main.file_dialog();
    dialog.title = QStringLiteral("Open a COURSE File");
    dialog.filter = QStringLiteral("Course Files (*.crs)|*.crs|All Files (*.*)|*.*|");
    dialog.flags = platform::file_flags::file_must_exist | platform::file_flags::path_must_exist |
                   platform::file_flags::hide_read_only;
    if (dialog.show_open(parent) && open_course_at(dialog.file_name, main)) return true;
    platform::beep();
    platform::msg_box(parent,
                      from == OpenedFrom::menu
                          ? QStringLiteral("Input File ERROR!. Missing File, incomplete or corrupted")
                          : QStringLiteral("Input File ERROR!. File Open Cancelled  or Missing File, incomplete or "
                                           "corrupted"),
                      platform::style::critical, QStringLiteral("File Error"));
    return false;
}

void tell_course_file_unsaved(QWidget* parent, const QString& path, const QString& advice) {
    using platform::kCrLf;
    platform::beep();
    platform::msg_box(parent, QStringLiteral("Unable to save the course file") + kCrLf + platform::echo(path) + kCrLf + kCrLf +
                          advice,
                      platform::style::critical, QStringLiteral("File Error"));
}

void tell_saved_course_unreadable(QWidget* parent, const QString& path) {
    using platform::kCrLf;
    platform::beep();
    platform::msg_box(parent,
                      QStringLiteral("The course file was saved but could not be read back:") + kCrLf +
                          platform::echo(path) + kCrLf + kCrLf +
                          QStringLiteral("Open it from the main window with \"Open a Course File\"."),
                      platform::style::critical, QStringLiteral("File Error"));
}

bool reopen_saved_course(QWidget* parent, const QString& path) {
    QByteArray bytes;
    auto written = read_course_file(path, &bytes);
    if (!written) {
        tell_saved_course_unreadable(parent, path);
        return false;
    }
    take_open_course(std::move(*written), std::move(bytes));
    return true;
}

SaveOverCourseFile check_course_file_before_save(QWidget* parent, const QString& path, const QByteArray& known,
                                                 const QString& addition, const QString& kept, CourseRecord& now,
                                                 QByteArray& now_bytes) {
    if (platform::compare_with_disk(path, known) != platform::DiskChange::changed) return SaveOverCourseFile::as_known;
    const QString kind = QStringLiteral("course file");
    if (!ui::ask_read_changed_file(parent, kind, path, addition)) return SaveOverCourseFile::leave;
    auto record = read_course_file(path, &now_bytes);
    if (!record) {
        using platform::kCrLf;
        platform::beep();
        platform::msg_box(parent,
                          QStringLiteral("The course file") + kCrLf + platform::echo(path) + kCrLf +
                              QStringLiteral("has changed and can no longer be read: it is incomplete or is not a "
                                             "course file.") +
                              kCrLf + kCrLf + QStringLiteral("Nothing has been written. ") + kept,
                          platform::style::critical, QStringLiteral("File Error"));
        return SaveOverCourseFile::leave;
    }
    now = std::move(*record);
    return SaveOverCourseFile::read_again;
}

}  // namespace course
