#pragma once

#include "handicap_record.h"

namespace handicap {

// The handicap report: the player's name, the three figures and every
// dated row, newest first, on one page of the printer. Writes nothing.
void print_handicap_report(const HandicapRecord& record);

}  // namespace handicap
