#pragma once

#include <QString>

namespace platform {

// The folder of the executable, where the sounds, the help file and the
// state files live. Tests may point it elsewhere.
QString program_dir();
void set_program_dir_for_testing(const QString& dir);  // "" goes back to the real one
QString program_file(const QString& name);

}  // namespace platform
