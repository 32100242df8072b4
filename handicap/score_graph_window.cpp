#include "score_graph_window.h"

#include "score_graph.h"

#include "platform/chart.h"
#include "platform/twips.h"
#include "ui/controls.h"
#include "ui/window_services.h"
#include "ui/window_style.h"

#include <QKeyEvent>
#include <QPushButton>

namespace handicap {

using platform::px_rect;

ScoreGraphWindow::ScoreGraphWindow(const HandicapRecord& record, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(QString());
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFont(ui::window_font(false));
    ui::set_background_colour(this, Qt::white);
    setFixedSize(platform::px(8700), platform::px(4800));

    graph_ = new platform::Chart(this);
    graph_->setObjectName(QStringLiteral("Graph1"));
    graph_->setGeometry(px_rect(0, 0, 6900, 4800));
    graph_->set_type(platform::ChartType::line);

    QPushButton* ok = ui::make_button(this, QStringLiteral("Command1"), QStringLiteral("OK"), px_rect(7080, 240, 1455, 420));
    QPushButton* copy = ui::make_button(this, QStringLiteral("Command3"), QStringLiteral("Copy to Clipboard"),
                                        px_rect(7080, 780, 1455, 420));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(copy, &QPushButton::clicked, this, &ScoreGraphWindow::copy_to_clipboard);

    ui::center_form(this);
    const AdjustedScoreGraph g = adjusted_score_graph(record);
    platform::ChartData& d = graph_->data();
    d.set_current_set(1);
    d.set_auto_advance(true);
    d.set_points(static_cast<int>(g.scores.size()));
    d.set_current_point(1);
    for (double score : g.scores) d.give_value(score);
    d.bottom_title = g.bottom_title;
    d.graph_title = g.graph_title;
    d.axis_base = g.axis_from;
    d.axis_top = g.axis_to;
    graph_->draw();
}

void ScoreGraphWindow::copy_to_clipboard() { graph_->copy_to_clipboard(); }

// Escape or Enter do not close it; OK does.
void ScoreGraphWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(event);
}

}  // namespace handicap
