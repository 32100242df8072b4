#pragma once

#include "all_stats_settings.h"
#include "round_entry.h"

#include "course/course_record.h"

#include "platform/items.h"

#include <QDialog>
#include <cstdint>
#include <functional>

class QCheckBox;

namespace platform {
class CommonDialog;
}
namespace ui {
class PathLabel;
}

namespace scores {

// What a user is told, and under which title, when the all-course file
// cannot be read or written; an empty text for a file that simply is not
// an all-course file.
struct ProblemMessage {
    QString text;
    QString title;
};
ProblemMessage all_course_problem_message(platform::FileProblem problem);

// The answer of the all-course question: add the round (1) or not (2).
enum class AllCourseChoice : std::int16_t { none = 0, add = 1, decline = 2 };

// The open dialog for an existing all-course file, on `dialog` with the
// default extension and file name of its last use; false when cancelled.
// The main window's command that opens one for viewing asks the same.
bool ask_for_all_course_file(QWidget* parent, platform::CommonDialog& dialog);

// "All Course Statistics": after a saved round, asks whether to add it
// to the all-course statistics file, and lets the user create a new file
// or choose another one.
class AllCourseDialog : public QDialog {
    Q_OBJECT
public:
    AllCourseDialog(AllStatsSettings& settings, platform::CommonDialog& dialog, const QString& player_name,
          std::function<void()> uncheck_menu_item, QWidget* parent = nullptr);

    void add();          // SSCommand1
    void decline();      // SSCommand2
    void change_file();  // SSCommand3
    void create_new();   // SSCommand4

    // What the user answered; none until ADD or NO is clicked.
    AllCourseChoice choice() const { return choice_; }

protected:
    // Left only through ADD or NO.
    void reject() override {}

private:
    AllStatsSettings& settings_;
    platform::CommonDialog& dialog_;
    QString player_name_;
    std::function<void()> uncheck_menu_item_;
    ui::PathLabel* path_label_ = nullptr;  // Label4
    QCheckBox* never_again_ = nullptr;  // SSCheck1
    AllCourseChoice choice_ = AllCourseChoice::none;
};

// The all-course step at the end of a saved round, while the switch is on:
// the window, then the round added to the chosen file, until it is added
// or declined.
class AllCourseStep {
public:
    AllCourseStep(AllStatsSettings& settings, platform::CommonDialog& dialog, std::function<void()> uncheck_menu_item)
        : settings_(settings), dialog_(dialog), uncheck_menu_item_(std::move(uncheck_menu_item)) {}

    // How the window is shown; tests click its buttons instead.
    std::function<void(AllCourseDialog&)> show_window = [](AllCourseDialog& w) { w.exec(); };

    // Returns the answer that ended the step: add once the round is in the
    // file, or decline.
    AllCourseChoice run(QWidget* parent, const RoundEntry& round, const course::CourseRecord& course);

private:
    AllStatsSettings& settings_;
    platform::CommonDialog& dialog_;
    std::function<void()> uncheck_menu_item_;
};

}  // namespace scores
