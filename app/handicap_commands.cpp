#include "main_window.h"

#include "handicap/slope_converter_window.h"
#include "handicap/handicap_commands.h"

// The main window's commands for the handicap windows.

namespace app {

void Form1::new_handicap_file() { handicap::new_handicap_file_command(this, CMDialog1); }
void Form1::open_handicap_file_from_menu() {
    handicap::open_handicap_file_command(this, CMDialog1, handicap::OpenedFrom::menu);
}
void Form1::open_handicap_file_from_button() {
    handicap::open_handicap_file_command(this, CMDialog1, handicap::OpenedFrom::button);
}
void Form1::slope_index_converter() { handicap::show_slope_converter(this); }

}  // namespace app
