#include "cup_matches_window.h"

#include "cup_tables.h"
#include "year_list.h"

#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/twips.h"
#include "ui/controls.h"
#include "ui/window_services.h"
#include "ui/window_style.h"
#include "ui/drawing3d.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace reference {

namespace {


constexpr int kPanelLeft = 1005;
constexpr int kPanelWidth = 3720;
constexpr int kRecordHeight = 600;
constexpr int kPictureTwips = 32 * platform::kTwipsPerPixel;

// A raised 3-D panel; a record panel has its caption centred at the top.
QFrame* panel(QWidget* parent, const char* name, int top, int height, const QString& caption = QString()) {
    auto* p = new QFrame(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setGeometry(platform::px_rect(kPanelLeft, top, kPanelWidth, height));
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p->setLineWidth(2);
    if (!caption.isEmpty()) {
        QLabel* c = ui::make_label(p, QString(), caption, platform::px_rect(60, 45, kPanelWidth - 120, 255),
                                   Qt::AlignHCenter | Qt::AlignVCenter);
        c->setFont(ui::window_font(true));
    }
    return p;
}

// The record line under a record panel's caption.
void record(QFrame* p, const char* name, const char* text) {
    QLabel* l = ui::make_label(p, QString::fromLatin1(name), QString::fromLatin1(text),
                               platform::px_rect(60, 300, kPanelWidth - 120, 255), Qt::AlignHCenter | Qt::AlignVCenter);
    l->setTextFormat(Qt::PlainText);
}

QLabel* text_label(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
    QLabel* l = ui::make_label(parent, QString::fromLatin1(name), text, geometry);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLabel* image(QWidget* parent, const char* name, int left, int top) {
    QLabel* l = ui::make_label(parent, QString::fromLatin1(name), QString(),
                               platform::px_rect(left, top, kPictureTwips, kPictureTwips));
    l->setScaledContents(true);
    return l;
}

// A result panel: "Points:", the two sides' points with their names, and
// the host picture on the right.
struct ResultNames {
    const char* points_caption;
    const char* first_total;
    const char* first_side;
    QString first_side_text;
    const char* second_total;
    const char* second_side;
    QString second_side_text;
    const char* host_caption;
    const char* host_image;
};

void result_rows(QFrame* p, const ResultNames& n) {
    text_label(p, n.points_caption, QStringLiteral("Points:"), platform::px_rect(105, 150, 600, 255));
    text_label(p, n.first_total, QString(), platform::px_rect(765, 150, 570, 255));
    text_label(p, n.first_side, n.first_side_text, platform::px_rect(1380, 150, 1740, 255));
    text_label(p, n.second_total, QString(), platform::px_rect(765, 480, 570, 255));
    text_label(p, n.second_side, n.second_side_text, platform::px_rect(1380, 480, 1740, 255));
    text_label(p, n.host_caption, QStringLiteral("Host:"), platform::px_rect(3180, 120, 480, 255));
    image(p, n.host_image, 3180, 405);
}

}  // namespace

CupMatchesWindow::CupMatchesWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form16"));
    setWindowTitle(QStringLiteral("International Cup Matches"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFont(ui::window_font(false));
    setFixedSize(platform::px(5625), platform::px(6195));
    ui::set_background_colour(this, ui::kWindowGrey);

    // The two stored host pictures stand beyond the right edge, unseen.
    QLabel* gb_europe_host_picture = image(this, "Image2", 5760, 120);
    gb_europe_host_picture->setPixmap(QPixmap(platform::program_file(QStringLiteral("host_gb.png"))));
    QLabel* us_host_picture = image(this, "Image3", 5760, 720);
    us_host_picture->setPixmap(QPixmap(platform::program_file(QStringLiteral("host_us.png"))));

    const QString us = QStringLiteral("United States");
    QFrame* p3 = panel(this, "SSPanel3", 180, kRecordHeight, QStringLiteral("The ") + QString::fromLatin1(kMensCupName));
    record(p3, "Label1", kMensRecord);
    QFrame* p1 = panel(this, "SSPanel1", 840, 1335);
    result_rows(p1, {"Label4", "GBTotal", "Euro", QStringLiteral("Great Britain"), "USTotal", "Label3", us, "Label6",
                     "Image1"});
    text_label(p1, "Label7", QStringLiteral("Course:"), platform::px_rect(105, 960, 600, 255));
    text_label(p1, "Site", QString(), platform::px_rect(765, 960, 2880, 255));

    QFrame* p4 = panel(this, "SSPanel4", 2295, kRecordHeight,
                       QStringLiteral("The ") + QString::fromLatin1(kLadiesCupName));
    record(p4, "Label5", kLadiesRecord);
    QFrame* p2 = panel(this, "SSPanel2", 2955, 1005);
    result_rows(p2, {"Label8", "EuroLadies", "Europe", QStringLiteral("Europe"), "USLadies", "Label10", us, "Label9",
                     "Image4"});

    QFrame* p5 = panel(this, "SSPanel5", 4080, kRecordHeight, QStringLiteral("The President's Cup"));
    record(p5, "Label13", kPresidentsRecord);
    QFrame* p6 = panel(this, "SSPanel6", 4740, 1005);
    result_rows(p6, {"Label14", "World", "Label11", QStringLiteral("International"), "USPts", "Label12",
                     QStringLiteral("USA"), "Label15", "Image5"});

    // Left: the years, each list level with its cup's panels.
    text_label(this, "Label2", QStringLiteral("Year:"), platform::px_rect(120, 180, 780, 255));
    QStringList mens_years, ladies_years;
    for (const MensCupRow& r : mens_cup_table()) mens_years << QString::fromLatin1(r.year);
    for (const LadiesCupRow& r : ladies_cup_table()) ladies_years << QString::fromLatin1(r.year);
    yearbox_ = make_year_list(this, QStringLiteral("Yearbox"), platform::px_rect(120, 480, 780, 1695), mens_years,
                              font());
    yearbox2_ = make_year_list(this, QStringLiteral("Yearbox2"), platform::px_rect(120, 2955, 780, 1005),
                               ladies_years, font());

    // Right: the buttons.
    auto* ok = ui::make_button(this, QStringLiteral("Command1"), QStringLiteral("OK"),
                               platform::px_rect(4815, 180, 690, 375));
    auto* info = ui::make_button(this, QStringLiteral("Command2"), QStringLiteral("Info"),
                                 platform::px_rect(4815, 660, 690, 375));

    connect(yearbox_, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> selected = yearbox_->selectedItems();
        if (!selected.isEmpty()) show_mens_year(selected.first()->text());
    });
    connect(yearbox2_, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> selected = yearbox2_->selectedItems();
        if (!selected.isEmpty()) show_ladies_year(selected.first()->text());
    });
    connect(ok, &QPushButton::clicked, this, &CupMatchesWindow::accept);
    connect(info, &QPushButton::clicked, this, &CupMatchesWindow::show_info);

    ui::center_form(this);
}

void CupMatchesWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

QLabel* CupMatchesWindow::label(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name)); }

// The host images only ever show a copy of one of the two stored pictures.
QPixmap CupMatchesWindow::host_picture(Host host) const {
    return label(host == Host::united_states ? "Image3" : "Image2")->pixmap();
}

void CupMatchesWindow::show_mens_year(const QString& year) {
    label("Euro")->setText(mens_rival_side(year));
    const MensCupRow* row = find_mens_cup_row(year);
    if (!row) return;
    label("GBTotal")->setText(QString::fromLatin1(row->GBTotal));
    label("USTotal")->setText(QString::fromLatin1(row->USTotal));
    label("Site")->setText(QString::fromLatin1(row->Site));
    label("Image1")->setPixmap(host_picture(row->host));
}

void CupMatchesWindow::show_ladies_year(const QString& year) {
    const LadiesCupRow* row = find_ladies_cup_row(year);
    if (!row) return;
    label("EuroLadies")->setText(QString::fromLatin1(row->EuroLadies));
    label("USLadies")->setText(QString::fromLatin1(row->USLadies));
    label("World")->setText(QString::fromLatin1(row->World));
    label("USPts")->setText(QString::fromLatin1(row->USPts));
    label("Image4")->setPixmap(host_picture(row->host));
    QLabel* image5 = label("Image5");
    image5->setVisible(row->international_played);
    if (row->international_played) image5->setPixmap(host_picture(Host::united_states));
}

void CupMatchesWindow::show_info() {
    platform::msg_box(this, cup_matches_text(), platform::style::information, QStringLiteral("Cup Matches"));
}

}  // namespace reference
