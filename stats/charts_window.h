#pragma once

#include "chart_data.h"

#include "course/course_record.h"

#include <QDialog>

class QAction;

namespace platform {
class Chart;
}

namespace stats {

// "Bar Charts": hole averages as bars and the score distributions as
// pies, chosen from two menus, on show until the next is chosen. Reads the
// course only; shown while it holds a round.
class ChartsWindow : public QDialog {
    Q_OBJECT
public:
    explicit ChartsWindow(const course::CourseRecord& course, QWidget* parent = nullptr);

    platform::Chart* chart() const { return graph_; }
    QAction* action(const char* name) const;

    void draw_hole_average_bars(int par);  // 0: all holes
    void draw_distribution_pie(Distribution which);
    void toggle_3d_bars();  // threeD_cmd
    void toggle_3d_pies();  // Pie3D
    void copy_to_clipboard();

protected:
    // Left only through OK.
    void reject() override {}
    void closeEvent(QCloseEvent* event) override;

private:
    const course::CourseRecord& course_;
    platform::Chart* graph_ = nullptr;
    QAction* bar3d_ = nullptr;
    QAction* pie3d_ = nullptr;
};

}  // namespace stats
