/*
 * Builds a modal dialog with a picture, two date lines, a grid of empty labels and a column of
 * buttons, and fills the grid on demand. Four of the buttons call show_screen, which gets a
 * complete set of rows from general_stats_screen and writes it over whatever the grid held. The
 * grid stays blank until show_screen first runs, from a button or from the code that opens the
 * window. The course is held by reference, so it must outlive the window; the title and date lines
 * are fixed at construction.
 */
#include "general_stats_window.h"

#include "platform/canvas.h"
#include "platform/dates.h"
#include "platform/paths.h"
#include "platform/twips.h"
#include "ui/controls.h"
#include "ui/window_services.h"
#include "ui/window_style.h"
#include "ui/drawing3d.h"

#include <QCloseEvent>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>

namespace stats {

using platform::px;
using platform::px_rect;

namespace {


// Label numbers of the grid: rows 1 to 14 run in three columns of 14,
// rows 15 and 16 come after the two date lines.
int label_number(int row, int column) {
    // Row 3, column 2 gives 3 + 28 = 31, and row 14 ends the block at Label42. Label43 and Label44
    // are the date lines, so row 15 takes 45 to 47 and row 16 takes 48 to 50.
    if (row <= 14) return row + 14 * column;
    return (row == 15 ? 45 : 48) + column;
}

// Row 16 starts at 150 + 15 x 300 = 4650 and, being 285 high, ends at 4935, inside the frame's
// 5160. The last column ends at 4740 + 780 = 5520 of 5640.
constexpr int kRowTop = 150;
constexpr int kRowPitch = 300;
constexpr int kCellLeft[3] = {60, 3780, 4740};
constexpr int kCellWidth[3] = {3660, 900, 780};

}  // namespace

GeneralStatsWindow::GeneralStatsWindow(const course::CourseRecord& course, QWidget* parent) : QDialog(parent), course_(course) {
    setObjectName(QStringLiteral("Stats2"));
    // Asking for the title hint alone leaves the title bar without a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFont(ui::window_font());
    ui::set_background_colour(this, ui::kWindowGrey);
    setFixedSize(px(10560), px(5400));

    auto* picture = new platform::PictureBox(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(px_rect(120, 120, 2280, 5160));
    picture->set_background(ui::kWindowGrey);
    picture->set_picture(QImage(platform::program_file(QStringLiteral("general_stats.png"))));
    const DateLines dates = general_stats_date_lines(course_, platform::today_day_number());
    // Shown as plain text, never as markup.
    ui::make_label(picture, QStringLiteral("Label43"), dates.from, px_rect(60, 4530, 2160, 255))
        ->setTextFormat(Qt::PlainText);
    ui::make_label(picture, QStringLiteral("Label44"), dates.to, px_rect(60, 4800, 2160, 255))
        ->setTextFormat(Qt::PlainText);

    auto* grid = new QFrame(this);
    grid->setObjectName(QStringLiteral("Picture2"));
    grid->setGeometry(px_rect(2520, 120, 5640, 5160));
    grid->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Rows count from 1 as in StatsScreen, so the pointers in cells_[0] stay null.
    for (int r = 1; r <= kStatsRows; ++r) {
        for (int col = 0; col < 3; ++col) {
            cells_[r][col] = ui::make_label(grid, QStringLiteral("Label%1").arg(label_number(r, col)), QString(),
                                            px_rect(kCellLeft[col], kRowTop + (r - 1) * kRowPitch, kCellWidth[col], 285),
                                            Qt::AlignRight | Qt::AlignVCenter);
            cells_[r][col]->setTextFormat(Qt::PlainText);
        }
    }

    QPushButton* ok = ui::make_button(this, QStringLiteral("Command6"), QStringLiteral("OK"), px_rect(8280, 120, 2160, 450));
    // OK ends the dialog through accept(), because reject() does nothing here and closeEvent
    // refuses the event.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto screen_button = [this](const char* name, const char* caption, int top, GeneralStatsScreen screen) {
        QPushButton* b = ui::make_button(this, QString::fromLatin1(name), QString::fromLatin1(caption),
                                         px_rect(8280, top, 2160, 450));
        // The screen is captured by value, since the parameter is gone by the time of a click.
        connect(b, &QPushButton::clicked, this, [this, screen] { show_screen(screen); });
    };
    screen_button("Command2", "General Statistics 1", 900, GeneralStatsScreen::general1);
    screen_button("Command9", "General Statistics 2", 1470, GeneralStatsScreen::general2);
    screen_button("Command7", "Around the Green", 2040, GeneralStatsScreen::around_the_green);
    screen_button("Command8", "Averages\\Misc.", 2610, GeneralStatsScreen::averages);

    setWindowTitle(general_stats_caption(course_));
    ui::center_form(this);
}

void GeneralStatsWindow::show_screen(GeneralStatsScreen screen) {
    const StatsScreen rows = general_stats_screen(course_, screen);
    // Empty texts are written too, so a shorter screen leaves nothing behind from the one before
    // it.
    for (int r = 1; r <= kStatsRows; ++r) {
        cells_[r][0]->setText(rows[r].caption);
        cells_[r][1]->setText(rows[r].value);
        cells_[r][2]->setText(rows[r].third);
    }
}

// at() throws for a row above 16 or a column above 2; row 0 passes the check but yields a null
// pointer.
QLabel* GeneralStatsWindow::cell(int row, int column) const { return cells_.at(row).at(column); }

// An ignored close event makes Qt keep the window open.
void GeneralStatsWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace stats
