#include "main_window.h"

#include "reference/awards_window.h"
#include "reference/cup_matches_window.h"
#include "reference/majors_window.h"

// The main window's commands for the golf history tables.

namespace app {

void Form1::majors() {
    reference::Form5 window(this);
    window.exec();
}

void Form1::awards() {
    reference::Form12 window(this);
    window.exec();
}

void Form1::cup_matches() {
    reference::Form16 window(this);
    window.exec();
}

}  // namespace app
