#include "open_course.h"

#include "course_file.h"
#include "main_window_link.h"
#include "session.h"

#include "platform/dialogs.h"
#include "platform/text.h"

namespace course {

bool open_course_at(const QString& path, MainWindowLink& main) {
    auto record = read_course_file(path);
    if (!record) return false;
    current_course() = std::move(*record);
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
    auto written = read_course_file(path);
    if (!written) {
        tell_saved_course_unreadable(parent, path);
        return false;
    }
    current_course() = std::move(*written);
    return true;
}

}  // namespace course
