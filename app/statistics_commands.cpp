#include "form1.h"

#include "course/session.h"
#include "stats/blank_scorecards.h"
#include "stats/statistics_reports.h"
#include "stats/stats2.h"

// The main window's commands for the statistics windows, the printed
// reports and blank scorecards.

namespace app {

void Form1::general_statistics() {
    if (!statistics_gate()) return;
    stats::Stats2 window(course::open_course(), this);
    window.exec();
}
void Form1::hole_statistics() { statistics_gate(); }
void Form1::charts_and_graphs() { statistics_gate(); }
void Form1::last20_games() { last20_gate(); }
void Form1::general_statistics_report() {
    stats::statistics_report_command(this, course::open_course(), stats::StatisticsReport::general);
}
void Form1::greens_report() {
    stats::statistics_report_command(this, course::open_course(), stats::StatisticsReport::around_the_green);
}
void Form1::averages_report() {
    stats::statistics_report_command(this, course::open_course(), stats::StatisticsReport::averages);
}
void Form1::hole_report() {}
void Form1::blank_scorecards() { stats::blank_scorecards_command(this, course::open_course()); }

}  // namespace app
