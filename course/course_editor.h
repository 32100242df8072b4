#pragma once

#include "course_record.h"
#include "course_rules.h"

#include "platform/canvas.h"

#include <QDialog>
#include <array>

class QLabel;

namespace ui {
class TextBox;
class WrapButton;
}  // namespace ui

namespace course {

// "Edit Course Specifications": edits a working copy of the open course's
// specification; Save writes the open course file back, statistics kept.
class CourseEditor : public QDialog {
    Q_OBJECT
public:
    explicit CourseEditor(QWidget* parent = nullptr);
    ~CourseEditor() override;

    // Reads the open course file into the working copy and fills the boxes.
    // When the file no longer reads, says so and returns false; the window
    // is then not to be shown.
    bool load();

    const CourseRecord& working_copy() const { return working_; }
    ui::TextBox* hole_box(HoleRow row, int hole) const { return boxes_[row][hole]; }

    void save();
    void convert_lengths();
    void change_captions_only();

protected:
    // Escape would throw away what was typed: the window closes only through
    // its buttons and its title-bar close.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void build();
    void build_panels();
    void build_names();
    void build_ratings();
    void build_hole_grid();
    void build_buttons();
    void show_help();
    void draw_button_frames();
    void set_tab_order();
    void show_unit_captions();

    bool recount_or_tell(CourseRecord& course);

    CourseRecord working_;
    // What the file held when the editor read it, or last wrote it: a Save
    // never replaces a change made since without asking.
    QByteArray known_bytes_;
    platform::Canvas canvas_;
    std::array<platform::PictureBox*, 5> panels_{};  // Picture1 to Picture4
    std::array<std::array<ui::TextBox*, kHoles + 1>, 3> boxes_{};
    ui::TextBox* rating_ = nullptr;  // Text55
    ui::TextBox* slope_ = nullptr;   // Text56
    std::array<ui::TextBox*, 3> names_{};  // Text57 to Text59
    ui::WrapButton* convert_ = nullptr;    // Command4
    std::array<QLabel*, 2> length_captions_{};  // Label13, Label25
};

}  // namespace course
