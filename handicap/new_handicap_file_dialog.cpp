#include "new_handicap_file_dialog.h"

#include "handicap_commands.h"
#include "handicap_record.h"
#include "open_handicap_file.h"

#include "course/course_rules.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/twips.h"
#include "ui/controls.h"
#include "ui/text_box.h"
#include "ui/window_services.h"
#include "ui/window_style.h"
#include "ui/drawing3d.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

using platform::kCrLf;
using platform::px_rect;

namespace handicap {

namespace {


}  // namespace

NewHandicapFileDialog::NewHandicapFileDialog(platform::CommonDialog& dialog, QWidget* parent) : QDialog(parent), dialog_(dialog) {
    setObjectName(QStringLiteral("Form13"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Create a NEW Handicap file"));
    setFont(ui::window_font(true));
    setFixedSize(platform::px(6255), platform::px(1965));
    ui::set_background_colour(this, ui::kWindowGrey);

    auto* p1 = new platform::PictureBox(this);
    p1->setObjectName(QStringLiteral("Picture1"));
    p1->set_background(ui::kWindowGrey);
    p1->set_single_border(true);
    p1->setGeometry(px_rect(120, 120, 4695, 1725));
    p1->setFont(ui::window_font(false));
    ui::make_label(p1, QStringLiteral("Label1"), QStringLiteral("Your Name:"), px_rect(120, 165, 1020, 255));
    name_ = new ui::TextBox(p1);
    name_->setObjectName(QStringLiteral("Text1"));
    name_->setGeometry(px_rect(1200, 135, 3360, 285));
    // The file cannot carry a double quote in the name.
    name_->set_refuse_double_quote(true);
    QLabel* question = ui::make_label(
        p1, QStringLiteral("Label2"),
        QStringLiteral("Slope rating of Tee most frequently played by membership of your club."),
        px_rect(120, 600, 3600, 510));
    question->setWordWrap(true);
    slope_ = new ui::TextBox(p1);
    slope_->setObjectName(QStringLiteral("Text2"));
    slope_->setGeometry(px_rect(3840, 690, 615, 285));
    setTabOrder(name_, slope_);

    QPushButton* save = ui::make_button(this, QStringLiteral("Command1"), QStringLiteral("Save"), px_rect(4995, 120, 1140, 405));
    QPushButton* cancel =
        ui::make_button(this, QStringLiteral("Command2"), QStringLiteral("Cancel"), px_rect(4995, 660, 1140, 405));
    QPushButton* ok = ui::make_button(this, QStringLiteral("Command3"), QStringLiteral("OK"), px_rect(4995, 1200, 1140, 405));
    for (QPushButton* b : {save, cancel, ok}) b->setFont(ui::window_font(false));
    connect(save, &QPushButton::clicked, this, &NewHandicapFileDialog::save_click);
    connect(cancel, &QPushButton::clicked, this, &NewHandicapFileDialog::close_dialog);
    connect(ok, &QPushButton::clicked, this, &NewHandicapFileDialog::close_dialog);
}

void NewHandicapFileDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) ui::center_form(this);
}

// Left only through its buttons: no title-bar close, and Escape or Enter lose nothing.
void NewHandicapFileDialog::closeEvent(QCloseEvent* event) {
    if (closing_) event->accept();
    else event->ignore();
}
void NewHandicapFileDialog::reject() {}
void NewHandicapFileDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(event);
}

void NewHandicapFileDialog::close_dialog() {
    closing_ = true;
    done(saved_ ? QDialog::Accepted : QDialog::Rejected);
}

void NewHandicapFileDialog::save_click() {
    if (slope_->text().isEmpty()) {
        platform::beep();
        const QStringList lines = {
            QStringLiteral("You have not indicated a home slope rating."),
            QString(),
            QStringLiteral(" You will have to manually use the slope"),
            QStringLiteral(" index converter found in the HANDICAP MENU"),
            QStringLiteral(" or the one on the handicapping dialog box"),
            QStringLiteral(" to obtain a handicap for your home course."),
        };
        const platform::Answer answer =
            platform::msg_box(this, lines.join(kCrLf), platform::style::yes_no | platform::style::critical,
                              QStringLiteral("Home course slope rating missing!"));
        if (answer != platform::Answer::yes) return;
    }
    // No range: a home slope of 0 means none, and any other whole number is the golfer's to give.
    const std::optional<int16> slope = course::home_slope(platform::leading_value(slope_->text()));
    if (!slope) {
        // Never wrapped into a different slope.
        platform::beep();
        platform::msg_box(this,
                          QStringLiteral("The Slope Rating of ") + platform::echo(slope_->text()) +
                              QStringLiteral(" is invalid.") + kCrLf + QStringLiteral(" Please verify!"),
                          platform::style::ok_only, QStringLiteral("Invalid slope"));
        slope_->setFocus(Qt::OtherFocusReason);
        return;
    }

    dialog_.title = QStringLiteral("Create a NEW HANDICAP File");
    dialog_.filter = QStringLiteral("Handicap files (*.hcp)|*.hcp|");
    dialog_.default_ext = QStringLiteral("hcp");
    dialog_.flags = platform::file_flags::overwrite_prompt | platform::file_flags::hide_read_only |
                    platform::file_flags::extension_different | platform::file_flags::path_must_exist;
    // Never offer the file last opened (a course file, say) for overwriting.
    dialog_.file_name.clear();
    if (!dialog_.show_save(this)) return;
    const QString path = dialog_.file_name;

    const HandicapRecord record = new_handicap_record(name_->text(), *slope);
    platform::FileProblem problem = platform::FileProblem::none;
    if (!create_handicap_file(path, record, &problem)) {
        report_unwritable(this, path, problem);
        return;
    }
    saved_ = true;
    close_dialog();
}

}  // namespace handicap
