#include "form1.h"

// The main window's commands for the golf history tables.

namespace app {

void Form1::majors() {}
void Form1::awards() {}
void Form1::cup_matches() {}

}  // namespace app
