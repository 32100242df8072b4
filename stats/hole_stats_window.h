#pragma once

#include "hole_stats.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace stats {

class HolePercentagesWindow;

// "Hole By Hole Statistics": each hole's results and average, the holes
// ranked best to worst, and a hole's percentages from its button.
class HoleStatsWindow : public QDialog {
    Q_OBJECT
public:
    // Everything is computed once, here, from the course.
    explicit HoleStatsWindow(const CourseRecord& course, QWidget* parent = nullptr);

    void show_hole_percentages(int hole);
    void print();  // Command2

    // How the percentages window is shown; tests look at it instead.
    std::function<void(HolePercentagesWindow&)> show_percentages_window;

protected:
    void reject() override {}  // left only through OK

private:
    void build_table();
    void build_ranking();

    const CourseRecord& course_;
};

}  // namespace stats
