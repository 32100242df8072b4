#include "form1.h"

// The main window's commands for the statistics windows, the printed
// reports and blank scorecards.

namespace app {

void Form1::general_statistics() { statistics_gate(); }
void Form1::hole_statistics() { statistics_gate(); }
void Form1::charts_and_graphs() { statistics_gate(); }
void Form1::last20_games() { last20_gate(); }
void Form1::general_statistics_report() {}
void Form1::greens_report() {}
void Form1::averages_report() {}
void Form1::hole_report() {}
void Form1::blank_scorecards() {}

}  // namespace app
