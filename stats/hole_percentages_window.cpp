/*
 * Lays out a small modal dialog with a picture, six captioned result cells and an OK button, and
 * fills it with the percentages of one hole. The constructor leaves the title and the cells
 * without content, so show_percentages has to run before the dialog is shown. It can run again for
 * another hole, as it replaces the title and all six texts.
 */
#include "hole_percentages_window.h"

#include "window_parts.h"

#include "platform/paths.h"
#include "platform/twips.h"
#include "ui/controls.h"
#include "ui/window_services.h"
#include "ui/window_style.h"
#include "ui/drawing3d.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace stats {

HolePercentagesWindow::HolePercentagesWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form6"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    ui::set_background_colour(this, ui::kWindowGrey);
    setFont(ui::window_font(false));
    setFixedSize(platform::px(4155), platform::px(2850));

    auto* image = ui::make_label(this, QStringLiteral("Image1"), QString(), platform::px_rect(0, 0, 2160, 2850),
                                 Qt::AlignLeft | Qt::AlignTop);
    // The picture is a little taller than the window it fills.
    ui::show_picture_whole(image, QPixmap(platform::program_file(QStringLiteral("golfer.png"))));

    // The order must match HolePercentages::values, because show_percentages pairs value and
    // caption by index alone.
    const char* captions[6] = {"Double Eagles", "Eagles", "Birdies", "Pars", "Bogeys", "Others"};
    for (int i = 0; i < 6; ++i) {
        // The last row starts at 150 + 5 x 345 = 1875 and ends at 2160, above the button at 2280.
        // Captions are Label1 to Label6, values Label7 to Label12.
        const int top = 150 + i * 345;
        ui::make_label(this, QStringLiteral("Label%1").arg(i + 1), QString::fromLatin1(captions[i]),
                       platform::px_rect(2070, top, 1095, 285), Qt::AlignRight | Qt::AlignVCenter);
        values_[i] = ui::make_label(this, QStringLiteral("Label%1").arg(i + 7), QString(),
                                    platform::px_rect(3225, top, 810, 285), Qt::AlignRight | Qt::AlignVCenter);
        values_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    auto* ok = ui::make_button(this, QStringLiteral("Command1"), QStringLiteral("OK"),
                               platform::px_rect(2790, 2280, 1035, 405));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ui::center_form(this);
}

void HolePercentagesWindow::show_percentages(const HolePercentages& p) {
    setWindowTitle(p.caption);
    // Without rounds the values are empty strings, which leave the cells blank.
    for (int i = 0; i < 6; ++i) values_[i]->setText(p.values[i]);
}

}  // namespace stats
