#pragma once

#include "all_course_stats.h"

#include <QDialog>

class QLabel;

namespace ui {
class PathLabel;
}

namespace stats {

// "Statistics from Multiple Courses": the figures of an all-course
// statistics file on three screens, and their two-page report.
class AllCourseStatsWindow : public QDialog {
    Q_OBJECT
public:
    explicit AllCourseStatsWindow(QWidget* parent = nullptr);

    // Reads the file into the window's own record; false when it does not
    // read, and the window is then not to be shown.
    bool load(const QString& path);

    void show_screen(AllCourseScreen screen);  // Command1, Command2, Command3
    void print();                              // Command5

    // Row 1 to 17, column 0 caption, 1 value, 2 third cell.
    QLabel* cell(int row, int column) const { return cells_[row][column]; }

protected:
    void reject() override {}  // left only through OK

private:
    AllCourseRecord record_;
    std::array<std::array<QLabel*, 3>, kScreenRows + 1> cells_{};
    QLabel* start_date_ = nullptr;  // Label52
    ui::PathLabel* path_panel_ = nullptr;  // SSPanel1
};

}  // namespace stats
