#pragma once

#include "general_stats.h"

#include "course/course_record.h"

#include <QDialog>
#include <array>

class QCloseEvent;
class QLabel;
class QPushButton;

namespace stats {

// "Golf Statistics": the general statistics of the open course on four
// screens that share one grid of 16 rows of three cells. It only reads
// the course.
class GeneralStatsWindow : public QDialog {
    Q_OBJECT
public:
    explicit GeneralStatsWindow(const course::CourseRecord& course, QWidget* parent = nullptr);

    // Fills every cell of the grid from the course as it is now.
    void show_screen(GeneralStatsScreen screen);

    // The three cells of a row (1 to 16): caption, value, third.
    QLabel* cell(int row, int column) const;

protected:
    // Left only through OK: no title-bar close, no Escape.
    void closeEvent(QCloseEvent* event) override;
    void reject() override {}

private:
    const course::CourseRecord& course_;
    std::array<std::array<QLabel*, 3>, kStatsRows + 1> cells_{};
};

}  // namespace stats
