#include "main_window.h"

#include "reference/awards_window.h"
#include "reference/cup_matches_window.h"
#include "reference/majors_window.h"

// The main window's commands for the golf history tables.

namespace app {

void MainWindow::majors() {
    reference::MajorsWindow window(this);
    window.exec();
}

void MainWindow::awards() {
    reference::AwardsWindow window(this);
    window.exec();
}

void MainWindow::cup_matches() {
    reference::CupMatchesWindow window(this);
    window.exec();
}

}  // namespace app
