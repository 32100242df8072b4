#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
QT_END_NAMESPACE

namespace platform {

enum class ChartType { pie, pie3d, bar, bar3d, line };

// What a chart is given, point by point, before it is drawn. Sets and
// points are counted from 1. With automatic advance every value, label
// or legend text moves the cursor to the next point; past the last point
// it returns to point 1 of the next set (of set 1 after the last set).
class ChartData {
public:
    ChartData() { resize(); }

    void clear_all();     // values, labels, legends, titles and colours
    void clear_labels();  // point labels and legend texts only

    void set_data_sets(int n);
    void set_points(int n);
    int data_sets() const { return sets_; }
    int points() const { return points_; }

    void set_auto_advance(bool on) { auto_advance_ = on; }
    void set_current_set(int set);
    void set_current_point(int point);
    int current_set() const { return set_; }
    int current_point() const { return point_; }

    // Given at the cursor; ignored while the chart has no points.
    void give_value(double v);
    void give_label(const QString& text);
    void give_legend(const QString& text);

    double value(int set, int point) const;
    QString label(int point) const;
    QString legend(int point) const;
    // What a point is called on an axis, and in a pie: its own text when it
    // has one, else the other, else its number.
    QString axis_text(int point) const;
    QString slice_text(int point) const;

    QString bottom_title;
    QString graph_title;
    // The value at which the value axis starts, and where it ends; unset,
    // each follows the values.
    std::optional<double> axis_base;
    std::optional<double> axis_top;

    void set_colour(int set, const QColor& c);
    // A set's colour in bars and lines, a point's colour in a pie.
    QColor set_colour(int set) const;
    QColor point_colour(int point) const;

    // A pie can be drawn only from values that are all 0 or more and do
    // not sum to 0.
    bool pie_drawable() const;
    // The value axis as drawn: from, to and the step between its marks.
    struct Axis {
        double from = 0;
        double to = 1;
        double step = 1;
    };
    Axis value_axis() const;

private:
    void resize();
    void advance();

    int sets_ = 1;
    int points_ = 0;
    int set_ = 1;
    int point_ = 1;
    bool auto_advance_ = false;
    std::vector<std::vector<double>> values_;  // [set - 1][point - 1]
    std::vector<QString> labels_;
    std::vector<QString> legends_;
    std::vector<std::optional<QColor>> colours_;
};

// The chart control: bar, 3-D bar, pie, 3-D pie and line graphs of the
// data given, drawn on request. The line graph is Qt Charts; bars and pies
// are painted here, flat or with depth and shading, so that their labels
// and legends are laid out to stand whole in the chart's own font. What is
// on show stays until the next draw.
class Chart : public QWidget {
    Q_OBJECT
public:
    explicit Chart(QWidget* parent = nullptr);
    ~Chart() override;

    ChartData& data() { return data_; }
    const ChartData& data() const { return data_; }

    void set_type(ChartType t) { type_ = t; }
    ChartType type() const { return type_; }

    // Draws the data as they now stand in the type now set.
    void draw();
    // The type and values of the chart on show (the last draw).
    std::optional<ChartType> drawn_type() const { return drawn_type_; }
    const ChartData& drawn_data() const { return drawn_; }

    // The chart as it stands on the screen.
    QImage image();
    void copy_to_clipboard();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build_line();

    ChartData data_;
    ChartData drawn_;
    ChartType type_ = ChartType::bar;
    std::optional<ChartType> drawn_type_;
    QChartView* view_ = nullptr;
};

}  // namespace platform
