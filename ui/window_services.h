#pragma once

#include <QString>

class QWidget;

namespace ui {

// The main window that secondary windows centre over.
void set_main_window(QWidget* window);

// Places a secondary window, whose size is set, over the main window, or
// in the middle of the screen when it is taller or wider than the main window.
void center_form(QWidget* window);

// Plays one of the program's sounds to its end. Callers test first that a
// sound device exists; a sound that cannot be played is not reported.
void play_wave_file(const QString& file_name);
bool sound_device_present();

// Looks for the help file in the program's directory, then along PATH.
// When found, sets `help_file_path`.
bool locate_help_file(QString& help_file_path);

// The "Contents" command: finds the help file and shows it, or says where
// it should be.
void show_help_contents(QWidget* parent, QString& help_file_path);

// The About box: the application text (the title when it is blank) over
// the other text.
void show_about_box(QWidget* window, const QString& other_text, const QString& app_text);

}  // namespace ui
