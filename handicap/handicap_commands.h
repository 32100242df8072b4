#pragma once

#include "handicap_record.h"

#include <QString>

class QWidget;

namespace platform {
class CommonDialog;
}
namespace scores {
class ScorecardWindow;
}

namespace handicap {

// Shows the handicap window beside `parent`, closing an open one first so
// that it loads the file just read or written.
void show_handicap_window(QWidget* parent);
// Shows it modally over the scorecard and waits until it is closed; its
// Unload disables the scorecard's "Update Handicap".
void show_handicap_window_modal(scores::ScorecardWindow& scorecard);
// Closes an open handicap window; its Unload runs.
void close_handicap_window();

// Tells the golfer, naming the file, that a handicap file did not read or
// could not be written.
void report_unreadable(QWidget* parent, const QString& path, platform::FileProblem problem);
void report_unwritable(QWidget* parent, const QString& path, platform::FileProblem problem);
// The same for a file that changed on disk and did not read again: nothing
// was written over it.
void report_changed_unreadable(QWidget* parent, const QString& path, platform::FileProblem problem);

// Reads `path` into the open handicap record. On failure, says so and
// changes nothing.
bool open_handicap_file_at(QWidget* parent, const QString& path);

// "Open Handi&cap File" and "Open Hdcp": the menu item also resets the round date.
enum class OpenedFrom { menu, button };
bool open_handicap_file_command(QWidget* parent, platform::CommonDialog& dialog, OpenedFrom from);

// "Crea&te Handicap File" and "New Hdcp": the new-file dialog, then the
// handicap window on the new file when one was written.
void new_handicap_file_command(QWidget* parent, platform::CommonDialog& dialog);

// The scorecard's "Update Handicap": hands the saved round's adjusted score
// over, reads a handicap file when none was read since the scorecard
// opened, and shows the handicap window modally, which disables the button
// when it closes.
void hand_round_over(scores::ScorecardWindow& scorecard);

}  // namespace handicap
