/*
 * Builds a modal dialog with two nine-hole tables and a best-to-worst ranking, all filled from the
 * course during construction. The table and ranking texts are not refreshed afterwards, while a
 * hole button and the Print button work their figures out again from the course when pressed. The
 * course is held by reference and must therefore outlive the window. A hole button leads through
 * show_hole_percentages to a second dialog, shown by a replaceable function.
 */
#include "hole_stats_window.h"

#include "hole_percentages_window.h"
#include "hole_report.h"
#include "window_parts.h"

#include "platform/canvas.h"
#include "platform/twips.h"
#include "ui/controls.h"
#include "ui/drawing3d.h"
#include "ui/window_services.h"
#include "ui/window_style.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace stats {

namespace {


QString label_name(int n) { return QStringLiteral("Label%1").arg(n); }

// The label number of a value in the table: the two Par rows are Label1..18;
// the front nine's other rows run on from Label19, the back nine's from
// Label100.
int value_label_number(int row, int hole) {
    // Row 0 gives the hole number itself. Front nine values end with row 7, hole 9 at 19 + 54 + 8
    // = 81, and back nine values with row 7, hole 18 at 100 + 54 + 8 = 162. Numbers 82 to 99 in
    // between go to the row captions and the two block headings.
    if (row == 0) return hole;
    if (hole <= 9) return 19 + 9 * (row - 1) + (hole - 1);
    return 100 + 9 * (row - 1) + (hole - 10);
}

// The nine hole columns end at 750 + 9 x 465 = 4935, inside the table's width of 4995.
constexpr int kCaptionLeft = 60, kCaptionWidth = 675;
constexpr int kHoleLeft = 750, kHoleWidth = 465;
// The height of a block is 615 down to its first row plus 8 rows of 225, which makes 2415. It has
// to change along with the row height or the number of rows.
constexpr int kBlockHeight = 2415;
constexpr int kRowTop = 615, kRowHeight = 225;

}  // namespace

HoleStatsWindow::HoleStatsWindow(const CourseRecord& course, QWidget* parent) : QDialog(parent), course_(course) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Hole By Hole Statistics"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    ui::set_background_colour(this, ui::kWindowGrey);
    setFont(ui::window_font(false));
    setFixedSize(platform::px(7725), platform::px(5805));
    // exec() blocks until the percentages window is closed. A replacement must be callable,
    // because calling an empty std::function throws.
    show_percentages_window = [](HolePercentagesWindow& w) { w.exec(); };

    ui::center_form(this);
    build_table();
    build_ranking();

    ui::make_label(this, label_name(219), QStringLiteral("Click on Hole button for Percentage Breakdowns"),
                   platform::px_rect(120, 5160, 4995, 315), Qt::AlignCenter);
    // White lines at the top and left and dark grey ones at the bottom and right make the hint
    // look like a raised panel.
    line_shape(this, QString(), platform::px_rect(105, 5130, 5025, 15), Qt::white);
    line_shape(this, QString(), platform::px_rect(105, 5130, 15, 375), Qt::white);
    line_shape(this, QString(), platform::px_rect(105, 5490, 5040, 15), ui::kDarkGrey);
    line_shape(this, QString(), platform::px_rect(5130, 5130, 15, 375), ui::kDarkGrey);

    auto* ok = ui::make_button(this, QStringLiteral("Command1"), QStringLiteral("OK"),
                               platform::px_rect(5235, 5130, 1110, 375));
    auto* print_button = ui::make_button(this, QStringLiteral("Command2"), QStringLiteral("Print"),
                                         platform::px_rect(6495, 5130, 1110, 375));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(print_button, &QPushButton::clicked, this, &HoleStatsWindow::print);
}

void HoleStatsWindow::build_table() {
    auto* table = new platform::PictureBox(this);
    table->setObjectName(QStringLiteral("Picture1"));
    table->set_background(ui::kWindowGrey);
    table->setGeometry(platform::px_rect(120, 120, 4995, 4935));

    for (int block = 0; block < 2; ++block) {
        // The second block starts at 45 + 2415 + 60 = 2520 and ends at 4935, exactly the height of
        // the table.
        const int top = 45 + block * (kBlockHeight + 60);
        const int first = 1 + 9 * block;
        auto* heading = ui::make_label(table, label_name(98 + block),
                                       block == 0 ? QStringLiteral("Front 9") : QStringLiteral("Back 9"),
                                       platform::px_rect(kHoleLeft, top, 9 * kHoleWidth, 240), Qt::AlignCenter);
        heading->setFont(ui::window_font(true));
        for (int i = 0; i < 9; ++i) {
            const int hole = first + i;
            // Command1 and Command2 are OK and Print, so the hole buttons run from Command3 to
            // Command20.
            auto* b = ui::make_button(table, QStringLiteral("Command%1").arg(hole + 2), QString::number(hole),
                                      platform::px_rect(kHoleLeft + i * kHoleWidth + 30, top + 255, kHoleWidth - 60, 330));
            b->setFont(ui::window_font(true));
            // The hole is captured by value, as the loop variable no longer exists when the button
            // is clicked.
            connect(b, &QPushButton::clicked, this, [this, hole] { show_hole_percentages(hole); });
        }
        for (int row = 0; row < kHoleRows; ++row) {
            const int y = top + kRowTop + row * kRowHeight;
            // The row index is cast straight to HoleRow, so kHoleRows must equal the number of
            // enumerators. Captions take Label82 to Label89 in the first block and Label90 to
            // Label97 in the second.
            ui::make_label(table, label_name(82 + 8 * block + row), hole_row_caption(static_cast<HoleRow>(row)),
                           platform::px_rect(kCaptionLeft, y, kCaptionWidth, kRowHeight));
            for (int i = 0; i < 9; ++i) {
                const int hole = first + i;
                ui::make_label(table, label_name(value_label_number(row, hole)),
                               hole_table_cell(course_, static_cast<HoleRow>(row), hole),
                               platform::px_rect(kHoleLeft + i * kHoleWidth, y, kHoleWidth, kRowHeight), Qt::AlignCenter);
            }
        }
    }
}

void HoleStatsWindow::build_ranking() {
    auto* ranking = new platform::PictureBox(this);
    ranking->setObjectName(QStringLiteral("Picture2"));
    ranking->set_background(ui::kWindowGrey);
    ranking->setGeometry(platform::px_rect(5235, 120, 2370, 4935));

    auto* title = ui::make_label(ranking, label_name(218), QStringLiteral("Best to Worst"),
                                 platform::px_rect(0, 45, 2370, 255), Qt::AlignCenter);
    title->setFont(ui::window_font(true));
    ui::make_label(ranking, label_name(217), QStringLiteral(" Hole    Hdcp        +/-"),
                   platform::px_rect(60, 300, 2250, 240));

    const auto ranked = rank_holes_best_to_worst(course_);
    for (int k = 1; k <= course::kHoles; ++k) {
        // Without rounds the 18 rows of labels are still made, with empty texts.
        const RankingCells cells = ranked ? ranking_cells(*ranked, k) : RankingCells{};
        const int y = 570 + (k - 1) * 240;
        // Hole and difference share the numbers 163 to 198, odd for the hole and even for the
        // difference, and the handicaps take 199 to 216. Position 1 has Label163, Label199 and
        // Label164.
        ui::make_label(ranking, label_name(161 + 2 * k), cells.hole, platform::px_rect(60, y, 540, 240), Qt::AlignCenter);
        ui::make_label(ranking, label_name(198 + k), cells.handicap, platform::px_rect(600, y, 660, 240),
                       Qt::AlignRight | Qt::AlignVCenter);
        ui::make_label(ranking, label_name(162 + 2 * k), cells.over_par, platform::px_rect(1320, y, 840, 240),
                       Qt::AlignRight | Qt::AlignVCenter);
    }
}

void HoleStatsWindow::show_hole_percentages(int hole) {
    // The window lives on the stack and is destroyed when this method returns, so
    // show_percentages_window must not keep the reference. Its texts are set before it is shown.
    HolePercentagesWindow window(this);
    window.show_percentages(hole_percentages(course_, hole));
    show_percentages_window(window);
}

void HoleStatsWindow::print() { print_hole_by_hole_report(course_); }

}  // namespace stats
