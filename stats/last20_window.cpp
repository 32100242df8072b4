/*
 * Builds the modal dialog that graphs one figure of each held round above a grid of the last
 * cards. The constructor makes the menu, chart, buttons, legend and grid first and then fills the
 * chart and the grid, so plot and fill_last20_grid can count on their controls being there. A
 * graph button fetches a Last20Graph from the course record and hands it to plot, which writes it
 * into the chart's data and redraws. The menu changes just the chart type, which plot leaves
 * alone.
 */
#include "last20_window.h"

#include "window_parts.h"

#include "platform/chart.h"
#include "platform/grid.h"
#include "platform/twips.h"
#include "ui/controls.h"
#include "ui/text_box.h"
#include "ui/window_services.h"
#include "ui/window_style.h"
#include "ui/drawing3d.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>

namespace stats {

using platform::ChartType;
using platform::px;
using platform::px_rect;

namespace {

const QColor kFairways(0x00, 0x00, 0xFF);
const QColor kGreens(0x00, 0xFF, 0x00);

QFrame* panel(QWidget* parent, const char* name, const QRect& geometry) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameStyle(QFrame::Panel | QFrame::Raised);
    f->setLineWidth(2);
    f->setGeometry(geometry);
    return f;
}

// The frame is one pixel thick, so a geometry one pixel high or wide comes out as a solid line.
QFrame* line(QWidget* parent, const char* name, const QRect& geometry) {
    auto* l = new QFrame(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setLineWidth(1);
    l->setGeometry(geometry);
    return l;
}

// A colour patch for the legend: a text box whose Base role, the fill behind its text, is the
// colour. Read-only and without focus, it cannot be typed in or reached with the Tab key.
ui::TextBox* swatch(QWidget* parent, const char* name, const QColor& colour, const QRect& geometry) {
    auto* b = new ui::TextBox(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFrame(false);
    b->setReadOnly(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setGeometry(geometry);
    QPalette pal = b->palette();
    pal.setColor(QPalette::Base, colour);
    b->setPalette(pal);
    return b;
}

}  // namespace

// Only a reference to the course is kept, and the graph buttons read through it on each click, so
// the record must outlive the window.
Last20Window::Last20Window(const course::CourseRecord& course, QWidget* parent) : QDialog(parent), course_(course) {
    setObjectName(QStringLiteral("Form15"));
    setWindowTitle(QStringLiteral("Last 20 Scores"));
    // With CustomizeWindowHint just the hints named here apply: a title bar, but no close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFont(ui::window_font());
    ui::set_background_colour(this, ui::kWindowGrey);

    QMenuBar* bar = make_menu();
    auto* area = new QWidget(this);
    area->setFixedSize(px(8580), px(5805));
    graph_ = new platform::Chart(area);
    graph_->setObjectName(QStringLiteral("Graph1"));
    graph_->setGeometry(px_rect(120, 120, 6585, 3615));
    connect(ui::make_button(area, QStringLiteral("Command4"), QStringLiteral("OK"), px_rect(6870, 120, 1590, 375)),
            &QPushButton::clicked, this, &QDialog::accept);
    make_graph_buttons(area);
    make_legend_strip(area);
    make_grid(area);
    // Settles the window's size from area, so it has to run before the window is centred.
    place_under_menu_bar(this, bar, area);

    ui::center_form(this);
    // Until a type is chosen the graphs are flat bars.
    graph_->set_type(ChartType::bar);
    // False leaves the chart's number of data sets as it stands; the graphs behind the buttons
    // pass true and set it.
    plot(last20_default_graph(course_), false);
    fill_last20_grid();
}

QMenuBar* Last20Window::make_menu() {
    auto* bar = new QMenuBar(this);
    QMenu* types = bar->addMenu(QStringLiteral("Chart Types"));
    types->setObjectName(QStringLiteral("Types_cmd"));
    bar3d_ = types->addAction(QStringLiteral("3D Bar Chart"));
    bar3d_->setObjectName(QStringLiteral("Bar_cmd"));
    bar3d_->setCheckable(true);
    QAction* line_item = types->addAction(QStringLiteral("Line Chart"));
    line_item->setObjectName(QStringLiteral("Line_cmd"));
    connect(bar3d_, &QAction::triggered, this, &Last20Window::toggle_3d_bars);
    connect(line_item, &QAction::triggered, this, &Last20Window::line_chart);
    return bar;
}

// The scores' buttons in one panel, the putts' and the fairways and greens
// in the other.
void Last20Window::make_graph_buttons(QWidget* area) {
    const struct {
        const char* name;
        const char* caption;
        int panel;
        Last20Series which;
    } kButtons[] = {
        {"Command8", "18 Hole Scores", 1, Last20Series::scores},
        {"Command7", "Front 9 Scores", 1, Last20Series::front_nine_scores},
        {"Command6", "Back 9 Scores", 1, Last20Series::back_nine_scores},
        {"Command1", "18 Hole Putts", 2, Last20Series::putts},
        {"Command2", "Front 9 Putts", 2, Last20Series::front_nine_putts},
        {"Command3", "Back 9 Putts", 2, Last20Series::back_nine_putts},
    };
    QFrame* panels[] = {panel(area, "SSPanel1", px_rect(6870, 600, 1590, 1245)),
                        panel(area, "SSPanel2", px_rect(6870, 1965, 1590, 1635))};
    // Counts the buttons placed so far in each panel. Each call of place uses up one slot, so the
    // order of kButtons is the order on screen: in panel 1 the tops are 60, 450 and 840, and the
    // last button ends at 1185 of the panel's 1245.
    int slot[2] = {0, 0};
    auto place = [&](int in_panel) { return px_rect(60, 60 + 390 * slot[in_panel - 1]++, 1470, 345); };
    for (const auto& b : kButtons) {
        // Copied for the lambda, which runs on a click long after kButtons has gone out of scope.
        const Last20Series which = b.which;
        connect(ui::make_button(panels[b.panel - 1], QString::fromLatin1(b.name), QString::fromLatin1(b.caption),
                                place(b.panel)),
                &QPushButton::clicked, this, [this, which] { graph_last20_series(which); });
    }
    // Takes the fourth slot of panel 2, at 60 + 390 * 3 = 1230, so it must follow the loop that
    // places the three putts buttons.
    connect(ui::make_button(panels[1], QStringLiteral("Command5"), QStringLiteral("Fways + Greens"), place(2)),
            &QPushButton::clicked, this, &Last20Window::graph_fairways_and_greens);
}

// The copy button and the legend strip of the fairways and greens graph:
// its frame of four lines stays, what it holds shows only with that graph.
void Last20Window::make_legend_strip(QWidget* area) {
    connect(ui::make_button(area, QStringLiteral("Command10"), QStringLiteral("Copy Graph to Clipboard"),
                            px_rect(120, 3840, 2415, 375)),
            &QPushButton::clicked, this, &Last20Window::copy_to_clipboard);
    // QRect's bottom and right are the last pixels inside the rectangle (top 255 and height 27
    // give bottom 281), so all four lines fall within the strip.
    const QRect strip = px_rect(2760, 3825, 3180, 405);
    line(area, "Line1", QRect(strip.left(), strip.top(), strip.width(), 1));
    line(area, "Line2", QRect(strip.left(), strip.bottom(), strip.width(), 1));
    line(area, "Line3", QRect(strip.left(), strip.top(), 1, strip.height()));
    line(area, "Line4", QRect(strip.right(), strip.top(), 1, strip.height()));
    legend_ = {
        ui::make_label(area, QStringLiteral("Label3"), QStringLiteral("Greens"), px_rect(2880, 3885, 780, 285)),
        swatch(area, "Text1", kGreens, px_rect(3690, 3900, 615, 255)),
        ui::make_label(area, QStringLiteral("Label1"), QStringLiteral("Fairways"), px_rect(4470, 3885, 780, 285)),
        swatch(area, "Text2", kFairways, px_rect(5250, 3900, 615, 255)),
    };
}

void Last20Window::make_grid(QWidget* area) {
    QFrame* bottom = panel(area, "SSPanel4", px_rect(120, 4260, 8340, 1515));
    grid_ = new platform::Grid(bottom);
    grid_->setObjectName(QStringLiteral("Grid1"));
    grid_->setFont(ui::window_font(false));
    grid_->setGeometry(px_rect(285, 30, 7770, 1455));
}

// Finds a menu item by its object name, so the names set in make_menu must stay as callers spell
// them. Null when no action has that name.
QAction* Last20Window::action(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }

// The first widget can answer for the rest because show_legend switches them together. isHidden
// reports the widget's own state, so the answer also holds before the window is shown, when
// isVisible would be false.
bool Last20Window::legend_shown() const { return !legend_.front()->isHidden(); }

void Last20Window::show_legend(bool on) {
    for (QWidget* w : legend_) w->setVisible(on);
}

// Writes g into the chart and redraws it. Whether values2 is empty decides the legend, the colours
// and, with set_count, the number of data sets.
void Last20Window::plot(const Last20Graph& g, bool set_count) {
    platform::ChartData& d = graph_->data();
    d.set_current_set(1);
    if (set_count) d.set_data_sets(g.values2.empty() ? 1 : 2);
    // give_value names no point, so the chart has to step on by itself after each value; both
    // loops rely on this.
    d.set_auto_advance(true);
    d.axis_base = g.base;
    show_legend(!g.values2.empty());
    // The number of points comes from values alone, so values2 must hold as many figures. Filling
    // then starts at point 1 for each set.
    d.set_points(static_cast<int>(g.values.size()));
    d.set_current_point(1);
    for (double v : g.values) d.give_value(v);
    if (!g.values2.empty()) {
        d.set_current_set(2);
        d.set_current_point(1);
        for (double v : g.values2) d.give_value(v);
        d.set_colour(1, kFairways);
        d.set_colour(2, kGreens);
    } else {
        d.set_colour(1, QColor());  // the chart's own colour again
    }
    d.bottom_title = g.bottom_title;
    graph_->draw();
}

void Last20Window::graph_last20_series(Last20Series which) { plot(last20_series(course_, which), true); }

void Last20Window::graph_fairways_and_greens() { plot(last20_fairways_and_greens(course_), true); }

void Last20Window::toggle_3d_bars() {
    // The menu has flipped the check mark already.
    graph_->set_type(bar3d_->isChecked() ? ChartType::bar3d : ChartType::bar);
    graph_->draw();
}

// The figures of the last plot are still in the chart's data, so a redraw is enough to show them
// as lines.
void Last20Window::line_chart() {
    graph_->set_type(ChartType::line);
    graph_->draw();
}

void Last20Window::copy_to_clipboard() { graph_->copy_to_clipboard(); }

// Sizes the grid, settles the column widths and then writes the texts. The grid must already have
// its geometry from make_grid, since the extra width is added to it.
void Last20Window::fill_last20_grid() {
    grid_->set_cols(kGridCols);
    grid_->set_rows(kGridRows);
    grid_->set_fixed_rows(1);
    grid_->set_fixed_cols(1);
    const Last20Grid cells = last20_grid(course_);
    // A column too narrow for the widest figure it can hold at this font, or
    // for its heading, is widened to hold it, and the grid with it; the
    // others keep their width.
    int widened = 0;
    for (int c = 0; c < kGridCols; ++c) {
        const int given = platform::Grid::kStandardColumnWidth - kGridNarrowing[static_cast<size_t>(c)];
        // Column 0, the card numbers, keeps its given width; last20_widest_cell is asked only
        // about the columns after it.
        const int need = c == 0 ? given
                                : std::max(grid_->cell_width_for(last20_widest_cell(c)),
                                           grid_->heading_width_for(cells[0][static_cast<size_t>(c)]));
        // Widths are drawn in whole pixels.
        const int width = px(need) > px(given) ? need : given;
        // Adds up the growth in pixels as drawn: a column going from 30 to 34 pixels adds 4, an
        // unchanged one adds 0.
        widened += px(width) - px(given);
        grid_->set_col_width(c, width);
    }
    grid_->resize(grid_->width() + widened, grid_->height());
    for (int r = 0; r < kGridRows; ++r)
        for (int c = 0; c < kGridCols; ++c) grid_->set_text(r, c, cells[static_cast<size_t>(r)][static_cast<size_t>(c)]);
}

// A request to close the window is refused here; OK ends the dialog through accept.
void Last20Window::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace stats
