#pragma once

#include "course/main_window_link.h"
#include "platform/dialogs.h"
#include "scores/all_stats_settings.h"
#include "scores/scorecard_print.h"
#include "trivia/trivia_state.h"

#include <QMainWindow>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QAction;
class QFrame;
class QToolButton;

namespace platform {
class PictureBox;
}
namespace ui {
class PathLabel;
}

namespace app {

// The main window: start-up, menus, the bar of picture buttons, the status
// bar with the open course file, the two switches kept beside the program,
// and quitting.
class MainWindow : public QMainWindow, public course::MainWindowLink {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    // The start-up sequence: size and place, sounds, state files, show.
    void start();
    // Where the start-up puts a window of this size on a screen: nullopt
    // when it is maximised instead.
    static std::optional<QPoint> start_position(const QSize& window, const QRect& screen);

    // Windows that other parts of the program open from here.
    std::function<void()> show_trivia_window;
    std::function<bool()> show_all_course_statistics;  // false when the file does not read

    trivia::TriviaState trivia_state;
    scores::AllStatsSettings all_stats;
    QString help_file_path;

    QAction* action(const char* name) const;
    QToolButton* button(const char* name) const;

    // MainWindowLink
    void enable_course_commands() override;
    void disable_course_commands_but_last20() override;
    void set_caption(const QString& caption) override;
    void show_course_file_path(const QString& path) override;
    platform::CommonDialog& file_dialog() override { return file_dialog_; }

    // The commands, as the menus and buttons call them.
    void new_course();
    void enter_scores();
    void edit_course();
    void open_course_from_menu();
    void open_course_from_button();
    void toggle_all_course();
    void toggle_trivia();
    bool statistics_gate();
    bool last20_gate();
    void open_all_course_file();
    void quit();

    // The commands of the other subsystems' windows, each group in a file of
    // its own: statistics_commands.cpp, main_window_handicap.cpp,
    // reference_commands.cpp, trivia_commands.cpp.
    void general_statistics();
    void hole_statistics();
    void charts_and_graphs();
    void last20_games();
    void general_statistics_report();
    void greens_report();
    void averages_report();
    void hole_report();
    void blank_scorecards();
    void new_handicap_file();
    void open_handicap_file_from_menu();
    void open_handicap_file_from_button();
    void slope_index_converter();
    void majors();
    void awards();
    void cup_matches();
    void trivia_question_of_the_day();  // the start-up's trivia window

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build_menus();
    void build_button_bar();
    void build_status_bar();
    void install_statistics_windows();  // statistics_commands.cpp
    // trivia.dat or allstats.dat could not be written: told once a run.
    void report_setting_unwritable(const QString& path);
    void show_trivia_item(const trivia::TriviaMenuItem& item);
    void set_course_commands(bool enabled, bool except_last20);

    // The open and save dialog of the main window's commands, shared with
    // the new course window, the all-course question and the new handicap file.
    platform::CommonDialog file_dialog_;
    QWidget* central_ = nullptr;
    platform::PictureBox* bar_picture_ = nullptr;  // Picture1, the strip beside the buttons
    QFrame* status_panel_ = nullptr;
    ui::PathLabel* path_panel_ = nullptr;
    std::map<QString, QAction*> actions_;
    std::map<QString, QToolButton*> buttons_;
    std::vector<QObject*> course_commands_;
    scores::ScorecardInfo scorecard_info_;
    bool quitting_ = false;
    bool write_failure_reported_ = false;
};

}  // namespace app
