#pragma once

#include "course_record.h"
#include "course_rules.h"

#include <QDialog>
#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace platform {
class PictureBox;
}
namespace ui {
class TextBox;
}

namespace course {

class MainWindowLink;

// "New Course Information": the user types a new course's specification;
// Save checks it, writes a new course file and opens it, or keeps the
// window for another course.
class NewCourseWindow : public QDialog {
    Q_OBJECT
public:
    NewCourseWindow(MainWindowLink& main, QWidget* parent = nullptr);
    ~NewCourseWindow() override;

    // The course being typed; the open course is not touched until Save opens the new one.
    const CourseRecord& new_course() const { return new_course_; }

    ui::TextBox* hole_box(HoleRow row, int hole) const { return boxes_[row][hole]; }

    void save();  // the "Save" button

protected:
    // Escape would throw away what was typed: the window closes only through
    // its buttons and its title-bar close.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build_header();
    void build_name_boxes();
    void build_tees_box();
    void build_rating_boxes();
    void build_unit_options();
    void build_buttons();
    void show_entry_help();
    void build_grid();
    void build_nine_hole_group();
    void set_tab_order();
    void store_box(HoleRow row, int hole);
    void show_total(HoleRow row, int half);
    void set_unit(int16 unit);
    void copy_to_back_nine(HoleRow row);
    void clear_for_next_course(bool keep_course);
    void commit_focused_box();
    void refuse(const RefusalMessage& message);
    // The steps of Save; those that return false have refused.
    bool holes_complete();
    bool ratings_confirmed();
    bool take_defaults();
    void complete_course();
    std::optional<QString> choose_new_file();
    bool write_new_course(const QString& path);
    void after_write(const QString& path);

    MainWindowLink& main_;
    CourseRecord new_course_;
    platform::PictureBox* header_panel_ = nullptr;  // Picture1: names, ratings and unit
    platform::PictureBox* grid_panel_ = nullptr;    // Picture2: the holes and the nine-hole group
    ui::TextBox* name_ = nullptr;        // Text1
    ui::TextBox* course_ = nullptr;      // Text2
    QComboBox* tees_ = nullptr;          // Combo1
    ui::TextBox* rating_ = nullptr;      // Text4
    ui::TextBox* slope_ = nullptr;       // Text14
    QRadioButton* yards_ = nullptr;      // Option1
    QRadioButton* metres_ = nullptr;     // Option2
    std::array<std::array<ui::TextBox*, kHoles + 1>, 3> boxes_{};
    std::array<std::array<QLabel*, 2>, 2> totals_{};  // [par/length][front/back]
    std::array<QLabel*, 2> length_captions_{};        // Label33, Label36
};

}  // namespace course
