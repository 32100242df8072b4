#include "scorecard_print.h"

#include "round_save.h"

#include "platform/dates.h"
#include "platform/numbers.h"
#include "platform/twips.h"
#include "platform/page_printer.h"
#include "ui/text_box.h"
#include "ui/window_services.h"
#include "ui/window_style.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/canvas.h"

namespace scores {

namespace {

using platform::tab;
using platform::typed;

QString cell(double value, const char* number_pattern, const char* width) {
    return platform::format_text(platform::format_number(value, QString::fromLatin1(number_pattern)),
                                 QString::fromLatin1(width));
}
QString hole_cell(double v) { return cell(v, "#0", "@@"); }
QString total_cell(double v) { return cell(v, "##0", "@@@"); }
QString count_cell(double v) { return cell(v, "#0", "@@"); }
QString percent_cell(double v) { return cell(v, "#00.0\\%", "@@@@@@@@"); }
QString average_cell(double v) { return cell(v, "0.00", "@@@@"); }

const int kHoleColumns[9] = {17, 21, 25, 29, 33, 37, 41, 45, 49};

}  // namespace

ScorecardInfoDialog::ScorecardInfoDialog(ScorecardInfo& info, QWidget* parent) : QDialog(parent), info_(info) {
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("Optional Scorecard Information"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    ui::set_background_colour(this, QColor(0xE0, 0xE0, 0xE0));
    setFont(ui::window_font());
    setFixedSize(platform::px(6900), platform::px(4200));

    // Load: every print starts with empty boxes and no blocks.
    info_ = ScorecardInfo{};

    auto panel = [this](const char* name, const QString& heading, const QRect& geometry) {
        auto* p = new platform::PictureBox(this);
        p->setObjectName(QString::fromLatin1(name));
        p->set_background(QColor(0xC0, 0xC0, 0xC0));
        p->setGeometry(geometry);
        auto* l = new QLabel(heading, p);
        l->setGeometry(platform::px_rect(120, 60, 4800, 255));
        return p;
    };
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

void ScorecardInfoDialog::ok() {
    if (!info_.playing_partner_1.isEmpty() || !info_.playing_partner_2.isEmpty() || !info_.playing_partner_3.isEmpty())
        info_.partners_entered = 1;
    if (!info_.weather.isEmpty()) info_.weather_entered = 1;
    if (!info_.tournament_name.isEmpty() || !info_.tournament_result.isEmpty()) info_.tournament_entered = 1;
    accept();
}

namespace {

// Lines 1 to 9: the player, course, tee and date, in bold from line 4.
void print_card_header(platform::PagePrinter& p, const course::CourseRecord& course, double round_date) {
    p.blank();
    p.blank();
    p.blank();
    p.font_size(12);
    p.bold(true);
    p.line({tab(10), "Scorecard for ", typed(course.player_name)});
    p.line({tab(10), "Course: ", typed(course.course_name)});
    p.line({tab(10), "Tee: ", typed(course.tee_name)});
    p.blank();
    p.line({tab(10), platform::short_date(round_date == 0 ? platform::today_day_number() : round_date)});
    p.bold(false);
    p.blank();
}

// One nine hole by hole (half 0 the front, 1 the back), then a blank line.
void print_nine(platform::PagePrinter& p, const course::CourseRecord& course, const RoundEntry& round, int half) {
    const int first = half * 9 + 1;
    p.line({tab(10), half == 0 ? "FRONT 9" : "BACK 9"});
    platform::PrintLine holes{tab(10), "Hole:"};
    for (int i = 0; i < 9; ++i) holes.insert(holes.end(), {tab(kHoleColumns[i]), hole_cell(first + i)});
    holes.insert(holes.end(), {tab(53), half == 0 ? "Out" : " In"});
    if (half == 1) holes.insert(holes.end(), {tab(58), "Total"});
    p.line(holes);
    auto row = [&](const char* caption, const course::ByHole<int16>& values) {
        platform::PrintLine line{tab(10), caption};
        for (int i = 0; i < 9; ++i) line.insert(line.end(), {tab(kHoleColumns[i]), hole_cell(values[first + i])});
        return line;
    };
    p.line(row("Par:", course.par_by_hole));
    platform::PrintLine score = row("Score:", round.round_score_by_hole);
    platform::PrintLine putts = row("Putts:", round.round_putts_by_hole);
    if (half == 0) {
        score.insert(score.end(), {tab(53), total_cell(round.round_front_nine_score)});
        putts.insert(putts.end(), {tab(53), total_cell(round.round_front_nine_putts)});
    } else {
        score.insert(score.end(), {tab(53), total_cell(round.round_back_nine_score), tab(58),
                                   total_cell(round.round_front_nine_score + round.round_back_nine_score)});
        putts.insert(putts.end(), {tab(53), total_cell(round.round_back_nine_putts), tab(58),
                                   total_cell(round.round_front_nine_putts + round.round_back_nine_putts)});
    }
    p.line(score);
    p.line(putts);
    p.blank();
}

// Lines 23 to 46: the round's statistics.
void print_round_figures(platform::PagePrinter& p, const course::CourseRecord& course, const RoundEntry& round,
                         const ParSums& sums) {
    auto count_line = [&](const char* label, double value) { p.line({tab(10), label, tab(45), count_cell(value)}); };
    auto share_line = [&](const char* label, double value, double of) {
        p.line({tab(10), label, tab(45), count_cell(value), tab(50), percent_cell(value / of * 100)});
    };
    auto average_line = [&](const char* label, double sum, double count) {
        p.line({tab(10), label, tab(45), sum > 0 ? average_cell(sum / count) : QStringLiteral("0.00")});
    };
    count_line("One Putt Greens:               ", round.round_one_putt_greens);
    count_line("Two Putt Greens:               ", round.round_two_putt_greens);
    count_line("Three or more Putt Greens:     ", round.round_three_putt_greens);
    share_line("Greens in Regulation:          ", round.round_greens_in_regulation, 18);
    p.line({tab(10), "Avg. Putts (Greens in Reg.): ", tab(45),
            round.round_greens_in_regulation > 0
                ? average_cell(static_cast<double>(round.round_putts_on_greens_in_regulation) /
                               round.round_greens_in_regulation)
                : QStringLiteral("0.00")});
    p.blank();
    average_line("Average on Par 3's:          ", sums.par3_strokes, sums.par3_holes);
    average_line("Average on Par 4's:          ", sums.par4_strokes, sums.par4_holes);
    average_line("Average on Par 5's:          ", sums.par5_strokes, sums.par5_holes);
    count_line("Chip In's:                     ", round.round_chip_ins);
    count_line("Sand Saves:                    ", round.round_sand_saves);
    p.blank();
    share_line("Total Double Eagles:           ", round.round_double_eagles, 18);
    share_line("Total Eagles:                  ", round.round_eagles, 18);
    share_line("Total Birdies:                 ", round.round_birdies, 18);
    share_line("Total Pars:                    ", round.round_pars, 18);
    share_line("Total Bogeys:                  ", round.round_bogeys, 18);
    share_line("Total Others:                  ", round.round_others, 18);
    p.blank();
    if (course.fairway_holes > 0) share_line("Fairways in Regulation:        ", round.round_fairways_hit, course.fairway_holes);
    else p.line({tab(10), "Fairways in Regulation:        ", tab(45), "0"});
    count_line("Penalty Strokes:               ", round.round_penalty_strokes);
    p.blank();
    count_line("Stableford Pts based on Par:   ", round.round_stableford_by_par);
    count_line("Stableford Pts based on Hdcp:  ", round.round_stableford_points);
}

// The partners, weather and tournament blocks that were asked for.
void print_optional_blocks(platform::PagePrinter& p, const ScorecardInfo& info) {
    if (info.partners_entered > 0) {
        p.blank();
        p.line({tab(10), "Playing Partners:"});
        p.line({tab(10), typed(info.playing_partner_1), "  ", typed(info.playing_partner_2), "  ",
                typed(info.playing_partner_3)});
    }
    if (info.weather_entered > 0) {
        p.blank();
        p.line({tab(10), "Weather:  ", typed(info.weather)});
    }
    if (info.tournament_entered > 0) {
        p.blank();
        p.line({tab(10), "Tournament Name:  ", typed(info.tournament_name)});
        p.line({tab(10), "Result:           ", typed(info.tournament_result)});
    }
}

}  // namespace

void print_scorecard(const course::CourseRecord& course, const RoundEntry& round, double round_date,
                     ScorecardInfo& info) {
    // From the stroke boxes as they stand, not the sums the save kept: a
    // stroke changed after the save changes the printed strokes and par
    // averages, while the save's counts print as saved.
    const ParSums sums = par_sums(course, round.round_score_by_hole);

    platform::PagePrinter p(QStringLiteral("scorecard"));
    print_card_header(p, course, round_date);
    print_nine(p, course, round, 0);
    print_nine(p, course, round, 1);
    p.blank();
    print_round_figures(p, course, round, sums);
    print_optional_blocks(p, info);
    info.partners_entered = info.weather_entered = info.tournament_entered = 0;
    p.end_document();
}

void print_scorecard_command(QWidget* parent, const course::CourseRecord& course, const RoundEntry& round,
                             double round_date, ScorecardInfo& info) {
    ScorecardInfoDialog window(info, parent);
    window.exec();
    print_scorecard(course, round, round_date, info);
}

}  // namespace scores
