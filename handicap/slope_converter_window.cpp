#include "slope_converter_window.h"

#include "handicap_figures.h"
#include "handicap_record.h"
#include "slope_converter.h"

#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/twips.h"
#include "ui/controls.h"
#include "ui/drawing3d.h"
#include "ui/text_box.h"
#include "ui/window_services.h"
#include "ui/window_style.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

namespace handicap {

namespace {

// The two raised frames: around the index and slope, and around the result.
// Wide enough for the longest caption at the window's own size.
const QRect kFrames[] = {QRect(QPoint(120, 120), QPoint(2490, 1560)), QRect(QPoint(120, 1680), QPoint(2490, 2400))};

// The slope list opens at the slope shown, the one the window opened with
// or one typed since; a slope typed that the list lacks leaves it where it was.
class SlopeList : public QComboBox {
public:
    using QComboBox::QComboBox;
    void showPopup() override {
        const int shown = findText(currentText());
        if (shown >= 0 && shown != currentIndex()) setCurrentIndex(shown);
        QComboBox::showPopup();
    }
};

QPointer<SlopeConverterWindow>& modeless_converter() {
    static QPointer<SlopeConverterWindow> window;
    return window;
}

}  // namespace

SlopeConverterWindow::SlopeConverterWindow(float handicap_index, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Slope Index Converter"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(ui::window_font());
    ui::set_background_colour(this, ui::kWindowGrey);
    setFixedSize(platform::px(3960), platform::px(2550));

    const QFont regular = ui::window_font(false);
    ui::make_label(this, QStringLiteral("Label1"), QStringLiteral("Your Handicap Index"),
                   platform::px_rect(240, 210, 2190, 255));
    index_ = new ui::TextBox(this);
    index_->setObjectName(QStringLiteral("Text1"));
    index_->setGeometry(platform::px_rect(240, 480, 1200, 315));
    index_->setFont(regular);
    ui::make_label(this, QStringLiteral("Label2"), QStringLiteral("Slope Rating of Golf course"),
                   platform::px_rect(240, 870, 2190, 255));
    slope_ = new SlopeList(this);
    slope_->setObjectName(QStringLiteral("Combo1"));
    slope_->setEditable(true);
    slope_->setLineEdit(new ui::TextBox(slope_));  // left, it shows the start of its text
    slope_->setInsertPolicy(QComboBox::NoInsert);
    slope_->setGeometry(platform::px_rect(240, 1140, 1200, 315));
    slope_->setFont(regular);

    ui::make_label(this, QStringLiteral("Label3"), QStringLiteral("Your Handicap for this course"),
                   platform::px_rect(240, 1770, 2190, 255));
    result_ = ui::make_label(this, QStringLiteral("SSPanel1"), QString(), platform::px_rect(240, 2010, 1200, 315));
    result_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    result_->setFont(regular);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(platform::px_rect(2970, 1800, 540, 540));
    picture->setAlignment(Qt::AlignCenter);
    // The picture is larger than its place: drawn whole, scaled down to it.
    ui::show_picture_whole(picture, QPixmap(platform::program_file(QStringLiteral("slope_index.png"))));

    auto* calculate_button = ui::make_button(this, QStringLiteral("SSCommand1"), QStringLiteral("Calculate"),
                                             platform::px_rect(2640, 240, 1200, 420));
    auto* clear_button =
        ui::make_button(this, QStringLiteral("SSCommand2"), QStringLiteral("Clear"), platform::px_rect(2640, 780, 1200, 420));
    auto* ok = ui::make_button(this, QStringLiteral("SSCommand3"), QStringLiteral("OK"), platform::px_rect(2640, 1320, 1200, 420));
    // The window's own font is bold; its controls are regular.
    for (QWidget* control : findChildren<QWidget*>()) control->setFont(regular);
    connect(calculate_button, &QPushButton::clicked, this, &SlopeConverterWindow::calculate);
    connect(clear_button, &QPushButton::clicked, this, &SlopeConverterWindow::clear);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    ui::center_form(this);
    index_->setText(converter_index_text(handicap_index));
    for (int s = 80; s <= 150; ++s) slope_->addItem(QString::number(s));
    slope_->setCurrentIndex(slope_->findText(QStringLiteral("113")));
    setTabOrder(index_, slope_);
}

void SlopeConverterWindow::calculate() {
    const double index = platform::leading_value(index_->text());
    const double slope = platform::leading_value(slope_->currentText());
    const std::optional<QString> result = converter_result_text(course_handicap(index, slope));
    if (result) {
        result_->setText(*result);
        return;
    }
    // No answer beside the refusal that could read as one.
    result_->clear();
    platform::beep();
    platform::msg_box(this,
                      converter_refusal_text(platform::echo(index_->text().trimmed()),
                                             platform::echo(slope_->currentText().trimmed())),
                      platform::style::ok_only, converter_refusal_title());
}

void SlopeConverterWindow::clear() {
    index_->clear();
    result_->clear();
    index_->setFocus();
}

void SlopeConverterWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    for (const QRect& twips : kFrames) {
        const QRect r = platform::px_rect(twips.left(), twips.top(), twips.width(), twips.height());
        p.setPen(Qt::white);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(Qt::black);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
}

void show_slope_converter(QWidget* parent) {
    QPointer<SlopeConverterWindow>& open = modeless_converter();
    if (open) {
        open->raise();
        open->activateWindow();
        return;
    }
    open = new SlopeConverterWindow(handicap_record().handicap_index, parent);
    open->setAttribute(Qt::WA_DeleteOnClose);
    open->show();
}

void show_slope_converter_modal(QWidget* parent) {
    // Closed the way OK closes it: a close request alone is refused, as
    // the window is left only through OK.
    if (QPointer<SlopeConverterWindow>& open = modeless_converter()) {
        open->accept();
        delete open.data();
    }
    SlopeConverterWindow window(handicap_record().handicap_index, parent);
    window.exec();
}

}  // namespace handicap
