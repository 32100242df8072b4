#pragma once

#include <QDialog>

namespace platform {
class CommonDialog;
}
namespace ui {
class TextBox;
}

namespace handicap {

// "Create a NEW Handicap file": asks for the player's name and his home
// slope, writes an empty handicap file where he chooses and makes it the
// open one. Shown modally; left through its buttons.
class NewHandicapFileDialog : public QDialog {
    Q_OBJECT
public:
    // `dialog` is the main window's file dialog.
    explicit NewHandicapFileDialog(platform::CommonDialog& dialog, QWidget* parent = nullptr);

    void save_click();
    // Whether Save wrote a new file before the dialog closed.
    bool saved() const { return saved_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void close_dialog();

    platform::CommonDialog& dialog_;
    ui::TextBox* name_ = nullptr;   // Text1
    ui::TextBox* slope_ = nullptr;  // Text2
    bool saved_ = false;
    bool closing_ = false;
};

}  // namespace handicap
