#include "charts_window.h"

#include "window_parts.h"

#include "platform/chart.h"
#include "platform/twips.h"
#include "ui/controls.h"
#include "ui/window_services.h"
#include "ui/window_style.h"
#include "ui/wrap_button.h"
#include "ui/drawing3d.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace stats {

using platform::ChartType;
using platform::px;
using platform::px_rect;

namespace {

QAction* item(QMenu* menu, const char* name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

}  // namespace

ChartsWindow::ChartsWindow(const course::CourseRecord& course, QWidget* parent) : QDialog(parent), course_(course) {
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral("Bar Charts"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFont(ui::window_font());
    ui::set_background_colour(this, ui::kWindowGrey);

    auto* bar = new QMenuBar(this);
    QMenu* averages = bar->addMenu(QStringLiteral("Averages"));
    averages->setObjectName(QStringLiteral("Avg_cmd"));
    const struct {
        const char* name;
        const char* caption;
        int par;
    } kPars[] = {{"P3_cmd", "Par Three's", 3}, {"P4_cmd", "Par Four's", 4}, {"P5_cmd", "Par Five's", 5},
                 {"P6_cmd", "Par Six's", 6}, {"All_Cmd", "All Holes", 0}};
    for (const auto& p : kPars) {
        QAction* a = item(averages, p.name, QString::fromLatin1(p.caption));
        // Pars 7 to 9 have no item; a par no hole has cannot be chosen.
        if (p.par != 0) a->setEnabled(par_occurs(course_, p.par));
        const int par = p.par;
        connect(a, &QAction::triggered, this, [this, par] { draw_hole_average_bars(par); });
    }
    averages->addSeparator()->setObjectName(QStringLiteral("SB1"));
    bar3d_ = item(averages, "threeD_cmd", QStringLiteral("3D Bar Graph"));
    bar3d_->setCheckable(true);
    bar3d_->setChecked(true);
    connect(bar3d_, &QAction::triggered, this, &ChartsWindow::toggle_3d_bars);

    QMenu* distributions = bar->addMenu(QStringLiteral("Distributions"));
    distributions->setObjectName(QStringLiteral("Misc_cmd"));
    const struct {
        const char* name;
        const char* caption;
        Distribution which;
    } kPies[] = {{"ScDist_cmd", "Distribution by Score", Distribution::by_score},
                 {"Score_cmd", "Distribution of Hole Scores", Distribution::hole_scores},
                 {"GrDist_cmd", "Distribution Around the Green", Distribution::around_the_green}};
    for (const auto& p : kPies) {
        const Distribution which = p.which;
        connect(item(distributions, p.name, QString::fromLatin1(p.caption)), &QAction::triggered, this,
                [this, which] { draw_distribution_pie(which); });
    }
    distributions->addSeparator()->setObjectName(QStringLiteral("SB2"));
    pie3d_ = item(distributions, "Pie3D", QStringLiteral("3D Pie Graph"));
    pie3d_->setCheckable(true);
    pie3d_->setChecked(true);
    connect(pie3d_, &QAction::triggered, this, &ChartsWindow::toggle_3d_pies);

    auto* area = new QWidget(this);
    area->setFixedSize(px(7020), px(4890));
    graph_ = new platform::Chart(area);
    graph_->setObjectName(QStringLiteral("Graph1"));
    graph_->setGeometry(px_rect(120, 150, 5535, 4575));
    QPushButton* ok = ui::make_button(area, QStringLiteral("Command2"), QStringLiteral("OK"),
                                      px_rect(5805, 150, 1095, 375));
    // The caption wraps: the button is narrower than its text.
    auto* copy = new ui::WrapButton(QStringLiteral("Copy to Clipboard"), area);
    copy->setObjectName(QStringLiteral("Command3"));
    copy->setGeometry(px_rect(5805, 645, 1095, 555));
    copy->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(copy, &QPushButton::clicked, this, &ChartsWindow::copy_to_clipboard);

    place_under_menu_bar(this, bar, area);
    ui::center_form(this);
}

QAction* ChartsWindow::action(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }

void ChartsWindow::draw_hole_average_bars(int par) {
    const BarChartData bars = hole_average_bars(course_, par);
    graph_->set_type(bar3d_->isChecked() ? ChartType::bar3d : ChartType::bar);
    platform::ChartData& d = graph_->data();
    d.clear_labels();
    d.set_data_sets(1);
    d.set_auto_advance(true);
    d.bottom_title = bars.bottom_title;
    d.graph_title = bars.graph_title;
    d.set_points(static_cast<int>(bars.values.size()));
    d.set_current_set(1);
    d.set_current_point(1);
    for (double v : bars.values) d.give_value(v);
    for (const QString& l : bars.labels) d.give_label(l);
    graph_->draw();
}

void ChartsWindow::draw_distribution_pie(Distribution which) {
    const PieChartData pie = distribution_pie(course_, which);
    platform::ChartData& d = graph_->data();
    d.clear_all();
    d.bottom_title.clear();
    d.set_data_sets(1);
    d.set_auto_advance(true);
    graph_->set_type(pie3d_->isChecked() ? ChartType::pie3d : ChartType::pie);
    d.graph_title = pie.graph_title;
    d.set_points(static_cast<int>(pie.values.size()));
    d.set_current_set(1);
    d.set_current_point(1);
    for (double v : pie.values) d.give_value(v);
    for (const QString& l : pie.legends) d.give_legend(l);
    graph_->draw();
}

// The check mark flips (the menu has flipped it already) and whatever is
// on show is drawn again in the new type; before the first chart there is
// nothing to redraw.
void ChartsWindow::toggle_3d_bars() {
    graph_->set_type(bar3d_->isChecked() ? ChartType::bar3d : ChartType::bar);
    if (graph_->drawn_type()) graph_->draw();
}

void ChartsWindow::toggle_3d_pies() {
    graph_->set_type(pie3d_->isChecked() ? ChartType::pie3d : ChartType::pie);
    if (graph_->drawn_type()) graph_->draw();
}

void ChartsWindow::copy_to_clipboard() { graph_->copy_to_clipboard(); }

void ChartsWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace stats
