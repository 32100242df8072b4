#include "form1.h"

#include "handicap/form8.h"

// The main window's commands for the handicap windows.

namespace app {

void Form1::new_handicap_file() {}
void Form1::open_handicap_file_from_menu() {}
void Form1::open_handicap_file_from_button() {}
// Beside the main window and whatever else is open; asked for again while
// open, it comes to the front as it stands.
void Form1::slope_index_converter() {
    if (slope_converter_) {
        slope_converter_->raise();
        slope_converter_->activateWindow();
        return;
    }
    auto* window = new handicap::Form8(0.0f, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    slope_converter_ = window;
    window->show();
}

}  // namespace app
