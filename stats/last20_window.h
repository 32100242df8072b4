#pragma once

#include "last20_data.h"

#include "course/course_record.h"

#include <QDialog>

class QAction;
class QMenuBar;

namespace platform {
class Chart;
class Grid;
}

namespace stats {

// "Last 20 Scores": a graph of one figure of each held round, chosen with
// the buttons, and the grid of the last cards. The chart type chosen from
// the menu holds for every later graph. Changes nothing stored.
class Last20Window : public QDialog {
    Q_OBJECT
public:
    explicit Last20Window(const course::CourseRecord& course, QWidget* parent = nullptr);

    platform::Chart* chart() const { return graph_; }
    platform::Grid* grid() const { return grid_; }
    QAction* action(const char* name) const;
    bool legend_shown() const;

    void graph_last20_series(Last20Series which);
    void graph_fairways_and_greens();  // Command5
    void toggle_3d_bars();             // Bar_cmd
    void line_chart();                 // Line_cmd
    void copy_to_clipboard();          // Command10

protected:
    // Left only through OK.
    void reject() override {}
    void closeEvent(QCloseEvent* event) override;

private:
    // The constructor's steps, in the order the controls stack.
    QMenuBar* make_menu();
    void make_graph_buttons(QWidget* area);
    void make_legend_strip(QWidget* area);
    void make_grid(QWidget* area);

    void plot(const Last20Graph& g, bool set_count);
    void fill_last20_grid();
    void show_legend(bool on);

    const course::CourseRecord& course_;
    platform::Chart* graph_ = nullptr;
    platform::Grid* grid_ = nullptr;
    QAction* bar3d_ = nullptr;
    QList<QWidget*> legend_;
};

}  // namespace stats
