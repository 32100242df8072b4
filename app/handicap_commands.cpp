#include "form1.h"

// The main window's commands for the handicap windows.

namespace app {

void Form1::new_handicap_file() {}
void Form1::open_handicap_file_from_menu() {}
void Form1::open_handicap_file_from_button() {}
void Form1::slope_index_converter() {}

}  // namespace app
