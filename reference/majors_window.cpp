#include "majors_window.h"

#include "majors_table.h"

#include "platform/canvas.h"
#include "platform/numbers.h"
#include "platform/twips.h"
#include "ui/controls.h"
#include "ui/drawing3d.h"
#include "ui/window_services.h"
#include "ui/window_style.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace reference {

namespace {

const QColor kRed{0xFF, 0x00, 0x00};
const QColor kBlue{0x00, 0x00, 0xFF};

// The result labels in the order they are framed and set, with their
// places in the picture box.
struct ResultLabel {
    const char* name;
    int left, top, width, height;
    bool runner_up;
};
constexpr ResultLabel kResults[12] = {
    {"Mast_Win", 1125, 450, 1965, 240, false}, {"Mast_Sc", 1125, 750, 615, 240, false},
    {"Mast_RU", 1125, 1050, 1965, 690, true},  {"BO_Win", 1125, 2325, 1965, 240, false},
    {"BO_Sc", 1125, 2625, 1965, 240, false},   {"BO_RU", 1125, 2925, 1965, 690, true},
    {"US_Win", 4275, 450, 1965, 240, false},   {"US_Sc", 4275, 750, 1965, 240, false},
    {"US_RU", 4275, 1050, 1965, 690, true},    {"PGA_Win", 4275, 2325, 1965, 240, false},
    {"PGA_Sc", 4275, 2625, 1965, 240, false},  {"PGA_RU", 4275, 2925, 1965, 690, true},
};

struct Heading {
    const char* text;
    bool event;  // event titles red, cell headings blue
    int x, y;
};
constexpr Heading kHeadings[16] = {
    {"THE MASTERS", true, 1250, 200}, {"Winner", false, 440, 430},    {"Score", false, 510, 730},
    {"Runner Up", false, 150, 1030},  {"BRITISH OPEN", true, 1250, 2080}, {"Winner", false, 440, 2330},
    {"Course", false, 450, 2630},     {"Runner Up", false, 150, 2930},  {"US OPEN", true, 4500, 200},
    {"Winner", false, 3570, 430},     {"Course", false, 3580, 730},     {"Runner Up", false, 3280, 1030},
    {"PGA", true, 4500, 2080},        {"Winner", false, 3570, 2330},    {"Course", false, 3580, 2630},
    {"Runner Up", false, 3280, 2930},
};

constexpr int kFirstYear = 1860;
constexpr int kLastYear = 1996;
constexpr int kLastYearOfClick = 1930;

}  // namespace

MajorsWindow::MajorsWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("THE MAJORS"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    ui::set_background_colour(this, ui::kWindowGrey);
    setFont(ui::window_font());
    setFixedSize(platform::px(7890), platform::px(4455));
    build();
    load();
}

void MajorsWindow::build() {
    picture_ = new platform::PictureBox(this);
    picture_->setObjectName(QStringLiteral("Picture1"));
    picture_->set_background(ui::kWindowGrey);
    picture_->setGeometry(platform::px_rect(150, 150, 6390, 3990));

    QPalette black_text;
    black_text.setColor(QPalette::WindowText, Qt::black);
    for (size_t i = 0; i < results_.size(); ++i) {
        const ResultLabel& r = kResults[i];
        QLabel* l = ui::make_label(picture_, QString::fromLatin1(r.name), QString(),
                                   platform::px_rect(r.left, r.top, r.width, r.height), Qt::AlignLeft | Qt::AlignTop);
        l->setWordWrap(true);
        l->setPalette(black_text);
        results_[i] = l;
    }

    const QFont regular = ui::window_font(false);
    QPushButton* clubhouse = ui::make_button(this, QStringLiteral("Command1"), QStringLiteral("ClubHouse"),
                                             platform::px_rect(6690, 150, 1050, 420));
    clubhouse->setFont(regular);
    connect(clubhouse, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });

    QLabel* year = ui::make_label(this, QStringLiteral("Label7"), QStringLiteral("Year"),
                                  platform::px_rect(6690, 690, 1050, 240), Qt::AlignHCenter | Qt::AlignVCenter);
    year->setFont(regular);

    yearbox_ = new QListWidget(this);
    yearbox_->setObjectName(QStringLiteral("Yearbox"));
    yearbox_->setGeometry(platform::px_rect(6690, 960, 1050, 3180));
    // Picked by mouse or keyboard; a click on the year already picked shows it again.
    connect(yearbox_, &QListWidget::itemSelectionChanged, this, &MajorsWindow::yearbox_click);
    connect(yearbox_, &QListWidget::itemClicked, this, &MajorsWindow::yearbox_click);
}

void MajorsWindow::load() {
    ui::center_form(this);

    // Drawn once into the picture box's own image, which repaints itself.
    platform::Canvas& canvas = picture_->canvas();
    ui::draw_sunken_border(canvas, 1);
    for (QLabel* label : results_) ui::draw_sunken_frame_around(*label, canvas, 1);
    for (const Heading& h : kHeadings)
        ui::print_embossed_text(canvas, QString::fromLatin1(h.text), h.x, h.y, h.event ? kRed : kBlue);

    for (int y = kFirstYear; y <= kLastYear; ++y) yearbox_->addItem(QString::number(y));
}

void MajorsWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

void MajorsWindow::yearbox_click() {
    const QList<QListWidgetItem*> picked = yearbox_->selectedItems();
    selected_year_text_ = picked.isEmpty() ? QString() : picked.front()->text();
    if (platform::leading_value(selected_year_text_) > kLastYearOfClick) {
        MoreWinners();
        return;
    }
    if (const MajorsRow* row = find_majors_row(selected_year_text_, kFirstYear, kLastYearOfClick)) show_row(*row);
}

void MajorsWindow::MoreWinners() {
    if (const MajorsRow* row = find_majors_row(selected_year_text_, kLastYearOfClick + 1, kLastYear)) show_row(*row);
}

void MajorsWindow::show_row(const MajorsRow& row) {
    const QStringList texts = majors_row_texts(row);
    for (size_t i = 0; i < results_.size(); ++i) {
        const QString& text = texts[static_cast<qsizetype>(i)];
        results_[i]->setText(kResults[i].runner_up ? runner_up_lines(text) : text);
    }
}

}  // namespace reference
