#include "main_window.h"

#include "course/session.h"
#include "stats/blank_scorecards.h"
#include "stats/charts_window.h"
#include "stats/last20_window.h"
#include "stats/all_course_stats_window.h"
#include "stats/hole_stats_window.h"
#include "stats/hole_report.h"
#include "stats/report_commands.h"
#include "stats/statistics_reports.h"
#include "stats/general_stats_window.h"

// The main window's commands for the statistics windows, the printed
// reports and blank scorecards.

namespace app {

// The windows that the main window's own commands open.
void MainWindow::install_statistics_windows() {
    show_all_course_statistics = [this] {
        stats::AllCourseStatsWindow window(this);
        if (!window.load(all_stats.all_course_file_path)) return false;
        window.exec();
        return true;
    };
}

void MainWindow::general_statistics() {
    if (!statistics_gate()) return;
    stats::GeneralStatsWindow window(course::current_course(), this);
    window.exec();
}
void MainWindow::hole_statistics() {
    if (!statistics_gate()) return;
    stats::HoleStatsWindow window(course::current_course(), this);
    window.exec();
}
void MainWindow::charts_and_graphs() {
    if (!statistics_gate()) return;
    stats::ChartsWindow window(course::current_course(), this);
    window.exec();
}
void MainWindow::last20_games() {
    if (!last20_gate()) return;
    stats::Last20Window window(course::current_course(), this);
    window.exec();
}
void MainWindow::general_statistics_report() {
    stats::statistics_report_command(this, course::current_course(), stats::StatisticsReport::general);
}
void MainWindow::greens_report() {
    stats::statistics_report_command(this, course::current_course(), stats::StatisticsReport::around_the_green);
}
void MainWindow::averages_report() {
    stats::statistics_report_command(this, course::current_course(), stats::StatisticsReport::averages);
}
void MainWindow::hole_report() { stats::hole_report_command(this, course::current_course()); }
void MainWindow::blank_scorecards() { stats::blank_scorecards_command(this, course::current_course()); }

}  // namespace app
