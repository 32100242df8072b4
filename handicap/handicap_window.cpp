#include "handicap_window.h"

#include "score_graph_window.h"
#include "slope_converter_window.h"
#include "handicap_figures.h"
#include "handicap_report.h"
#include "open_handicap_file.h"
#include "row_edits.h"

#include "course/course_rules.h"
#include "course/session.h"
#include "handicap_commands.h"

#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "platform/dates.h"
#include "platform/fonts.h"
#include "platform/numbers.h"
#include "platform/twips.h"
#include "scores/scorecard_window.h"
#include "ui/changed_file_box.h"
#include "ui/controls.h"
#include "ui/date_entry.h"
#include "ui/drawing3d.h"
#include "ui/path_label.h"
#include "ui/text_box.h"
#include "ui/window_services.h"
#include "ui/window_style.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace handicap {

using platform::px_rect;

namespace {

const QColor kWhite(0xFF, 0xFF, 0xFF);

// A grid row's cells, left edges and widths in twips, 45 apart. A row edit
// sets no range on its score, so each cell holds the widest figure a 16-bit
// score brings about, two pixels clear of its edges: the score " 32767" or
// "-32768", the pre-slope differential it moves to ("32717.4", "-32868.4")
// and a slope differential cut to four characters ("9999.0", "-999.0").
constexpr int kCellGap = 45;
constexpr int kDateLeft = 90, kDateWidth = 1095;
constexpr int kScoreLeft = kDateLeft + kDateWidth + kCellGap, kScoreWidth = 600;
constexpr int kPreslopeLeft = kScoreLeft + kScoreWidth + kCellGap, kPreslopeWidth = 705;
constexpr int kSlopeLeft = kPreslopeLeft + kPreslopeWidth + kCellGap, kSlopeWidth = 570;
constexpr int kDelLeft = kSlopeLeft + kSlopeWidth + kCellGap, kDelWidth = 465;
constexpr int kFigureMargin = 30;  // inside each differential cell, either side
// The divider's two lines just right of the left block; the right block's
// date boxes stand as far from them as the left block's from the panel edge.
constexpr int kDivider = kDelLeft + kDelWidth + 75;
constexpr int kRightBlock = kDivider + 30;
// The panels of the window's left part, as wide as the grid's two blocks;
// the buttons and figure panels stand right of them.
constexpr int kLeftPanelWidth = kRightBlock + kDelLeft + kDelWidth + 90;
constexpr int kRightColumn = 120 + kLeftPanelWidth + 120;

// A number refused as it was typed, after the blank of the leading-blank form.
QString typed_value(const QString& text) { return u' ' + platform::echo(text.trimmed()); }

// The window's panels: grey, with a single border.
platform::PictureBox* make_panel(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* p = new platform::PictureBox(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->set_background(ui::kWindowGrey);
    p->set_single_border(true);
    p->setGeometry(px_rect(left, top, width, height));
    return p;
}

// A label of the window by its name, placed in twips.
QLabel* place_label(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
                    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, int height = 255) {
    return ui::make_label(parent, QString::fromLatin1(name), text, px_rect(left, top, width, height), align);
}

// A figure of the slope or pre-slope panel: bordered, right-aligned.
QLabel* figure(QWidget* parent, const char* name, int left, int top) {
    QLabel* l = place_label(parent, name, QString(), left, top, 615, Qt::AlignRight | Qt::AlignVCenter, 285);
    l->setFrameShape(QFrame::Box);
    l->setFrameShadow(QFrame::Plain);
    return l;
}

ui::TextBox* make_box(QWidget* parent, const QString& name, int left, int top, int width) {
    auto* b = new ui::TextBox(parent);
    b->setObjectName(name);
    b->setGeometry(px_rect(left, top, width, 285));
    return b;
}

QFrame* vertical_line(QWidget* parent, const char* name, int x, int top, int bottom, const QColor& colour) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setGeometry(platform::px(x), platform::px(top), 1, platform::px(bottom - top));
    ui::set_background_colour(line, colour);
    return line;
}

// The control names of a grid row: the two blocks number them differently.
QString date_name(int r) { return QStringLiteral("Text%1").arg(r <= 10 ? 5 + r : 15 + r); }
QString score_name(int r) { return QStringLiteral("Text%1").arg(r <= 10 ? 15 + r : 25 + r); }
QString preslope_name(int r) { return QStringLiteral("Label%1").arg(r <= 10 ? 22 + r : 52 + r); }
QString slope_name(int r) { return QStringLiteral("Label%1").arg(r <= 10 ? 32 + r : 62 + r); }
QString del_name(int r) { return QStringLiteral("Command%1").arg(r <= 3 ? r : r + 2); }

const QString kFileKind = QStringLiteral("handicap file");

void tell_refusal(QWidget* parent, const EntryCheck& check) {
    platform::beep();
    platform::msg_box(parent, check.text, platform::style::ok_only, check.title);
}

}  // namespace

HandicapWindow::HandicapWindow(QWidget* parent, scores::ScorecardWindow* score_entry)
    : QDialog(parent), score_entry_(score_entry) {
    setObjectName(QStringLiteral("Form4"));
    // Sizable, but no title-bar close and no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Handicap"));
    build();
}

// The boxes outlive this object by a moment: the focus leaving them as they
// go must not call back into it.
HandicapWindow::~HandicapWindow() {
    for (ui::TextBox* b : findChildren<ui::TextBox*>()) b->disconnect(this);
    unload();
}

void HandicapWindow::build() {
    setFont(ui::window_font(true));
    resize(platform::px(kRightColumn + 2160 + 120), platform::px(6540));
    ui::set_background_colour(this, ui::kWindowGrey);
    build_entry_panel();
    build_grid();
    build_figures();
    connect_entry_panel();
    connect_grid();

    // The window opens with the focus in the Date box, then the entry boxes.
    setTabOrder(date_box_, adjusted_score_box_);
    setTabOrder(adjusted_score_box_, course_rating_box_);
    setTabOrder(course_rating_box_, slope_rating_box_);
}

void HandicapWindow::build_entry_panel() {
    const QFont regular = ui::window_font(false);
    platform::PictureBox* p1 = make_panel(this, "Picture1", 120, 120, kLeftPanelWidth, 1110);
    p1->setFont(regular);
    place_label(p1, "Label93", QStringLiteral("Date:"), 120, 165, 600);
    date_box_ = make_box(p1, QStringLiteral("Text1"), 780, 150, 1185);
    QPushButton* plus = ui::make_button(p1, QStringLiteral("Command4"), QStringLiteral("+"), px_rect(2040, 150, 375, 285));
    QPushButton* minus = ui::make_button(p1, QStringLiteral("Command5"), QStringLiteral("-"), px_rect(2460, 150, 375, 285));
    for (QPushButton* b : {plus, minus}) b->setFont(platform::font(QStringLiteral("MS Sans Serif"), 9.75, true));
    place_label(p1, "Label94", QStringLiteral("Adjusted Gross Score:"), 120, 645, 1860);
    adjusted_score_box_ = make_box(p1, QStringLiteral("Text2"), 2040, 630, 615);
    place_label(p1, "Label95", QStringLiteral("Course Rating:"), 3240, 165, 1380, Qt::AlignRight | Qt::AlignVCenter);
    course_rating_box_ = make_box(p1, QStringLiteral("Text3"), 4740, 150, 615);
    place_label(p1, "Label96", QStringLiteral("Slope Rating:"), 3240, 645, 1380, Qt::AlignRight | Qt::AlignVCenter);
    slope_rating_box_ = make_box(p1, QStringLiteral("Text4"), 4740, 630, 615);
    // "Update Edit" has no action: every edit of a row is saved to the file
    // as it is made, so nothing is left for it to do.
    ui::make_button(p1, QStringLiteral("Command23"), QStringLiteral("Update Edit"), px_rect(5520, 390, 945, 285));

    platform::PictureBox* p2 = make_panel(this, "Picture2", 120, 1320, kLeftPanelWidth, 450);
    p2->setFont(regular);
    place_label(p2, "Label97", QStringLiteral("Tournament Score:"), 120, 105, 1620);
    no_ = new QRadioButton(QStringLiteral("No"), p2);
    no_->setObjectName(QStringLiteral("Option1"));
    no_->setGeometry(px_rect(1800, 90, 660, 255));
    yes_ = new QRadioButton(QStringLiteral("Yes"), p2);
    yes_->setObjectName(QStringLiteral("Option2"));
    yes_->setGeometry(px_rect(2520, 90, 660, 255));
    gross_caption_ = place_label(p2, "Label83", QStringLiteral("Enter Gross Score"), 3300, 105, 1860,
                                 Qt::AlignRight | Qt::AlignVCenter);
    gross_score_box_ = make_box(p2, QStringLiteral("Text5"), 5280, 75, 615);
}

void HandicapWindow::build_grid() {
    const QFont regular = ui::window_font(false);
    grid_panel_ = make_panel(this, "Picture5", 120, 1860, kLeftPanelWidth, 4560);
    platform::PictureBox* p5 = grid_panel_;
    p5->setFont(regular);

    // Headings over each block of ten rows, centred on their cells.
    const char* headings[2][5] = {{"Label103", "Label113", "Label105", "Label106", "Label107"},
                                  {"Label108", "Label109", "Label110", "Label111", "Label112"}};
    for (int block = 0; block < 2; ++block) {
        const int x = block == 0 ? 0 : kRightBlock;
        place_label(p5, headings[block][0], QStringLiteral("Date"), x + kDateLeft, 285, kDateWidth, Qt::AlignCenter);
        place_label(p5, headings[block][1], QStringLiteral("Adjg"), x + kScoreLeft, 285, kScoreWidth, Qt::AlignCenter);
        place_label(p5, headings[block][2], QStringLiteral("PreSlp"), x + kPreslopeLeft, 285, kPreslopeWidth,
                    Qt::AlignCenter);
        place_label(p5, headings[block][3], QStringLiteral("Slp"), x + kSlopeLeft, 285, kSlopeWidth, Qt::AlignCenter);
        place_label(p5, headings[block][4], QStringLiteral("Differentials"), x + kPreslopeLeft, 45,
                    kSlopeLeft + kSlopeWidth - kPreslopeLeft, Qt::AlignCenter);
    }

    for (int r = 1; r <= kRows; ++r) {
        const int x = r <= 10 ? 0 : kRightBlock;
        const int top = 540 + ((r - 1) % 10) * 360;
        GridRow& row = rows_[r];
        row.date = make_box(p5, date_name(r), x + kDateLeft, top, kDateWidth);
        row.score = make_box(p5, score_name(r), x + kScoreLeft, top, kScoreWidth);
        row.preslope = place_label(p5, preslope_name(r).toLatin1().constData(), QString(), x + kPreslopeLeft, top,
                                   kPreslopeWidth, Qt::AlignRight | Qt::AlignVCenter, 285);
        row.slope = place_label(p5, slope_name(r).toLatin1().constData(), QString(), x + kSlopeLeft, top, kSlopeWidth,
                                Qt::AlignRight | Qt::AlignVCenter, 285);
        for (QLabel* l : {row.preslope, row.slope}) {
            ui::set_background_colour(l, ui::kWindowGrey);
            l->setContentsMargins(platform::px(kFigureMargin), 0, platform::px(kFigureMargin), 0);
        }
        row.del = ui::make_button(p5, del_name(r), QStringLiteral("Del"), px_rect(x + kDelLeft, top, kDelWidth, 285));
    }

    vertical_line(p5, "Line2", kDivider, 60, 4080, kWhite);
    vertical_line(p5, "Line1", kDivider + 30, 60, 4080, palette().color(QPalette::WindowText));

    QLabel* square = place_label(p5, "Label84", QString(), 120, 4215, 165, Qt::AlignLeft, 165);
    ui::set_background_colour(square, kWhite);
    place_label(p5, "Label100", QStringLiteral("Tournament Score"), 360, 4170, 1800);
    // The count closes the right block, a little in from its "Del" buttons.
    const int used_left = kRightBlock + kDelLeft + kDelWidth - 60 - 495;
    place_label(p5, "Label98", QStringLiteral("Number of Differentials Used:"), used_left - 120 - 2400, 4170, 2400,
                Qt::AlignRight | Qt::AlignVCenter);
    used_ = place_label(p5, "Label91", QString(), used_left, 4155, 495, Qt::AlignRight | Qt::AlignVCenter, 285);
    used_->setFrameShape(QFrame::Box);
    used_->setFrameShadow(QFrame::Plain);
}

void HandicapWindow::build_figures() {
    const QFont regular = ui::window_font(false);
    const int left = kRightColumn, width = 2160;
    done_ = ui::make_button(this, QStringLiteral("SSCommand6"), QStringLiteral("Done"), px_rect(left, 120, width, 420));
    save_ = ui::make_button(this, QStringLiteral("SSCommand5"), QStringLiteral("Save Differential"),
                            px_rect(left, 600, width, 420));
    next_ = ui::make_button(this, QStringLiteral("SSCommand4"), QStringLiteral("Next Differential"),
                            px_rect(left, 1080, width, 420));
    QPushButton* print = ui::make_button(this, QStringLiteral("SSCommand3"), QStringLiteral("Print"),
                                         px_rect(left, 1560, width, 420));
    QPushButton* graph = ui::make_button(this, QStringLiteral("SSCommand1"), QStringLiteral("View Graph"),
                                         px_rect(left, 2040, width, 420));
    for (const char* name : {"SSCommand6", "SSCommand5", "SSCommand4", "SSCommand3", "SSCommand1"})
        findChild<QPushButton*>(QString::fromLatin1(name))->setFont(regular);
    connect(done_, &QPushButton::clicked, this, &HandicapWindow::done_click);
    connect(print, &QPushButton::clicked, this, &HandicapWindow::print_click);
    connect(graph, &QPushButton::clicked, this, &HandicapWindow::graph_click);

    platform::PictureBox* p4 = make_panel(this, "Picture4", left, 2580, width, 975);
    place_label(p4, "Label101", QStringLiteral("Pre-Slope System"), 60, 90, width - 120, Qt::AlignCenter);
    place_label(p4, "Label86", QStringLiteral("Handicap"), 120, 525, 1140)->setFont(regular);
    preslope_ = figure(p4, "Label1", 1380, 510);
    preslope_->setFont(regular);

    platform::PictureBox* p3 = make_panel(this, "Picture3", left, 3660, width, 2760);
    place_label(p3, "Label102", QStringLiteral("Slope System"), 60, 90, width - 120, Qt::AlignCenter);
    place_label(p3, "Label89", QStringLiteral("Handicap Index"), 120, 525, 1200)->setFont(regular);
    index_ = figure(p3, "Label87", 1380, 510);
    QLabel* home = place_label(p3, "Label90", QStringLiteral("Home Course           Handicap"), 120, 900, 1140,
                               Qt::AlignLeft | Qt::AlignVCenter, 450);
    home->setWordWrap(true);
    home->setFont(regular);
    home_ = figure(p3, "Label88", 1380, 990);
    for (QLabel* l : {index_, home_}) l->setFont(regular);
    QPushButton* converter = ui::make_button(p3, QStringLiteral("SSCommand2"), QStringLiteral("Index Converter"),
                                             px_rect(120, 1740, 1920, 420));
    converter->setFont(regular);
    connect(converter, &QPushButton::clicked, this, &HandicapWindow::converter_click);
}

void HandicapWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous() && !loaded_) load();
}

// Left only through "Done": no title-bar close, and Escape or Enter lose nothing.
void HandicapWindow::closeEvent(QCloseEvent* event) {
    if (closing_) event->accept();
    else event->ignore();
}
void HandicapWindow::reject() {}
void HandicapWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(event);
}

void HandicapWindow::load() {
    loaded_ = true;
    ui::center_form(this);
    const course::SessionState& session = course::session();
    ui::set_path_caption(this, QStringLiteral("Handicap Information -  "), session.handicap_file_path);

    // The frames go into the panel's own image and survive repaints.
    for (int r = 1; r <= 10; ++r) ui::draw_sunken_frame_around(*rows_[r].preslope, grid_panel_->canvas(), 1);
    for (int r = 1; r <= 10; ++r) ui::draw_sunken_frame_around(*rows_[r].slope, grid_panel_->canvas(), 1);
    for (int r = 11; r <= 20; ++r) ui::draw_sunken_frame_around(*rows_[r].preslope, grid_panel_->canvas(), 1);
    for (int r = 11; r <= 20; ++r) ui::draw_sunken_frame_around(*rows_[r].slope, grid_panel_->canvas(), 1);

    date_->show_round_date();
    // Nothing of an earlier window's entry is held.
    entry_ = HandicapEntry();
    no_->setChecked(true);
    gross_score_box_->hide();
    gross_caption_->hide();

    show_file_as_read();

    if (session.pending_adjusted_score > 0) {
        const course::CourseRecord& course = course::current_course();
        adjusted_score_box_->setText(platform::shortest(int{session.pending_adjusted_score}));
        course_rating_box_->setText(platform::shortest(course.course_rating));
        slope_rating_box_->setText(platform::shortest(course.slope_rating));
    }
    save_->setEnabled(!adjusted_score_box_->text().isEmpty());
    date_box_->setFocus(Qt::TabFocusReason);
}

void HandicapWindow::show_file_as_read() {
    const HandicapRecord& record = handicap_record();
    preslope_->setText(preslope_text(record.preslope_handicap));
    index_->setText(index_text(record.handicap_index));
    // The record's own difference: without a home slope the window opens on
    // "N/A", while a recompute leaves the box empty (show_figures).
    home_->setText(home_course_handicap_text(record.handicap_index, record.home_slope_rating, QStringLiteral("N/A")));
    // A file without dated rows shows no number used, as it opened; the
    // refill leaves the score of a row that has none alone, and a file read
    // again must not show one that stood there before.
    used_->clear();
    for (int r = 1; r <= kRows; ++r) rows_[r].score->clear();
    fill_differentials_grid();
    clean_textboxes();
    for (int r = 1; r <= kRows; ++r) shown_score_by_row_[r] = record.adjusted_score_by_row[r];
}

void HandicapWindow::fill_differentials_grid() {
    const HandicapRecord& record = handicap_record();
    const QString tenth = QStringLiteral("#0.0");
    for (int r = 1; r <= kRows; ++r) {
        if (!(record.date_by_row[r] > 0)) continue;
        GridRow& row = rows_[r];
        row.date->setText(platform::short_date(record.date_by_row[r]));
        if (record.adjusted_score_by_row[r] > 0) row.score->setText(platform::blank_led(int{record.adjusted_score_by_row[r]}));
        row.preslope->setText(platform::format_number(record.preslope_differential_by_row[r], tenth));
        row.slope->setText(platform::format_number(record.slope_differential_by_row[r], tenth));
        ui::set_background_colour(row.slope, record.tournament_differential_by_row[r] > 0 ? kWhite : ui::kWindowGrey);
        // The number actually averaged, which a list whose count and rows
        // disagree may hold below the table's number for its last row.
        used_->setText(platform::blank_led(differentials_averaged(record)));
    }
    // Every dated row's date box holds its date again.
    refused_date_box_ = nullptr;
}

void HandicapWindow::clean_textboxes() {
    const HandicapRecord& record = handicap_record();
    for (int r = 1; r <= kRows; ++r) {
        if (record.date_by_row[r] != 0) continue;
        rows_[r].date->clear();
        rows_[r].score->clear();
        rows_[r].preslope->clear();
        rows_[r].slope->clear();
    }
}

void HandicapWindow::unload() {
    if (unloaded_ || !loaded_) return;
    unloaded_ = true;
    course::session().pending_adjusted_score = 0;
    if (score_entry_) score_entry_->disable_update_handicap();
}

void HandicapWindow::connect_entry_panel() {
    date_ = std::make_unique<ui::DateEntry>(date_box_, course::session().round_date);
    connect(adjusted_score_box_, &QLineEdit::textChanged, this, [this](const QString& text) {
        entry_.entry_adjusted_score = entry_score(text);
        save_->setEnabled(true);
    });
    connect(course_rating_box_, &QLineEdit::textChanged, this,
            [this](const QString& text) { entry_.entry_course_rating = entry_rating(text); });
    connect(slope_rating_box_, &QLineEdit::textChanged, this,
            [this](const QString& text) { entry_.entry_slope_rating = entry_rating(text); });
    connect(yes_, &QRadioButton::clicked, this, [this] {
        gross_score_box_->show();
        gross_caption_->show();
        gross_score_box_->setFocus(Qt::OtherFocusReason);
    });
    // The gross score counts only with "Yes": "No" puts its box away again.
    connect(no_, &QRadioButton::clicked, this, [this] {
        gross_score_box_->hide();
        gross_caption_->hide();
    });
    connect(findChild<QPushButton*>(QStringLiteral("Command4")), &QPushButton::clicked, this, &HandicapWindow::plus_click);
    connect(findChild<QPushButton*>(QStringLiteral("Command5")), &QPushButton::clicked, this, &HandicapWindow::minus_click);
    connect(next_, &QPushButton::clicked, this, &HandicapWindow::next_click);
    connect(save_, &QPushButton::clicked, this, &HandicapWindow::save_click);
}

void HandicapWindow::step_date(int days) {
    if (date_->step(days)) date_box_->setFocus(Qt::OtherFocusReason);
}

void HandicapWindow::next_click() {
    date_->show_cleared();
    for (ui::TextBox* b : {adjusted_score_box_, course_rating_box_, slope_rating_box_, gross_score_box_}) b->clear();
    // An empty box may not have changed: the entry is cleared with them.
    entry_ = HandicapEntry();
    no_->setChecked(true);
    gross_score_box_->hide();
    gross_caption_->hide();
    date_box_->setFocus(Qt::OtherFocusReason);
    save_->setEnabled(true);
    next_->setEnabled(false);
}

void HandicapWindow::refuse(ui::TextBox* box, EntryCheck check) {
    // A number the entry holds at the end of its range is named as typed.
    if (beyond_single(box->text())) check.text = refusal_text(check.refusal, typed_value(box->text()));
    tell_refusal(this, check);
    box->setFocus(Qt::OtherFocusReason);
    box->clear();
}

void HandicapWindow::save_click() {
    if (refused_date_box_ || !date_->ready()) return;
    const bool rating_empty = course_rating_box_->text().isEmpty();
    const bool slope_empty = slope_rating_box_->text().isEmpty();
    if (rating_empty || slope_empty) {
        platform::beep();
        const platform::Answer answer =
            platform::msg_box(this, course::missing_ratings_question(),
                              platform::style::yes_no | platform::style::question, course::missing_ratings_title());
        if (answer != platform::Answer::yes) return;
    }
    const EntryCheck check = check_entry(entry_, rating_empty, slope_empty);
    switch (check.refusal) {
        case EntryRefusal::score: return refuse(adjusted_score_box_, check);
        case EntryRefusal::rating: return refuse(course_rating_box_, check);
        case EntryRefusal::slope: return refuse(slope_rating_box_, check);
        case EntryRefusal::none: break;
    }

    // A file saved to since it was read gets the differential only when the
    // golfer asks for it to be read again; either way his entry stays.
    if (open_handicap_file_changed()) {
        if (!ui::ask_read_changed_file(this, kFileKind, course::session().handicap_file_path,
                                       QStringLiteral("this differential")))
            return;
        if (!read_changed_file_again()) return;
    }
    HandicapRecord changed = handicap_record();
    const int used =
        save_differential(changed, entry_, course::session().round_date, yes_->isChecked(), gross_score_box_->text());
    if (!commit(changed)) return;
    show_figures(used);
    fill_differentials_grid();
    done_->setFocus(Qt::OtherFocusReason);
    next_->setEnabled(true);
    save_->setEnabled(false);
}

bool HandicapWindow::update_handicap(HandicapRecord changed, const QString& not_done) {
    // One deletion lowers the count once, whether or not the file is written.
    const bool deleted = row_deleted_;
    row_deleted_ = false;
    // An edit of rows the file no longer holds as shown is not made: the
    // golfer sees the file as it now stands and may make it again there.
    if (open_handicap_file_changed()) {
        if (read_changed_file_again())
            ui::tell_changed_file_read_again(this, kFileKind, course::session().handicap_file_path, not_done);
        return false;
    }
    const int used = recompute_after_row_change(changed, deleted);
    if (!commit(changed)) return false;
    show_figures(used);
    return true;
}

void HandicapWindow::connect_grid() {
    for (int r = 1; r <= kRows; ++r) {
        GridRow& row = rows_[r];
        // Pasted text whose number cannot be a score is refused.
        row.score->set_int16_guard(true);
        connect(row.date, &ui::TextBox::lost_focus, this, [this, r](Qt::FocusReason reason) {
            if (ui::left_by_user(rows_[r].date, reason)) ReviseDate(rows_[r].date, r);
        });
        connect(row.score, &ui::TextBox::lost_focus, this, [this, r](Qt::FocusReason reason) {
            if (ui::left_by_user(rows_[r].score, reason)) ReviseDiff(rows_[r].score, rows_[r].preslope, r);
        });
        connect(row.del, &QPushButton::clicked, this, [this, r] { del_click(r); });
    }
}

void HandicapWindow::ReviseDate(ui::TextBox* date_box, int row) {
    const HandicapRecord& record = handicap_record();
    // Only the rows on the grid take edits.
    if (!(record.date_by_row[row] > 0)) {
        date_box->clear();
        if (refused_date_box_ == date_box) refused_date_box_ = nullptr;
        return;
    }
    const std::optional<double> day = row_date(date_box->text());
    if (!day) {
        // The box the focus had moved to is left in turn; a refill that
        // this brings puts the row's stored date back.
        ui::refuse_date(date_box);
        refused_date_box_ = row_date(date_box->text()) ? nullptr : date_box;
        return;
    }
    refused_date_box_ = nullptr;
    HandicapRecord changed = record;
    changed.date_by_row[row] = *day;
    update_handicap(changed, QStringLiteral("Your change of the date was not made."));
    fill_differentials_grid();
    clean_textboxes();
}

void HandicapWindow::ReviseDiff(ui::TextBox* score_box, QLabel* preslope_cell, int row) {
    const HandicapRecord& record = handicap_record();
    if (!(record.date_by_row[row] > 0)) {
        score_box->clear();
        return;
    }
    const double typed = platform::leading_value(score_box->text());
    const float shown = shown_score_by_row_[row];
    if (typed == static_cast<double>(shown)) return;
    // The score shown again, when the one typed does not go into the row.
    const auto restore = [&] {
        const int16 kept = handicap_record().adjusted_score_by_row[row];
        if (kept > 0) score_box->setText(platform::blank_led(int{kept}));
        else score_box->clear();
    };
    if (!storable_score(typed)) {
        tell_refusal(this, score_refusal(beyond_single(score_box->text()) ? typed_value(score_box->text())
                                                                         : platform::blank_led(typed)));
        restore();
        return;
    }
    const QStringList prompt = {
        QStringLiteral("You have changed the Adjusted Gross Score."),
        QString(),
        QStringLiteral("This will change the Slope Differential."),
        QStringLiteral("In order for this to be correct the Slope rating"),
        QStringLiteral("of this course should be entered below."),
        QString(),
        QStringLiteral("If unknown a default slope of 113 will be used."),
    };
    const double slope =
        revision_slope(platform::input_box(this, prompt.join(platform::kCrLf), QStringLiteral("Slope required")));
    HandicapRecord changed = record;
    const float shown_preslope = static_cast<float>(platform::leading_value(preslope_cell->text()));
    revise_score(changed, row, typed, shown, shown_preslope, slope);
    const bool saved = update_handicap(changed, QStringLiteral("Your change of the score was not made."));
    fill_differentials_grid();
    clean_textboxes();
    if (!saved) restore();
}

void HandicapWindow::del_click(int row) {
    if (refused_date_box_) return;
    const HandicapRecord& record = handicap_record();
    if (row_holds_value(record, row)) {
        // The file is rewritten at once: the golfer confirms first.
        const QString which = record.date_by_row[row] > 0
                                  ? platform::short_date(record.date_by_row[row]) +
                                        QStringLiteral(" (Adjusted Gross Score ") +
                                        QString::number(record.adjusted_score_by_row[row]) + u')'
                                  : QStringLiteral("row ") + QString::number(row);
        const platform::Answer answer =
            platform::msg_box(this, QStringLiteral("Delete the differential of ") + which + u'?',
                              platform::style::yes_no | platform::style::question, QStringLiteral("Delete Differential"));
        if (answer != platform::Answer::yes) return;
    }
    HandicapRecord changed = record;
    row_deleted_ = delete_row(changed, row);
    update_handicap(changed, QStringLiteral("The row was not deleted."));
    fill_differentials_grid();
    clean_textboxes();
}

void HandicapWindow::print_click() { print_handicap_report(handicap_record()); }

void HandicapWindow::graph_click() {
    ScoreGraphWindow graph(handicap_record(), this);
    graph.exec();
}

void HandicapWindow::converter_click() { show_slope_converter_modal(this); }

bool HandicapWindow::commit(const HandicapRecord& changed) {
    const QString& path = course::session().handicap_file_path;
    platform::FileProblem problem = platform::FileProblem::none;
    if (!save_open_handicap_file(changed, &problem)) {
        report_unwritable(this, path, problem);
        return false;
    }
    for (int r = 1; r <= kRows; ++r) shown_score_by_row_[r] = changed.adjusted_score_by_row[r];
    return true;
}

bool HandicapWindow::read_changed_file_again() {
    platform::FileProblem problem = platform::FileProblem::none;
    if (!reread_open_handicap_file(&problem)) {
        report_changed_unreadable(this, course::session().handicap_file_path, problem);
        return false;
    }
    show_file_as_read();
    return true;
}

void HandicapWindow::show_figures(int used) {
    const HandicapRecord& record = handicap_record();
    used_->setText(platform::blank_led(used));
    preslope_->setText(preslope_text(record.preslope_handicap));
    index_->setText(index_text(record.handicap_index));
    // Empty without a home slope, where the window opened on "N/A": the
    // record's own difference, not a slip.
    home_->setText(home_course_handicap_text(record.handicap_index, record.home_slope_rating, QString()));
}

void HandicapWindow::done_click() {
    unload();
    closing_ = true;
    done(QDialog::Accepted);
}

}  // namespace handicap
