/*
 * Runs the dialog in which a round is typed, checked and saved. The constructor builds and
 * connects the controls once, and each showing starts over through load. Typing flows from the
 * boxes through the scorecard rules into round_, the working copy, and the sums flow back to the
 * labels. Save checks the round, adds it to a copy of the course, writes the file and only then
 * replaces the session's open course. After that Save is off and the follow-up buttons are on,
 * until Next Score clears the card or the window is shown again.
 */
#include "scorecard_window.h"

#include "course/course_file.h"
#include "course/open_course.h"
#include "course/session.h"
#include "platform/text.h"
#include "platform/numbers.h"
#include "platform/twips.h"
#include "ui/controls.h"
#include "ui/date_entry.h"
#include "ui/path_label.h"
#include "ui/text_box.h"
#include "ui/window_services.h"
#include "ui/window_style.h"
#include "ui/drawing3d.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using platform::kCrLf;

namespace scores {

using course::kHoles;
using platform::px_rect;

// A text box of the scorecard: an optional key filter (digits whose
// candidate value stays within 0 and a limit), a check on text that
// arrives without keys (pasting), and a call when the focus leaves it.
namespace {

// A box that filters nothing.
constexpr int kNoFilter = -1;

// A typed figure held in single precision; a value beyond its range is
// held at the range's end, which a save then refuses.
float single_value(const QString& text) { return platform::clamped_single(platform::leading_value(text)); }

const QColor kBackground(0xE0, 0xE0, 0xE0);

void paint(QWidget* w, const QColor& colour) { ui::set_background_colour(w, colour); }

// Measures are given in twips and converted by px_rect, here and in the builders below. The Qt
// parent owns the frame, as it does the other controls, so nothing here deletes them.
QFrame* panel(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::Panel);
    f->setFrameShadow(QFrame::Sunken);
    f->setGeometry(px_rect(left, top, width, height));
    paint(f, ui::kWindowGrey);
    return f;
}

QLabel* caption(QWidget* parent, const QString& text, int left, int top, int width, bool bold = false,
                Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(px_rect(left, top, width, 255));
    l->setAlignment(align);
    if (bold) {
        // A widget's font cannot be changed in place: it is copied, made bold and set again.
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// A label that the window fills: a sum in a sunken white box, or a
// figure of the save beside its caption.
QLabel* result_label(QWidget* parent, int n, int left, int top, int width, bool boxed) {
    // A boxed sum is 300 high like the text boxes beside it, a plain figure 255 like the captions.
    QLabel* l = ui::make_label(parent, QStringLiteral("Label%1").arg(n), QString(),
                               px_rect(left, top, width, boxed ? 300 : 255));
    if (boxed) {
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setAlignment(Qt::AlignCenter);
        paint(l, 0xFFFFFF);
    }
    return l;
}

// Where the holes' columns and the sums stand.
constexpr int kHoleLeft = 960, kHoleStep = 570, kHoleWidth = 510, kSumLeft = 6120, kTotalLeft = 6930;

// A message of the save in its box: a question asks OK or Cancel; what
// asks or stops the save comes with a beep, what only tells does not.
platform::Answer show_save_message(QWidget* parent, const SaveMessage& m) {
    // Information is the starting style, so its case has nothing to set. Only a confirm message
    // offers Cancel, which is why save_click looks at the answer for the putts question and
    // ignores it for the others.
    platform::BoxStyle style = platform::style::information;
    switch (m.severity) {
        case Severity::information: break;
        case Severity::confirm: style = platform::style::question | platform::style::ok_cancel; break;
        case Severity::critical: style = platform::style::critical; break;
    }
    if (m.severity != Severity::information) platform::beep();
    return platform::msg_box(parent, m.text, style, m.title);
}

}  // namespace

ScorecardWindow::ScorecardWindow(const AllStatsSettings& all_stats, QWidget* parent) : QDialog(parent), all_stats_(all_stats) {
    setObjectName(QStringLiteral("Score2"));
    // Customizing the hints and naming only the title leaves the frame without a close button, in
    // step with closeEvent, which ignores attempts to close.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Add a New Score"));
    // Only makes the controls; their contents come from load when the window is shown.
    build();
}

// The boxes outlive this object by a moment: the focus leaving them as they
// go must not call back into it.
ScorecardWindow::~ScorecardWindow() {
    // The base class deletes the child boxes after this class's members are gone. Both ways back
    // must be cut here: the storable check, whose lambda holds `this`, and the signal connections.
    for (ui::TextBox* b : findChildren<ui::TextBox*>()) {
        b->set_storable_check(nullptr);
        b->disconnect(this);
    }
}

// The panels and buttons come first because connect_controls and set_tab_order use the pointers
// that the builders store; called earlier, they would work on controls that do not exist yet.
void ScorecardWindow::build() {
    setFont(ui::window_font(false));
    setFixedSize(platform::px(10560), platform::px(7185));
    paint(this, kBackground);
    build_front_panel();
    build_back_panel();
    build_statistics_panel();
    build_adjusted_scores_panel();
    build_buttons();
    connect_controls();
    set_tab_order();
}

// Labels made here are also listed in filled_labels_, which is how clear_labels finds them. A
// result label made without this method would keep its old figure when the card is cleared.
QLabel* ScorecardWindow::add_label(QWidget* parent, int n, int left, int top, int width, bool boxed) {
    QLabel* l = result_label(parent, n, left, top, width, boxed);
    filled_labels_.push_back(l);
    return l;
}

// With kNoFilter the box takes any key; otherwise it takes digits whose value stays within 0 and
// the limit. The filter covers typing only, so pasted text needs the storable checks set in
// connect_controls.
ui::TextBox* ScorecardWindow::add_box(QWidget* parent, int n, int left, int top, int width, int limit) {
    auto* b = new ui::TextBox(parent);
    if (limit != kNoFilter) b->set_filter(ui::TextBox::Filter::digits_range, 0, limit);
    b->setObjectName(QStringLiteral("Text%1").arg(n));
    b->setGeometry(px_rect(left, top, width, 300));
    return b;
}

// The holes of a nine: captions, then a row of strokes and a row of putts.
void ScorecardWindow::add_hole_rows(QWidget* p, int first_hole, int caption_top, int first_score_box,
                                    int first_putts_box) {
    // One index drives hole number, column and both box numbers. On the back nine i = 3 is hole
    // 13, at 960 + 3 * 570 = 2670, with Text22 for the strokes and Text31 for the putts.
    for (int i = 0; i < 9; ++i) {
        const int left = kHoleLeft + i * kHoleStep;
        caption(p, QString::number(first_hole + i), left, caption_top, kHoleWidth, false, Qt::AlignCenter);
        score_boxes_[first_hole + i] = add_box(p, first_score_box + i, left, caption_top + 255, kHoleWidth, 99);
        putts_boxes_[first_hole + i] = add_box(p, first_putts_box + i, left, caption_top + 615, kHoleWidth, 99);
    }
    // Placed 30 lower than the boxes of their row, so that the lower caption sits near the middle
    // of the taller box.
    caption(p, QStringLiteral("Score:"), 120, caption_top + 285, 800);
    caption(p, QStringLiteral("Putts:"), 120, caption_top + 645, 800);
}

// The date, the course handicap and the front nine.
void ScorecardWindow::build_front_panel() {
    QFrame* p1 = panel(this, "Picture1", 120, 120, 7800, 1875);
    caption(p1, QStringLiteral("Date:"), 120, 150, 600);
    // No key filter is set here; the box is handed to a DateEntry in connect_controls.
    date_box_ = add_box(p1, 39, 720, 105, 1300, kNoFilter);
    plus_button_ = ui::make_button(p1, QStringLiteral("Command4"), QStringLiteral("+"), px_rect(2070, 105, 330, 300));
    minus_button_ = ui::make_button(p1, QStringLiteral("Command6"), QStringLiteral("-"), px_rect(2430, 105, 330, 300));
    caption(p1, QStringLiteral("Your  Course Handicap:"), 3600, 150, 2000, false, Qt::AlignRight | Qt::AlignVCenter);
    course_handicap_box_ = add_box(p1, 43, 5640, 105, 600, kNoFilter);
    caption(p1, QStringLiteral("Front 9"), 120, 600, 800, true);
    // Uses box numbers 1 to 9 for the strokes and 10 to 18 for the putts; the back nine goes on
    // from 19.
    add_hole_rows(p1, 1, 870, 1, 10);
    caption(p1, QStringLiteral("Out"), kSumLeft, 870, 720, false, Qt::AlignCenter);
    // The tops repeat the offsets of add_hole_rows, 870 + 255 and 870 + 615, so the sums line up
    // with their rows. Moving the caption row means moving these too.
    front_score_label_ = add_label(p1, 1, kSumLeft, 1125, 720, true);
    front_putts_label_ = add_label(p1, 2, kSumLeft, 1485, 720, true);
}

// The back nine, the totals and the round's figures.
void ScorecardWindow::build_back_panel() {
    QFrame* p2 = panel(this, "Picture2", 120, 2085, 7800, 2730);
    caption(p2, QStringLiteral("Back 9"), 120, 90, 800, true);
    // Takes box numbers 19 to 27 and 28 to 36, so the single figures start at 37.
    add_hole_rows(p2, 10, 360, 19, 28);
    caption(p2, QStringLiteral("In"), kSumLeft, 360, 720, false, Qt::AlignCenter);
    caption(p2, QStringLiteral("Total"), kTotalLeft, 360, 720, false, Qt::AlignCenter);
    back_score_label_ = add_label(p2, 3, kSumLeft, 615, 720, true);
    total_score_label_ = add_label(p2, 51, kTotalLeft, 615, 720, true);
    back_putts_label_ = add_label(p2, 4, kSumLeft, 975, 720, true);
    total_putts_label_ = add_label(p2, 52, kTotalLeft, 975, 720, true);
    caption(p2, QStringLiteral("FairWays in Regulation:"), 120, 1545, 2000);
    // The filter's 18 is only the outer limit, one for each hole; the course's own number of
    // fairways is checked in fairways_changed.
    fairways_box_ = add_box(p2, 37, 2160, 1515, 600, 18);
    caption(p2, QStringLiteral("Penalty Strokes:"), 120, 1965, 2000);
    penalty_strokes_box_ = add_box(p2, 40, 2160, 1935, 600, kNoFilter);
    // The sand controls are children of this inner frame, so their positions count from its corner
    // and not from the panel's.
    auto* sand = new QFrame(p2);
    sand->setFrameShape(QFrame::Box);
    sand->setFrameShadow(QFrame::Sunken);
    sand->setGeometry(px_rect(3000, 1425, 4680, 1200));
    caption(sand, QStringLiteral("Total # of Sand Shots:"), 120, 180, 2000);
    bunker_shots_box_ = add_box(sand, 42, 2160, 150, 600, kNoFilter);
    sand_help_button_ =
        ui::make_button(sand, QString::fromLatin1("SSCommand1"), QStringLiteral("?"), px_rect(2880, 150, 360, 300));
    caption(sand, QStringLiteral("Sand Saves:"), 120, 660, 1000);
    sand_saves_box_ = add_box(sand, 38, 1140, 630, 600, 18);
    caption(sand, QStringLiteral("Attempts:"), 2000, 660, 900);
    sand_save_attempts_box_ = add_box(sand, 41, 2940, 630, 600, kNoFilter);
}

// "Statistics This Game" and the Stableford points, which Save fills.
void ScorecardWindow::build_statistics_panel() {
    QFrame* p3 = panel(this, "Picture3", 120, 4935, 7800, 2130);
    caption(p3, QStringLiteral("Statistics This Game"), 120, 60, 3000, true);
    using W = ScorecardWindow;
    // Ties a caption to its label number and to the member that will point at the label, so one
    // loop can both place the label and store it for show_round_figures.
    struct Stat {
        const char* text;
        int label;
        QLabel* W::*shown;
    };
    const Stat columns[3][6] = {
        {{"1 Putt Greens", 5, &W::one_putt_greens_label_},
         {"2 Putt Greens", 6, &W::two_putt_greens_label_},
         {"3/3+ Putt Greens", 7, &W::three_putt_greens_label_},
         {"Avg. Par 3's", 8, &W::average_par3_label_},
         {"Avg. Par 4's", 9, &W::average_par4_label_},
         {"Avg. Par 5's", 10, &W::average_par5_label_}},
        {{"Dbl Eagles", 11, &W::double_eagles_label_},
         {"Eagles", 12, &W::eagles_label_},
         {"Birdies", 13, &W::birdies_label_},
         {"Pars", 14, &W::pars_label_},
         {"Bogeys", 15, &W::bogeys_label_},
         {"Others", 16, &W::others_label_}},
        {{"Greens in Reg", 17, &W::greens_in_regulation_label_},
         {"Chip In's", 18, &W::chip_ins_label_},
         {"Avg.Putts (Greens/Reg)", 19, &W::putts_per_green_in_regulation_label_},
         {nullptr, 0, nullptr},
         {"Based on Par", 91, &W::stableford_by_par_label_},
         {"Based on Hdcp", 94, &W::stableford_points_label_}},
    };
    const int caption_left[3] = {120, 2460, 4500};
    const int caption_width[3] = {1560, 1200, 2040};
    for (int col = 0; col < 3; ++col) {
        for (int row = 0; row < 6; ++row) {
            // Rows stand 270 apart from 390, so the fourth is at 1200.
            const int top = 390 + row * 270;
            const Stat& s = columns[col][row];
            // The entry without a text is the heading above the two Stableford rows. It has no
            // label and no member, so it must be left before the member pointer is used.
            if (!s.text) {
                caption(p3, QStringLiteral("Stableford Points"), caption_left[col], top, caption_width[col], true);
                continue;
            }
            caption(p3, QString::fromLatin1(s.text), caption_left[col], top, caption_width[col]);
            this->*s.shown = add_label(p3, s.label, caption_left[col] + caption_width[col] + 20, top, 600, false);
        }
    }
}

// The adjusted gross scores by band, which Save fills.
void ScorecardWindow::build_adjusted_scores_panel() {
    QFrame* p5 = panel(this, "Picture5", 8040, 120, 2400, 3420);
    caption(p5, QStringLiteral("Adjusted Gross Scores"), 60, 60, 2280, true, Qt::AlignCenter);
    caption(p5, QStringLiteral("Standard ESC."), 60, 390, 2280, true);
    caption(p5, QStringLiteral("USGA ESC."), 60, 1800, 2280, true);
    const char* bands[8] = {"Hdcp 0 or Plus", "Hdcp 1 to 18", "Hdcp 19 to 32", "Hdcp 33 +",
                            "Hdcp 0-9",       "Hdcp 10-19",   "Hdcp 20-29",    "Hdcp 30-39"};
    // Indexes 0 to 3 fill the upper group and 4 to 7 the lower. The bands count from 1, as
    // show_round_figures reads them: i = 5 gives Label40 at 2070 + 270 = 2340, band 2 of the
    // second group.
    for (int i = 0; i < 8; ++i) {
        const int top = (i < 4 ? 660 : 2070) + (i % 4) * 270;
        caption(p5, QString::fromLatin1(bands[i]), 120, top, 1440);
        auto& band_labels = i < 4 ? standard_adjusted_score_labels_ : usga_adjusted_score_labels_;
        band_labels[i % 4 + 1] = add_label(p5, 35 + i, 1620, top, 660, false);
    }
}

void ScorecardWindow::build_buttons() {
    const struct {
        QPushButton* ScorecardWindow::*button;
        const char* name;
        const char* text;
    } buttons[] = {{&ScorecardWindow::done_button_, "Command2", "Done"},
                   {&ScorecardWindow::save_button_, "Command1", "Save"},
                   {&ScorecardWindow::next_score_button_, "Command3", "Next Score"},
                   {&ScorecardWindow::update_handicap_button_, "Command7", "Update Handicap"},
                   {&ScorecardWindow::print_button_, "Command5", "Print"},
                   {&ScorecardWindow::cancel_button_, "Command8", "Cancel"}};
    int top = 3720;
    // The array's order is the order on screen: the tops run from 3720 to 6120 in steps of 480,
    // which leaves 60 between buttons 420 high.
    for (const auto& b : buttons) {
        this->*b.button = ui::make_button(this, QString::fromLatin1(b.name), QString::fromLatin1(b.text),
                                          px_rect(8280, top, 1920, 420));
        top += 480;
    }
}

void ScorecardWindow::connect_controls() {
    for (CardRow row : {CardRow::score, CardRow::putts}) {
        // Row and hole are captured by value, since the loop variables are gone when the lambdas
        // run. textChanged also comes when the program sets or clears a box, which clear_scorecard
        // relies on to bring the values back to 0.
        for (int h = 1; h <= kHoles; ++h) {
            ui::TextBox* b = hole_boxes(row)[h];
            b->set_storable_check([this, row, h](const QString& text) { return hole_text_storable(row, h, text); });
            connect(b, &QLineEdit::textChanged, this, [this, row, h] { hole_changed(row, h); });
        }
    }
    for (ui::TextBox* b : {fairways_box_, sand_saves_box_}) {
        b->set_storable_check([](const QString& text) { return round_count_storable(platform::leading_value(text)); });
    }
    connect(fairways_box_, &QLineEdit::textChanged, this, &ScorecardWindow::fairways_changed);
    // The member pointer picks the field of round_ that follows the box, so the figure is current
    // after each change and Save need not read these boxes for their values, only for whether they
    // are empty.
    const auto keep_figure = [this](ui::TextBox* box, float RoundEntry::*figure) {
        connect(box, &QLineEdit::textChanged, this,
                [this, figure](const QString& text) { round_.*figure = single_value(text); });
    };
    keep_figure(sand_saves_box_, &RoundEntry::round_sand_saves);
    keep_figure(penalty_strokes_box_, &RoundEntry::round_penalty_strokes);
    keep_figure(sand_save_attempts_box_, &RoundEntry::round_sand_save_attempts);
    keep_figure(bunker_shots_box_, &RoundEntry::round_bunker_shots);
    // Needs the date box built. It is given the session's round_date, the field that save_click
    // later passes to add_round.
    date_ = std::make_unique<ui::DateEntry>(date_box_, course::session().round_date);
    connect(save_button_, &QPushButton::clicked, this, &ScorecardWindow::save_click);
    connect(done_button_, &QPushButton::clicked, this, &ScorecardWindow::done_click);
    connect(next_score_button_, &QPushButton::clicked, this, &ScorecardWindow::next_score_click);
    connect(plus_button_, &QPushButton::clicked, this, &ScorecardWindow::plus_click);
    connect(print_button_, &QPushButton::clicked, this, [this] {
        // Inside the class this name means the member, a callable that takes the window, and not
        // the free function of the same name. While it is unset the button does nothing.
        if (print_scorecard) print_scorecard(*this);
    });
    connect(minus_button_, &QPushButton::clicked, this, &ScorecardWindow::minus_click);
    connect(update_handicap_button_, &QPushButton::clicked, this, [this] {
        if (update_handicap_command) update_handicap_command(*this);
    });
    connect(cancel_button_, &QPushButton::clicked, this, &ScorecardWindow::cancel_click);
    connect(sand_help_button_, &QPushButton::clicked, this, &ScorecardWindow::sand_help_click);
}

// The order of entry.
void ScorecardWindow::set_tab_order() {
    // All 18 strokes come before the first putts, so a golfer can type one row straight through.
    // The date buttons and the sand help stand at the end, although they sit beside boxes, to keep
    // Tab within the entry.
    std::vector<QWidget*> order = {date_box_, course_handicap_box_};
    for (int h = 1; h <= 18; ++h) order.push_back(score_boxes_[h]);
    for (int h = 1; h <= 18; ++h) order.push_back(putts_boxes_[h]);
    for (QWidget* b :
         {fairways_box_, penalty_strokes_box_, bunker_shots_box_, sand_saves_box_, sand_save_attempts_box_})
        order.push_back(b);
    for (QWidget* b : {save_button_, done_button_, next_score_button_, update_handicap_button_, print_button_,
                       cancel_button_, plus_button_, minus_button_, sand_help_button_})
        order.push_back(b);
    // Qt links two widgets at a time, so the chain is made of neighbouring pairs, starting with
    // the second widget.
    for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

QLineEdit* ScorecardWindow::date_box() const { return date_box_; }
QLineEdit* ScorecardWindow::score_box(int hole) const { return score_boxes_[hole]; }
QLineEdit* ScorecardWindow::putts_box(int hole) const { return putts_boxes_[hole]; }

void ScorecardWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimized window is restored.
    // Loading then would wipe a half-typed card.
    if (!event->spontaneous()) load();
}

// Left only through "Done" and "Cancel": no title-bar close, no Escape.
void ScorecardWindow::closeEvent(QCloseEvent* event) { event->ignore(); }
// QDialog turns Escape into this call, so the empty body keeps the window open; close_window
// leaves through accept instead.
void ScorecardWindow::reject() {}

void ScorecardWindow::load() {
    ui::center_form(this);
    const course::CourseRecord& course = course::current_course();
    const course::SessionState& session = course::session();
    ui::set_path_caption(this, QStringLiteral("Add a New Score -  "), session.course_file_path);
    // Done, Next Score, Update Handicap and Print wait for a successful save. Until then Cancel is
    // the way out.
    for (QPushButton* b : {done_button_, next_score_button_, update_handicap_button_, print_button_})
        b->setEnabled(false);
    save_button_->setEnabled(true);
    cancel_button_->setEnabled(true);

    // Every box and label starts empty and the round at 0.
    for (ui::TextBox* b : findChildren<ui::TextBox*>()) {
        // With the signals blocked hole_changed does not run for each box, so the values are not
        // reset by the clearing; round_ is replaced as a whole below.
        const QSignalBlocker quiet(b);
        b->clear();
    }
    clear_labels();
    round_ = RoundEntry();

    // Has to follow the clearing, which empties this box and the date box as well. No change
    // handler listens to the handicap: save_click reads its text directly.
    course_handicap_box_->setText(platform::blank_led(int{course.course_handicap}));
    date_->show_round_date();
    date_box_->setFocus(Qt::OtherFocusReason);
}

const ByHole<ui::TextBox*>& ScorecardWindow::hole_boxes(CardRow row) const {
    return row == CardRow::score ? score_boxes_ : putts_boxes_;
}

// Puts together the row as it would be if the text were accepted: the new text for this hole, the
// present texts for the others. The box itself cannot be asked, because it still holds its old
// text while the check runs.
bool ScorecardWindow::hole_text_storable(CardRow row, int hole, const QString& text) const {
    ByHole<QString> texts;
    for (int h = 1; h <= kHoles; ++h) texts[h] = h == hole ? text : hole_boxes(row)[h]->text();
    return hole_texts_storable(texts, hole);
}

// Stores the hole, then sums its nine, then shows the sums. The steps build on each other:
// nine_sum reads the value just stored, and the total reads the nine just stored, so another order
// would show figures one keystroke old.
void ScorecardWindow::hole_changed(CardRow row, int hole) {
    const bool score = row == CardRow::score;
    auto& values = score ? round_.round_score_by_hole : round_.round_putts_by_hole;
    values[hole] = hole_entry(hole_boxes(row)[hole]->text());

    // A warning only: the value stays and the sums below still follow it. As each change is
    // checked, typing 15 strokes passes at the 1 and raises the query at the 5.
    if (const auto query = hole_query(row, values[hole])) {
        platform::beep();
        platform::msg_box(this, query->text, platform::style::information, query->title);
    }

    const bool front = on_front_nine(hole);
    const int16 half = nine_sum(values, hole);
    if (score) {
        (front ? round_.round_front_nine_score : round_.round_back_nine_score) = half;
        (front ? front_score_label_ : back_score_label_)->setText(platform::blank_led(int{half}));
        total_score_label_->setText(platform::blank_led(round_.total_score()));
    } else {
        (front ? round_.round_front_nine_putts : round_.round_back_nine_putts) = half;
        (front ? front_putts_label_ : back_putts_label_)->setText(platform::blank_led(int{half}));
        total_putts_label_->setText(platform::blank_led(round_.total_putts()));
    }
}

void ScorecardWindow::fairways_changed(const QString& text) {
    const float value = single_value(text);
    // Stored before the check. On a refusal, clearing the box brings control back here with an
    // empty text, which sets the figure to 0. With 14 fairways on the course, 15 passes the key
    // filter, is refused here and ends as 0.
    round_.round_fairways_hit = value;
    if (const auto refusal = fairways_refusal(value, course::current_course().fairway_holes)) {
        platform::beep();
        platform::msg_box(this, refusal->text, platform::style::exclamation, refusal->title);
        fairways_box_->clear();
    }
}

void ScorecardWindow::plus_click() { date_->step(1); }
void ScorecardWindow::minus_click() { date_->step(-1); }

void ScorecardWindow::sand_help_click() {
    const QStringList lines = {
        QStringLiteral("Total # of Sand Shots refers to the number"),
        QStringLiteral("of Sand Shots made from bunkers this round."),
        QString(),
        QStringLiteral("A Sand Save is a Par made after taking a shot"),
        QStringLiteral("from a greenside bunker."),
        QString(),
        QStringLiteral("Attempts refers to the number of attempts to score a Sand"),
        QStringLiteral("Save. This can not be less than the number of Sand Saves."),
    };
    platform::msg_box(this, lines.join(kCrLf), platform::style::information,
                      QStringLiteral("How to enter Sand Shot totals"));
}

void ScorecardWindow::save_click() {
    // Nothing has been changed yet at this point, so stopping leaves the card as typed.
    if (!date_->ready()) return;

    // Holes count from 1, so 0 can stand for a card with no score missing.
    if (first_hole_without_score(round_) != 0) {
        show_save_message(this, missing_score_message());
        return;
    }
    // Asks once for each hole without putts. OK goes on to the next such hole, Cancel ends the
    // save with the card untouched.
    for (int hole : holes_without_putts(round_)) {
        if (show_save_message(this, missing_putts_message(hole)) == platform::Answer::cancel) return;
    }
    // The flags go by position: penalty strokes, fairways, bunker shots, sand saves, attempts. All
    // are plain booleans, so a swapped pair would compile and zero the wrong figure.
    zero_empty_figures(round_,
                       {penalty_strokes_box_->text().isEmpty(), fairways_box_->text().isEmpty(),
                        bunker_shots_box_->text().isEmpty(), sand_saves_box_->text().isEmpty(),
                        sand_save_attempts_box_->text().isEmpty()});

    // The new course and round wait in the result. The open course and round_ take them over only
    // after the write, so each return before that leaves the save undone.
    RoundSaveResult result = add_round(course::current_course(), round_, course::session().round_date,
                                       course_handicap_box_->text());
    if (refused(result)) return;

    // Another copy of the program may have saved to the course file since
    // it was read: the round then goes into what the file holds now, or,
    // if the golfer so chooses, nowhere yet, the card keeping it.
    const QString path = course::session().course_file_path;
    course::CourseRecord now;
    QByteArray now_bytes;
    switch (course::check_course_file_before_save(this, path, course::session().course_file_bytes,
                                                  QStringLiteral("this round"),
                                                  QStringLiteral("Your round is still on the scorecard."), now,
                                                  now_bytes)) {
        case course::SaveOverCourseFile::leave: return;
        // The first result was built on the older course, and writing it would drop what the other
        // copy saved. The newly read course is therefore opened first and the round added to that.
        // It can be refused this time even if it was accepted before, for instance when the file
        // has since become full.
        case course::SaveOverCourseFile::read_again:
            course::take_open_course(std::move(now), std::move(now_bytes));
            result = add_round(course::current_course(), round_, course::session().round_date,
                               course_handicap_box_->text());
            if (refused(result)) return;
            break;
        case course::SaveOverCourseFile::as_known: break;
    }

    // One message for each hole in one, so two in a round are told twice. The sound starts before
    // the box opens.
    for (size_t i = 0; i < result.holes_in_one.size(); ++i) {
        if (ui::sound_device_present()) ui::play_wave_file(QStringLiteral("crowd.wav"));
        show_save_message(this, hole_in_one_message());
    }

    // The course takes the round only once its file holds it, so that the
    // two agree whatever the write does.
    platform::FileProblem problem = platform::FileProblem::none;
    QByteArray written;
    // On failure the open course and round_ are as they were and Save is still enabled, so the
    // golfer can try again.
    if (!course::write_course_file(path, result.course, course::CourseWriterKind::round_save, &problem, &written)) {
        show_save_message(this, write_failed_message(platform::echo(path), problem));
        return;
    }
    // The bytes just written go along with the course. The check before a save is given the
    // session's bytes to compare with the file, so they have to match what this save left there.
    course::take_open_course(result.course, std::move(written));
    round_ = result.round;

    // Works on the round taken from the result, so the labels show the figures that were saved.
    show_round_figures(round_figures(round_));

    // Turning Save off keeps the same round from being added twice; Next Score or a new showing
    // turns it on again.
    for (QPushButton* b : {done_button_, next_score_button_, print_button_, update_handicap_button_})
        b->setEnabled(true);
    save_button_->setEnabled(false);

    if (result.new_best) {
        if (ui::sound_device_present()) ui::play_wave_file(QStringLiteral("crowd.wav"));
        show_save_message(this, best_score_message());
    }

    // Comes last, when the course file already holds the round. It needs both the setting and the
    // callable; without either the step is skipped.
    if (all_stats_.all_course_stats_enabled != 0 && add_round_to_all_course_file) add_round_to_all_course_file(*this);
}

// Shows the reason itself, so the caller only has to return. Apart from the course handicap, a
// refusal is told as a full course file, so a new SaveRefusal value would need its own branch
// here.
bool ScorecardWindow::refused(const RoundSaveResult& result) {
    if (result.refusal == SaveRefusal::none) return false;
    show_save_message(this, result.refusal == SaveRefusal::course_handicap
                                ? course_handicap_message(platform::echo(course_handicap_box_->text()))
                                : course_file_full_message());
    return true;
}

// Unlike load, this leaves the signals on and lets the change handlers do the resetting.
void ScorecardWindow::clear_scorecard() {
    date_->show_cleared();
    // Their change handling sets the values to 0.
    for (int h = 1; h <= kHoles; ++h) {
        score_boxes_[h]->clear();
        putts_boxes_[h]->clear();
    }
    for (ui::TextBox* b :
         {fairways_box_, sand_saves_box_, penalty_strokes_box_, sand_save_attempts_box_, bunker_shots_box_})
        b->clear();
    // Must follow the boxes: each cleared hole makes hole_changed write its sums again, and
    // clearing the labels first would leave zeros in them.
    clear_labels();
    round_.clear_counters();
}

void ScorecardWindow::clear_labels() {
    for (QLabel* l : filled_labels_) l->clear();
}

// The texts arrive finished from round_figures, so nothing is computed or rounded here. Both
// groups of adjusted scores are indexed by band from 1 to 4.
void ScorecardWindow::show_round_figures(const RoundFigures& f) {
    one_putt_greens_label_->setText(f.one_putt_greens);
    two_putt_greens_label_->setText(f.two_putt_greens);
    three_putt_greens_label_->setText(f.three_putt_greens);
    average_par3_label_->setText(f.average_par3);
    average_par4_label_->setText(f.average_par4);
    average_par5_label_->setText(f.average_par5);
    double_eagles_label_->setText(f.double_eagles);
    eagles_label_->setText(f.eagles);
    birdies_label_->setText(f.birdies);
    pars_label_->setText(f.pars);
    bogeys_label_->setText(f.bogeys);
    others_label_->setText(f.others);
    greens_in_regulation_label_->setText(f.greens_in_regulation);
    chip_ins_label_->setText(f.chip_ins);
    putts_per_green_in_regulation_label_->setText(f.putts_per_green_in_regulation);
    stableford_by_par_label_->setText(f.stableford_by_par);
    stableford_points_label_->setText(f.stableford_points);
    for (int b = 1; b <= 4; ++b) {
        standard_adjusted_score_labels_[b]->setText(f.standard_adjusted_score[b]);
        usga_adjusted_score_labels_[b]->setText(f.usga_adjusted_score[b]);
    }
}

// Returns to the state before a save without closing the window. Done and Update Handicap are left
// as they are, so after a saved round the golfer can still finish without entering another.
void ScorecardWindow::next_score_click() {
    clear_scorecard();
    save_button_->setEnabled(true);
    next_score_button_->setEnabled(false);
    print_button_->setEnabled(false);
    score_boxes_[1]->setFocus(Qt::OtherFocusReason);
    // A box that is already empty sends no change signal when cleared, so the rows are filled with
    // 0 here whatever the boxes did.
    round_.round_score_by_hole.fill(0);
    round_.round_putts_by_hole.fill(0);
}

// Done and Cancel share this path and both end in accept, so the dialog's result does not tell
// them apart. Only the card is cleared: a round already saved stays in the course file.
void ScorecardWindow::close_window() {
    clear_scorecard();
    round_.handicap_file_loaded = false;
    accept();
}

void ScorecardWindow::done_click() { close_window(); }
void ScorecardWindow::cancel_click() { close_window(); }

// Lasts until the next successful save, which enables the button again.
void ScorecardWindow::disable_update_handicap() { update_handicap_button_->setEnabled(false); }

}  // namespace scores
