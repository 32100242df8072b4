#include "all_course_stats_window.h"

#include "report_commands.h"
#include "stats_text.h"
#include "window_parts.h"

#include "platform/paths.h"
#include "platform/twips.h"
#include "ui/controls.h"
#include "ui/path_label.h"
#include "ui/window_services.h"
#include "ui/window_style.h"
#include "ui/drawing3d.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace stats {

namespace {

// The field's cells, in twips.
constexpr int kTop = 195, kRowHeight = 270;
constexpr int kCaptionLeft = 240, kCaptionWidth = 2880;
constexpr int kValueLeft = 3180, kValueWidth = 1080;
constexpr int kThirdLeft = 4320, kThirdWidth = 960;
constexpr int kFieldRight = 5400, kFieldBottom = kTop + 17 * kRowHeight + 75;

}  // namespace

AllCourseStatsWindow::AllCourseStatsWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form17"));
    setWindowTitle(QStringLiteral("Statistics from Multiple Courses"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    ui::set_background_colour(this, ui::kWindowGrey);
    setFont(ui::window_font(false));
    setFixedSize(platform::px(7860), platform::px(5520));

    for (int row = 1; row <= kScreenRows; ++row) {
        const int y = kTop + (row - 1) * kRowHeight;
        // Rows 1 to 16 number their cells in three runs; row 17 takes 49 to 51.
        const int numbers[3] = {row < 17 ? row : 49, row < 17 ? 16 + row : 50, row < 17 ? 32 + row : 51};
        cells_[row][0] = ui::make_label(this, QStringLiteral("Label%1").arg(numbers[0]), QString(),
                                        platform::px_rect(kCaptionLeft, y, kCaptionWidth, kRowHeight));
        cells_[row][1] = ui::make_label(this, QStringLiteral("Label%1").arg(numbers[1]), QString(),
                                        platform::px_rect(kValueLeft, y, kValueWidth, kRowHeight),
                                        Qt::AlignRight | Qt::AlignVCenter);
        cells_[row][2] = ui::make_label(this, QStringLiteral("Label%1").arg(numbers[2]), QString(),
                                        platform::px_rect(kThirdLeft, y, kThirdWidth, kRowHeight),
                                        Qt::AlignRight | Qt::AlignVCenter);
    }
    // A raised frame: light above and left, dark below and right.
    line_shape(this, QStringLiteral("Line1"), platform::px_rect(120, 120, kFieldRight - 120, 15), Qt::white);
    line_shape(this, QStringLiteral("Line4"), platform::px_rect(120, 120, 15, kFieldBottom - 120), Qt::white);
    line_shape(this, QStringLiteral("Line2"), platform::px_rect(120, kFieldBottom, kFieldRight - 105, 15), Qt::black);
    line_shape(this, QStringLiteral("Line3"), platform::px_rect(kFieldRight, 120, 15, kFieldBottom - 105), Qt::black);

    const int left = 5640, width = 2040;
    auto* ok = ui::make_button(this, QStringLiteral("Command4"), QStringLiteral("OK"), platform::px_rect(left, 120, width, 405));
    auto* general_1 = ui::make_button(this, QStringLiteral("Command1"), QStringLiteral("General Statistics 1"),
                                      platform::px_rect(left, 645, width, 405));
    auto* general_2 = ui::make_button(this, QStringLiteral("Command2"), QStringLiteral("General Statistics 2"),
                                      platform::px_rect(left, 1170, width, 405));
    auto* green = ui::make_button(this, QStringLiteral("Command3"), QStringLiteral("Around the Green"),
                                  platform::px_rect(left, 1695, width, 405));
    auto* print_button = ui::make_button(this, QStringLiteral("Command5"), QStringLiteral("Print"),
                                         platform::px_rect(left, 2220, width, 405));

    auto* image = ui::make_label(this, QStringLiteral("Image1"), QString(), platform::px_rect(left, 2745, width, 1440),
                                 Qt::AlignCenter);
    ui::show_picture_whole(image, QPixmap(platform::program_file(QStringLiteral("golfer.png"))));

    ui::make_label(this, QStringLiteral("Label53"), QStringLiteral("Statistics from:"),
                   platform::px_rect(left, 4290, width, 255));
    start_date_ = ui::make_label(this, QStringLiteral("Label52"), QString(), platform::px_rect(left, 4560, width, 315),
                                 Qt::AlignCenter);
    start_date_->setFrameStyle(QFrame::Box | QFrame::Plain);

    // A path too long for the panel is cut in its middle, its file name kept.
    path_panel_ = new ui::PathLabel(this);
    path_panel_->setObjectName(QStringLiteral("SSPanel1"));
    path_panel_->setGeometry(platform::px_rect(120, 5040, 7620, 360));
    path_panel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    path_panel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(general_1, &QPushButton::clicked, this, [this] { show_screen(AllCourseScreen::general_1); });
    connect(general_2, &QPushButton::clicked, this, [this] { show_screen(AllCourseScreen::general_2); });
    connect(green, &QPushButton::clicked, this, [this] { show_screen(AllCourseScreen::around_the_green); });
    connect(print_button, &QPushButton::clicked, this, &AllCourseStatsWindow::print);
}

bool AllCourseStatsWindow::load(const QString& path) {
    ui::center_form(this);
    const auto record = scores::read_all_course_file(path);
    if (!record) return false;
    record_ = *record;
    start_date_->setText(medium_date(record_.start_date));
    setWindowTitle(QStringLiteral("Statistics from multiple courses for ") + record_.player_name);
    path_panel_->set_path(path);
    return true;
}

void AllCourseStatsWindow::show_screen(AllCourseScreen screen) {
    if (refuse_without_rounds(this, record_.rounds_played)) return;
    const Screen rows = all_course_screen(record_, screen);
    for (int row = 1; row <= kScreenRows; ++row) {
        cells_[row][0]->setText(rows[row].caption);
        cells_[row][1]->setText(rows[row].value);
        cells_[row][2]->setText(rows[row].third);
    }
}

void AllCourseStatsWindow::print() {
    if (refuse_without_rounds(this, record_.rounds_played)) return;
    print_all_course_report(record_);
}

}  // namespace stats
