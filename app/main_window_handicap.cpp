#include "main_window.h"

#include "handicap/slope_converter_window.h"
#include "handicap/handicap_commands.h"

// The main window's commands for the handicap windows.

namespace app {

void MainWindow::new_handicap_file() { handicap::new_handicap_file_command(this, file_dialog_); }
void MainWindow::open_handicap_file_from_menu() {
    handicap::open_handicap_file_command(this, file_dialog_, handicap::OpenedFrom::menu);
}
void MainWindow::open_handicap_file_from_button() {
    handicap::open_handicap_file_command(this, file_dialog_, handicap::OpenedFrom::button);
}
void MainWindow::slope_index_converter() { handicap::show_slope_converter(this); }

}  // namespace app
