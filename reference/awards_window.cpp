#include "awards_window.h"

#include "awards_table.h"
#include "year_list.h"

#include "platform/dialogs.h"
#include "platform/twips.h"
#include "ui/controls.h"
#include "ui/window_services.h"
#include "ui/window_style.h"
#include "ui/drawing3d.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace reference {

namespace {


// The rows of the screen, top to bottom, and where each row's cell comes
// from; this order is not the order in which a year's cells are set.
constexpr int kRowTop = 300;
constexpr int kRowStep = 390;
constexpr int kRowHeight = 255;
constexpr int kCaptionLeft = 1260;
constexpr int kCaptionWidth = 2400;
constexpr int kValueLeft = 3840;
constexpr int kValueWidth = 3390;

int row_top(int row) { return kRowTop + (row - 1) * kRowStep; }

// A one-pixel line of the frame around the value labels.
void frame_line(QWidget* parent, const char* name, const QRect& geometry, const QColor& colour) {
    auto* line = new QWidget(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setGeometry(geometry);
    ui::set_background_colour(line, colour);
}

}  // namespace

AwardsWindow::AwardsWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QStringLiteral("Awards & Trophies - PGA, LPGA & Senior Tours"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFont(ui::window_font());
    setFixedSize(platform::px(7440), platform::px(3360));
    ui::set_background_colour(this, ui::kWindowGrey);
    const QFont regular = ui::window_font(false);

    // Left column: the years and the two buttons.
    ui::make_label(this, QStringLiteral("Label1"), QStringLiteral("Year"), platform::px_rect(150, 120, 960, 255));
    QStringList years;
    for (const AwardsRow& r : awards_table()) years << QString::fromLatin1(r.year);
    yearbox_ = make_year_list(this, QStringLiteral("yearbox"), platform::px_rect(150, 390, 960, 1800), years, regular);
    auto* info = ui::make_button(this, QStringLiteral("SSCommand1"), QStringLiteral("Info"),
                                 platform::px_rect(150, 2310, 960, 375));
    info->setFont(regular);
    auto* club = ui::make_button(this, QStringLiteral("Club"), QStringLiteral("Club House"),
                                 platform::px_rect(150, 2790, 960, 375));
    club->setFont(regular);

    // Middle and right columns: a caption and a value label on each row.
    struct Row {
        const char* caption_name;
        QString caption;
        const char* value_name;
        QLabel** value;
    };
    const Row rows[] = {
        {"Label2", QStringLiteral("PGA Player of the Year"), "PGAYear", &PGAYear_},
        {"Label5", QStringLiteral("LPGA Player of the Year"), "LPGAYear", &LPGAYear_},
        {"Label3", QStringLiteral("Leading Money Winner PGA"), "MoneyPGA", &MoneyPGA_},
        {"Label6", QStringLiteral("Leading Money Winner LPGA"), "MoneyLPGA", &MoneyLPGA_},
        {"Label8", QStringLiteral("Senior Money Winner"), "SeniorMoney", &SeniorMoney_},
        {"Label4", QString::fromLatin1(kPgaTrophyName), "TrophyPGA", &TrophyPGA_},
        {"Label7", QString::fromLatin1(kLpgaTrophyName), "TrophyLPGA", &TrophyLPGA_},
    };
    int row = 1;
    for (const Row& r : rows) {
        QLabel* caption = ui::make_label(this, QString::fromLatin1(r.caption_name), r.caption,
                                         platform::px_rect(kCaptionLeft, row_top(row), kCaptionWidth, kRowHeight),
                                         Qt::AlignRight | Qt::AlignVCenter);
        caption->setFont(regular);
        QLabel* value = ui::make_label(this, QString::fromLatin1(r.value_name), QString(),
                                       platform::px_rect(kValueLeft, row_top(row), kValueWidth, kRowHeight));
        value->setFont(regular);
        value->setTextFormat(Qt::PlainText);  // the runs of blanks stay as stored
        value->setForegroundRole(QPalette::WindowText);
        *r.value = value;
        ++row;
    }

    // The frame around the value labels: light above and left, dark below
    // and right.
    const int left = platform::px(kValueLeft - 90);
    const int top = platform::px(kRowTop - 90);
    const int right = platform::px(kValueLeft + kValueWidth + 90);
    const int bottom = platform::px(row_top(7) + kRowHeight + 90);
    const QColor text_colour = palette().color(QPalette::WindowText);
    frame_line(this, "Line1", QRect(left, top, 1, bottom - top + 1), Qt::white);
    frame_line(this, "Line4", QRect(left, top, right - left + 1, 1), Qt::white);
    frame_line(this, "Line2", QRect(right, top, 1, bottom - top + 1), text_colour);
    frame_line(this, "Line3", QRect(left, bottom, right - left + 1, 1), text_colour);

    connect(yearbox_, &QListWidget::itemSelectionChanged, this, &AwardsWindow::yearbox_click);
    connect(info, &QPushButton::clicked, this, &AwardsWindow::show_info);
    connect(club, &QPushButton::clicked, this, &AwardsWindow::accept);

    ui::center_form(this);
}

void AwardsWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

void AwardsWindow::yearbox_click() {
    const QList<QListWidgetItem*> selected = yearbox_->selectedItems();
    if (selected.isEmpty()) return;
    show_year(selected.first()->text());
}

void AwardsWindow::show_year(const QString& year) {
    const AwardsRow* row = find_awards_row(year);
    if (!row) return;
    PGAYear_->setText(QString::fromLatin1(row->PGAYear));
    MoneyPGA_->setText(QString::fromLatin1(row->MoneyPGA));
    TrophyPGA_->setText(QString::fromLatin1(row->TrophyPGA));
    LPGAYear_->setText(QString::fromLatin1(row->LPGAYear));
    MoneyLPGA_->setText(QString::fromLatin1(row->MoneyLPGA));
    TrophyLPGA_->setText(QString::fromLatin1(row->TrophyLPGA));
    SeniorMoney_->setText(QString::fromLatin1(row->SeniorMoney));
}

void AwardsWindow::show_info() {
    platform::msg_box(this, scoring_averages_text(), platform::style::information,
                      QStringLiteral("Scoring Averages"));
}

}  // namespace reference
