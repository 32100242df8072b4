#pragma once

#include <QString>

class QWidget;

namespace ui {

// What the golfer is asked when a file changed on disk since the program
// read it (another copy of the program saved to it, or it was copied over).
// `kind` names the file ("course file"), `addition` what the save brings
// ("this round"). True: read the file again and add it to what the file
// holds now; false: leave the file as it is. Either way nothing he typed is lost.
bool ask_read_changed_file(QWidget* parent, const QString& kind, const QString& path, const QString& addition);

// Tells him that the changed file was read again and is shown as it now
// stands, and what of his was therefore not done (`not_done`, a sentence).
void tell_changed_file_read_again(QWidget* parent, const QString& kind, const QString& path, const QString& not_done);

}  // namespace ui
