#pragma once

#include <QString>

namespace platform {
class CommonDialog;
}

namespace course {

// What the course windows drive on the main window, which lives above them.
class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;
    // Every course command, or all but "Last 20 Games" when disabling.
    virtual void enable_course_commands() = 0;
    virtual void disable_course_commands_but_last20() = 0;
    virtual void set_caption(const QString& caption) = 0;
    virtual void show_course_file_path(const QString& path) = 0;
    virtual platform::CommonDialog& file_dialog() = 0;
};

}  // namespace course
