#include "form1.h"

#include "course/session.h"
#include "stats/form11.h"
#include "stats/form15.h"

// The main window's commands for the statistics windows, the printed
// reports and blank scorecards.

namespace app {

void Form1::general_statistics() { statistics_gate(); }
void Form1::hole_statistics() { statistics_gate(); }
void Form1::charts_and_graphs() {
    if (!statistics_gate()) return;
    stats::Form11 window(course::open_course(), this);
    window.exec();
}

void Form1::last20_games() {
    if (!last20_gate()) return;
    stats::Form15 window(course::open_course(), this);
    window.exec();
}
void Form1::general_statistics_report() {}
void Form1::greens_report() {}
void Form1::averages_report() {}
void Form1::hole_report() {}
void Form1::blank_scorecards() {}

}  // namespace app
