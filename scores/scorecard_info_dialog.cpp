/*
 * Asks for the optional texts of a scorecard and then prints it. The dialog keeps a reference to
 * the caller's ScorecardInfo, clears it on opening and lets every text box write into it as the
 * text changes. OK only sets the flags that tell which blocks were filled in.
 * print_scorecard_command shows the dialog first and passes the same record on to the printing.
 */
#include "scorecard_info_dialog.h"

#include "platform/canvas.h"
#include "platform/twips.h"
#include "ui/drawing3d.h"
#include "ui/text_box.h"
#include "ui/window_services.h"
#include "ui/window_style.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace scores {

// The record is held by reference and not copied, so it must outlive the dialog.
ScorecardInfoDialog::ScorecardInfoDialog(ScorecardInfo& info, QWidget* parent) : QDialog(parent), info_(info) {
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("Optional Scorecard Information"));
    // With CustomizeWindowHint the title bar gets only what is listed here, so the window has a
    // title but no close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    ui::set_background_colour(this, QColor(0xE0, 0xE0, 0xE0));
    setFont(ui::window_font());
    // Sizes and positions are given in twips and converted by px and px_rect; a control added here
    // needs the same conversion to line up.
    setFixedSize(platform::px(6900), platform::px(4200));

    // Load: every print starts with empty boxes and no blocks.
    info_ = ScorecardInfo{};

    // The panel belongs to the dialog and the heading to the panel, so Qt deletes them with their
    // parents. Positions inside a panel count from its own corner.
    auto panel = [this](const char* name, const QString& heading, const QRect& geometry) {
        auto* p = new platform::PictureBox(this);
        p->setObjectName(QString::fromLatin1(name));
        p->set_background(ui::kWindowGrey);
        p->setGeometry(geometry);
        auto* l = new QLabel(heading, p);
        l->setGeometry(platform::px_rect(120, 60, 4800, 255));
        return p;
    };
    // The pointer to member chooses which text of the record a box fills. It is captured by value,
    // because the signal fires long after this helper has returned.
    auto box = [this](QWidget* parent, const char* name, const QRect& geometry, QString ScorecardInfo::*field) {
        auto* b = new ui::TextBox(parent);  // left, it shows the start of a long name
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(geometry);
        connect(b, &QLineEdit::textChanged, this, [this, field](const QString& t) { info_.*field = t; });
        return b;
    };
    QWidget* partners = panel("Picture1", QStringLiteral("Playing Partners:"), platform::px_rect(120, 120, 4980, 1380));
    box(partners, "Text1", platform::px_rect(120, 360, 4680, 300), &ScorecardInfo::playing_partner_1);
    box(partners, "Text2", platform::px_rect(120, 690, 4680, 300), &ScorecardInfo::playing_partner_2);
    box(partners, "Text3", platform::px_rect(120, 1020, 4680, 300), &ScorecardInfo::playing_partner_3);
    QWidget* weather = panel("Picture2", QStringLiteral("Weather Conditions:"), platform::px_rect(120, 1620, 6660, 750));
    box(weather, "Text4", platform::px_rect(120, 360, 6360, 300), &ScorecardInfo::weather);
    QWidget* tournament = panel("Picture3", QStringLiteral("If a Tournament add the following Information:"),
                                platform::px_rect(120, 2490, 6660, 1110));
    auto* name_caption = new QLabel(QStringLiteral("Tournament Name:"), tournament);
    name_caption->setGeometry(platform::px_rect(120, 390, 1620, 300));
    box(tournament, "Text5", platform::px_rect(1800, 390, 4680, 300), &ScorecardInfo::tournament_name);
    auto* result_caption = new QLabel(QStringLiteral("Your Result:"), tournament);
    result_caption->setGeometry(platform::px_rect(120, 720, 1620, 300));
    box(tournament, "Text6", platform::px_rect(1800, 720, 2400, 300), &ScorecardInfo::tournament_result);

    auto* ok_button = new QPushButton(QStringLiteral("OK"), this);
    ok_button->setObjectName(QStringLiteral("SSCommand1"));
    ok_button->setGeometry(platform::px_rect(5280, 180, 1500, 450));
    connect(ok_button, &QPushButton::clicked, this, &ScorecardInfoDialog::ok);
    ui::center_form(this);
}

// The texts are already in the record, so only the flags remain to be set. One filled box is
// enough for its group: a result without a tournament name still marks the tournament as entered.
// A text of blanks counts as filled.
void ScorecardInfoDialog::ok() {
    if (!info_.playing_partner_1.isEmpty() || !info_.playing_partner_2.isEmpty() || !info_.playing_partner_3.isEmpty())
        info_.partners_entered = true;
    if (!info_.weather.isEmpty()) info_.weather_entered = true;
    if (!info_.tournament_name.isEmpty() || !info_.tournament_result.isEmpty()) info_.tournament_entered = true;
    accept();
}

void print_scorecard_command(QWidget* parent, const course::CourseRecord& course, const RoundEntry& round,
                             double round_date, ScorecardInfo& info) {
    ScorecardInfoDialog window(info, parent);
    // Waits until the window closes, so the record is filled in before it is printed. The value
    // returned is not consulted.
    window.exec();
    print_scorecard(course, round, round_date, info);
}

}  // namespace scores
