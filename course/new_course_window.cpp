/*
 * Builds the dialog for setting up a new course and saves what is entered to a new course file.
 * The controls feed one working record, new_course_: names, tees and ratings on each change of
 * text, the unit on a click, the hole boxes when they lose the focus. Save first stores a box
 * still being edited, then checks the holes, confirms and fills in the ratings, derives the
 * remaining fields, asks for a path and writes. After a successful write the window either stays
 * open for another course or opens the saved one and closes.
 */
#include "new_course_window.h"

#include "course_file.h"
#include "course_rules.h"
#include "main_window_link.h"
#include "open_course.h"
#include "session.h"

#include "platform/text.h"
#include "platform/canvas.h"
#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/twips.h"
#include "ui/controls.h"
#include "ui/text_box.h"
#include "ui/window_services.h"
#include "ui/window_style.h"
#include "ui/drawing3d.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <optional>

using platform::kCrLf;

namespace course {

namespace {


// A caption right-aligned against the control it names, 4 pixels before it
// and 2 from the panel's edge, in the panel's font: the captions of a
// column share one size. One wider than that room takes what it lacks
// from the gap to the panel's edge, then from the gap to its control, which
// keeps 2 pixels.
QLabel* caption_for(QWidget* parent, const char* name, const QString& text, const QRect& control, int room = 150) {
    const int need = QFontMetrics(parent->font()).horizontalAdvance(text);
    // Take a control at 104 with a room of 60: the caption spans 44 to 100, 56 pixels. A text of
    // 70 moves the left edge to 30. A text of 120 moves it to 0, and the right edge then goes to
    // 102, the limit that leaves 2 pixels before the control.
    int left = std::max(2, control.left() - room);
    int right = control.left() - 4;
    if (right - left < need) left = std::max(0, right - need);
    if (right - left < need) right = std::min(control.left() - 2, left + need);
    return ui::make_label(parent, name, text, QRect(left, control.top(), right - left, control.height()),
                          Qt::AlignRight | Qt::AlignVCenter);
}

// Box names by row and hole, as the grid numbers them.
QString box_name(HoleRow row, int hole) {
    // Element 0 is a filler, since holes count from 1: the par of hole 10 is Text15 and its length
    // Text33. The tables share no number with each other or with the header's Text1, Text2, Text4
    // and Text14.
    static const int par[] = {0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23};
    static const int length[] = {0, 3, 24, 25, 26, 27, 28, 29, 30, 31, 33, 34, 35, 36, 37, 38, 39, 40, 41};
    static const int handicap[] = {0, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60};
    const int* table = row == par_row ? par : row == length_row ? length : handicap;
    return QStringLiteral("Text%1").arg(table[hole]);
}

}  // namespace

// The build order matters: the nine-hole group goes on the panel that build_grid creates, and
// set_tab_order needs the boxes and looks the buttons up by name. The size is set before the
// window is centred.
NewCourseWindow::NewCourseWindow(MainWindowLink& main, QWidget* parent) : QDialog(parent), main_(main) {
    setObjectName(QStringLiteral("setup2"));
    setWindowTitle(QStringLiteral("New Course Information"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setModal(true);
    ui::set_background_colour(this, ui::kWindowGrey);
    setFont(ui::window_font());
    resize(platform::px(9060), platform::px(5925));

    build_header();
    build_grid();
    build_nine_hole_group();
    set_tab_order();

    // Opening: centred, the tees listed, "Yards" selected yet the unit left at 0.
    ui::center_form(this);
    tees_->addItems({QStringLiteral("Blue"), QStringLiteral("Gold"), QStringLiteral("Red"), QStringLiteral("White"),
                     QStringLiteral("Ladies Red"), QStringLiteral("Ladies White"), QStringLiteral("Championship")});
    // Filling an empty combo box makes its first item current, which would leave "Blue" as the
    // tee. Deselecting and emptying the text undoes this, and the editTextChanged handler carries
    // the change into the record.
    tees_->setCurrentIndex(-1);
    tees_->setEditText(QString());
    yards_->setChecked(true);
    // setChecked does not emit clicked, so the unit has to be set here for the captions to be
    // filled. set_unit also stores 88, which the next line turns back into 0; a golfer who clicks
    // "Yards" himself gets 88. Both marks read as yards.
    set_unit(kYardsMark);
    new_course_.course_options[1] = kDefaultYardsMark;
    name_->setFocus();
}

// The child boxes are deleted by the base class, after this class's own members are gone, so a
// late lost_focus would reach a record that no longer exists. findChildren searches the panels
// too, which covers the grid and the tees' line edit.
NewCourseWindow::~NewCourseWindow() {
    // The boxes lose the focus while the window is taken down; they must not store into it then.
    for (ui::TextBox* box : findChildren<ui::TextBox*>()) box->disconnect(this);
}

// Picture1, the names, ratings and unit, with the buttons beside it.
void NewCourseWindow::build_header() {
    // The panel is created before the builders below run, since each one that fills the header
    // uses it as the parent of its controls.
    header_panel_ = new platform::PictureBox(this);
    header_panel_->setObjectName(QStringLiteral("Picture1"));
    header_panel_->set_background(ui::kWindowGrey);
    header_panel_->setGeometry(platform::px_rect(195, 90, 7020, 1965));
    ui::make_label(header_panel_, "Label30", QStringLiteral("General Information"),
                   platform::px_rect(2640, 120, 2400, 225));
    build_name_boxes();
    build_tees_box();
    build_rating_boxes();
    build_unit_options();
    build_buttons();
}

void NewCourseWindow::build_name_boxes() {
    QWidget* p = header_panel_;
    name_ = new ui::TextBox(p);
    name_->setObjectName(QStringLiteral("Text1"));
    name_->setGeometry(platform::px_rect(1560, 345, 3975, 330));
    name_->set_refuse_double_quote(true);
    caption_for(p, "Label25", QStringLiteral("Your Name:"), name_->geometry());
    // textChanged also fires when code changes the text, so clearing the box empties the record's
    // name as well. It does not fire when the text stays the same, which matters in
    // clear_for_next_course.
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& t) { new_course_.player_name = t; });

    course_ = new ui::TextBox(p);
    course_->setObjectName(QStringLiteral("Text2"));
    course_->setGeometry(platform::px_rect(1560, 765, 5175, 330));
    course_->set_refuse_double_quote(true);
    caption_for(p, "Label26", QStringLiteral("Golf Course Name:"), course_->geometry());
    connect(course_, &QLineEdit::textChanged, this, [this](const QString& t) { new_course_.course_name = t; });
}

// An editable list of the usual tees; the tees are taken as typed or picked,
// and again when the box loses the focus.
void NewCourseWindow::build_tees_box() {
    QWidget* p = header_panel_;
    tees_ = new QComboBox(p);
    tees_->setObjectName(QStringLiteral("Combo1"));
    tees_->setEditable(true);
    // A tee typed by hand is used for this course without being added to the list.
    tees_->setInsertPolicy(QComboBox::NoInsert);
    {
        // The combo's own line edit, with the same refusal of a double quote.
        auto* edit = new ui::TextBox(tees_);
        edit->set_refuse_double_quote(true);
        // The combo box takes ownership of this line edit and deletes the one setEditable gave it.
        tees_->setLineEdit(edit);
        connect(edit, &ui::TextBox::lost_focus, this, [this] { new_course_.tee_name = tees_->currentText(); });
    }
    tees_->setGeometry(platform::px_rect(1560, 1200, 1665, 315));
    caption_for(p, "Label27", QStringLiteral("Tees:"), tees_->geometry());
    connect(tees_, &QComboBox::editTextChanged, this, [this](const QString& t) { new_course_.tee_name = t; });
}

void NewCourseWindow::build_rating_boxes() {
    QWidget* p = header_panel_;
    rating_ = new ui::TextBox(p);
    rating_->setObjectName(QStringLiteral("Text4"));
    rating_->setGeometry(platform::px_rect(4080, 1200, 750, 315));
    rating_->set_filter(ui::TextBox::Filter::decimal);
    // The room is smaller than the default 150 because the tees box stands to the left on the same
    // row; the slope caption below has the rating box beside it in the same way.
    caption_for(p, "Label28", QStringLiteral("Rating:"), rating_->geometry(), 60);
    // The rating is stored as it is typed, without a range check. Values out of range are dealt
    // with in take_defaults, when the course is saved.
    connect(rating_, &QLineEdit::textChanged, this, [this](const QString& t) {
        new_course_.course_rating = static_cast<float>(platform::leading_value(t));
    });

    slope_ = new ui::TextBox(p);
    slope_->setObjectName(QStringLiteral("Text14"));
    slope_->setGeometry(platform::px_rect(6000, 1200, 645, 315));
    caption_for(p, "Label29", QStringLiteral("Slope Rating:"), slope_->geometry(), 76);
    connect(slope_, &QLineEdit::textChanged, this, [this](const QString& t) {
        new_course_.slope_rating = static_cast<float>(platform::leading_value(t));
    });
}

void NewCourseWindow::build_unit_options() {
    QWidget* p = header_panel_;
    yards_ = new QRadioButton(QStringLiteral("Yards"), p);
    yards_->setObjectName(QStringLiteral("Option1"));
    yards_->setGeometry(platform::px_rect(1560, 1560, 840, 285));
    metres_ = new QRadioButton(QStringLiteral("Metres"), p);
    metres_->setObjectName(QStringLiteral("Option2"));
    metres_->setGeometry(platform::px_rect(2400, 1560, 1000, 285));
    caption_for(p, "Label38", QStringLiteral("Holes measured In:"), yards_->geometry());
    // The handlers hang on clicked rather than toggled, so only the golfer's choice gets here and
    // setChecked in the constructor does not. The two buttons exclude each other because they
    // share a parent.
    connect(yards_, &QRadioButton::clicked, this, [this] { set_unit(kYardsMark); });
    connect(metres_, &QRadioButton::clicked, this, [this] { set_unit(kMetresMark); });
}

// "Save", "Cancel" and "Help", on the window beside the panel.
void NewCourseWindow::build_buttons() {
    auto* save_button = ui::make_button(this, "Command1", QStringLiteral("Save"), platform::px_rect(7440, 240, 1350, 375));
    auto* cancel = ui::make_button(this, "Command2", QStringLiteral("Cancel"), platform::px_rect(7440, 720, 1350, 375));
    auto* help = ui::make_button(this, "Command3", QStringLiteral("Help"), platform::px_rect(7440, 1200, 1350, 375));
    // Save does not close the dialog by itself: save() calls accept() at its very end, and each
    // earlier way out leaves the window open. Cancel rejects without writing anything.
    connect(save_button, &QPushButton::clicked, this, &NewCourseWindow::save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &NewCourseWindow::show_entry_help);
}

void NewCourseWindow::show_entry_help() {
    platform::msg_box(this,
                      QStringLiteral("Enter the par, yards & hole handicap as found on your scorecard. Press the TAB "
                                     "key between entries. The program will cycle through each category completely "
                                     "before moving on to the next.") +
                          kCrLf + kCrLf +
                          QStringLiteral("The hole handicap is the difficulty rating of the hole. Nearly all golf "
                                         "courses allocate the odd numbers in the order of difficulty to the Front 9 "
                                         "and the even numbers to the Back 9.") +
                          kCrLf + QStringLiteral("The hole handicap is most often used in match play events."),
                      platform::style::exclamation, QStringLiteral("How to Enter Scorecard Data"));
}

// Lays out both nines in one pass, half 0 for holes 1 to 9 and half 1 for 10 to 18. HoleRow values
// serve as indexes into the row positions, captions, boxes and totals, so the enum's order and
// these arrays have to stay in step.
void NewCourseWindow::build_grid() {
    grid_panel_ = new platform::PictureBox(this);
    grid_panel_->setObjectName(QStringLiteral("Picture2"));
    grid_panel_->set_background(ui::kWindowGrey);
    grid_panel_->setGeometry(platform::px_rect(180, 2160, 8835, 3615));
    QWidget* p = grid_panel_;
    ui::make_label(p, "Label31", QStringLiteral("Enter Par, Yardage and Handicap for each Hole"),
          platform::px_rect(1260, 90, 4800, 255));

    const int front_rows[3] = {720, 1080, 1440};
    const int back_rows[3] = {2250, 2610, 2970};
    const char* const caption_names[2][3] = {{"Label32", "Label33", "Label34"}, {"Label35", "Label36", "Label37"}};
    const char* const captions[3] = {"Par:", "Yards:", "Handicap:"};
    for (int half = 0; half < 2; ++half) {
        const int* rows = half == 0 ? front_rows : back_rows;
        for (HoleRow row : kHoleRows) {
            QLabel* c = ui::make_label(p, caption_names[half][row], QString::fromLatin1(captions[row]),
                              platform::px_rect(60, rows[row], 1140, 285), Qt::AlignRight | Qt::AlignVCenter);
            // Both length captions are kept so that set_unit can switch them between yards and
            // metres; the text given here is replaced when the constructor calls it.
            if (row == length_row) length_captions_[half] = c;
        }
        for (int i = 0; i < 9; ++i) {
            // With half 1, i = 0 is hole 10 at 1260 and i = 8 is hole 18 at 1260 + 4320 = 5580, so
            // the two nines line up column by column.
            const int hole = half * 9 + i + 1;
            const int left = 1260 + 540 * i;
            // The hole numbers take Label1 to Label9 and Label11 to Label19, which leaves Label10
            // and Label20 for the headings of the total columns.
            ui::make_label(p, QStringLiteral("Label%1").arg(half == 0 ? i + 1 : i + 11),
                  QString::number(hole), platform::px_rect(left, half == 0 ? 450 : 1980, 465, 225), Qt::AlignCenter)
                ->setFrameStyle(QFrame::Box | QFrame::Plain);
            for (HoleRow row : kHoleRows) {
                auto* box = new ui::TextBox(p);
                box->setObjectName(box_name(row, hole));
                box->setGeometry(platform::px_rect(left, rows[row], 465, 285));
                const EntryRange range = new_course_entry_range(row);
                box->set_filter(ui::TextBox::Filter::digits_range, range.lowest, range.highest);
                box->set_on_focus(ui::TextBox::OnFocus::select_all);
                // store_box casts the box's value to int16 without a test of its own and relies on
                // this guard. The range filter above is no substitute, because it limits typed
                // keys while text can also be pasted.
                box->set_int16_guard(true);
                box->setAlignment(Qt::AlignCenter);
                boxes_[row][hole] = box;
                // Row and hole are captured by value, as the loop variables are gone by the time
                // the box loses the focus. The record and the total therefore change on leaving a
                // box, not at each key.
                connect(box, &ui::TextBox::lost_focus, this, [this, row, hole] { store_box(row, hole); });
            }
        }
        // The record's own headings: "In" over holes 1 to 9 and "Out" over 10
        // to 18, the reverse of the scorecard window's.
        ui::make_label(p, half == 0 ? "Label10" : "Label20", half == 0 ? QStringLiteral("In") : QStringLiteral("Out"),
              platform::px_rect(6120, half == 0 ? 450 : 1980, 555, 225), Qt::AlignCenter);
        // Only par and length have totals. A handicap row must not be used to index totals_, which
        // is why store_box and copy_to_back_nine leave it out.
        for (int row = 0; row < 2; ++row) {
            static const char* const names[2][2] = {{"Label21", "Label22"}, {"Label23", "Label24"}};
            QLabel* total = ui::make_label(p, names[row][half], QString(), platform::px_rect(6120, rows[row], 555, 285),
                                  Qt::AlignRight | Qt::AlignVCenter);
            total->setFrameStyle(QFrame::Box | QFrame::Plain);
            ui::set_background_colour(total, Qt::white);
            totals_[row][half] = total;
        }
        // Each nine is framed: white along its top and left, black along its bottom and right.
        const double top = half == 0 ? 390 : 1920, bottom = half == 0 ? 1800 : 3330;
        platform::Canvas& c = grid_panel_->canvas();
        c.draw_line(120, top, 6780, top, Qt::white);
        c.draw_line(6780, top, 6780, bottom, Qt::black);
        c.draw_line(6780, bottom, 120, bottom, Qt::black);
        c.draw_line(120, bottom, 120, top, Qt::white);
    }
}

// Uses grid_panel_, so build_grid has to run first.
void NewCourseWindow::build_nine_hole_group() {
    QWidget* p = grid_panel_;
    QLabel* heading = ui::make_label(p, "Label39", QStringLiteral("For 9 Hole Courses"), platform::px_rect(6870, 480, 1755, 225),
                            Qt::AlignCenter);
    QPalette pal = heading->palette();
    pal.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
    heading->setPalette(pal);
    auto* copy_par = ui::make_button(p, "Command4", QStringLiteral("Copy Par to Back 9"), platform::px_rect(6960, 720, 1575, 255));
    auto* copy_length =
        ui::make_button(p, "Command5", QStringLiteral("Copy Dist to Back 9"), platform::px_rect(6960, 1080, 1575, 255));
    auto* copy_handicap =
        ui::make_button(p, "Command6", QStringLiteral("Copy Hdcp to BK 9"), platform::px_rect(6960, 1440, 1575, 255));
    auto* help = ui::make_button(p, "command7", QStringLiteral("Help"), platform::px_rect(6960, 1800, 1575, 375));
    for (QPushButton* b : {copy_par, copy_length, copy_handicap})
        b->setFont(ui::window_font(false));
    // Each button copies one row, so the golfer can copy the pars and lengths and still type the
    // back nine's handicaps by hand.
    connect(copy_par, &QPushButton::clicked, this, [this] { copy_to_back_nine(par_row); });
    connect(copy_length, &QPushButton::clicked, this, [this] { copy_to_back_nine(length_row); });
    connect(copy_handicap, &QPushButton::clicked, this, [this] { copy_to_back_nine(handicap_row); });
    connect(help, &QPushButton::clicked, this, [this] {
        platform::msg_box(
            this,
            QStringLiteral("To set up a nine hole course you must first copy the information you entered for the front 9 "
                           "into the back 9. You can quickly do this by clicking the appropriate buttons above.") +
                kCrLf + kCrLf +
                QStringLiteral("COPY HDCP TO BACK 9 button assumes odd holes on the front 9 and even holes on the back "
                               "9. You may need to manually correct this if it is different on your course. Check your "
                               "scorecard first.") +
                kCrLf + kCrLf +
                QStringLiteral("This will set up a 9 hole course as if it had 18 holes. All you need to do then is save "
                               "two consecutive scores and enter them together in the NEW SCORE dialog box."),
            platform::style::exclamation, QStringLiteral("How to Set up a 9 Hole Course"));
    });
    platform::Canvas& c = grid_panel_->canvas();
    c.draw_line(6840, 360, 8640, 360, Qt::white);
    c.draw_line(8640, 360, 8640, 2400, Qt::black);
    c.draw_line(8640, 2400, 6840, 2400, Qt::black);
    c.draw_line(6840, 2400, 6840, 360, Qt::white);
}

// Tab runs through all 18 pars, then all lengths, then all handicaps, as the help text tells the
// golfer and in the order the save looks for missing values.
void NewCourseWindow::set_tab_order() {
    std::vector<QWidget*> order = {name_, course_, tees_, rating_, slope_};
    for (HoleRow row : kHoleRows)
        for (int hole = 1; hole <= kHoles; ++hole) order.push_back(boxes_[row][hole]);
    // The buttons are found by object name, and the match is case-sensitive: "command7" has a
    // small c here and in build_nine_hole_group. A name changed in one place would put a null
    // pointer in the list.
    for (const char* name : {"Command1", "Command2", "Command3"}) order.push_back(findChild<QWidget*>(name));
    order.push_back(yards_);
    order.push_back(metres_);
    for (const char* name : {"Command4", "Command5", "Command6", "command7"}) order.push_back(findChild<QWidget*>(name));
    // The chain is built pair by pair from the front, a to b, then b to c, since each call places
    // the second widget right after the first.
    for (size_t i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
}

// Moves one box's text into the record and refreshes the total of its nine. It runs when a box
// loses the focus, and from commit_focused_box for the box that still has it; storing the same
// text twice gives the same result.
void NewCourseWindow::store_box(HoleRow row, int hole) {
    // The box refuses what a 16-bit field cannot hold, so the value fits.
    const double value = platform::round_half_even(platform::leading_value(boxes_[row][hole]->text()));
    hole_field(new_course_, row, hole) = static_cast<int16>(value);
    if (row != handicap_row) show_total(row, hole <= 9 ? 0 : 1);
}

// Adds up the record, not the boxes, so the hole's new value must be stored first. Half 0 covers
// holes 1 to 9 and half 1 holes 10 to 18; nine int16 values fit easily in an int.
void NewCourseWindow::show_total(HoleRow row, int half) {
    int sum = 0;
    for (int hole = half * 9 + 1; hole <= half * 9 + 9; ++hole) sum += hole_field(new_course_, row, hole);
    totals_[row][half]->setText(platform::blank_led(sum));
}

// Changes the mark and the captions and leaves the lengths as typed: 400 yards becomes 400 metres
// here, unlike in convert_hole_lengths.
void NewCourseWindow::set_unit(int16 unit) {
    new_course_.course_options[1] = unit;
    const QString caption = length_caption(distance_unit_of(unit));
    for (QLabel* l : length_captions_) l->setText(caption);
}

// Reads the front boxes' text and fills both the back boxes and the record. The record is written
// directly because the back boxes store on losing the focus, which a change of text from here does
// not cause.
void NewCourseWindow::copy_to_back_nine(HoleRow row) {
    for (int h = 1; h <= 9; ++h) {
        const QString front = boxes_[row][h]->text();
        const auto value = static_cast<int16>(platform::round_half_even(platform::leading_value(front)));
        if (row == handicap_row) {
            // The back nine gets the even numbers: a 5 on hole 7 puts a 6 on hole 16.
            const int16 back = back_nine_handicap(value);
            boxes_[row][h + 9]->setText(platform::blank_led(int{back}));
            hole_field(new_course_, row, h + 9) = back;
        } else {
            boxes_[row][h + 9]->setText(front);
            hole_field(new_course_, row, h + 9) = value;
        }
    }
    // The two nines now hold the same values, so the front total's text serves for the back.
    // Handicaps have no total to copy.
    if (row != handicap_row) totals_[row][1]->setText(totals_[row][0]->text());
}

void NewCourseWindow::commit_focused_box() {
    // A click on Save takes the focus from the box being edited first; when
    // the click comes by keyboard shortcut the box still has it.
    QWidget* focused = focusWidget();
    // At most one box can match. When the focus is elsewhere nothing is stored, as the boxes
    // already left have stored their values.
    for (HoleRow row : kHoleRows)
        for (int hole = 1; hole <= kHoles; ++hole)
            if (boxes_[row][hole] == focused) store_box(row, hole);
    new_course_.tee_name = tees_->currentText();
}

void NewCourseWindow::refuse(const RefusalMessage& message) {
    platform::beep();
    platform::msg_box(this, message.text, platform::style::critical, message.title);
}

// Each step that refuses ends the save, the window keeping what was typed.
void NewCourseWindow::save() {
    commit_focused_box();
    // The order counts, and the first false skips the rest. The pars must be complete before the
    // defaults, since a missing course rating becomes their sum, and the golfer is asked about
    // empty ratings before anything is put in their place.
    if (!holes_complete() || !ratings_confirmed() || !take_defaults()) return;
    // Runs after the checks because the counts depend on the final pars, lengths and unit.
    complete_course();
    const std::optional<QString> path = choose_new_file();
    // Cancelling the file dialog or a failed write ends here with the window still open, so Save
    // can be clicked again.
    if (!path || !write_new_course(*path)) return;
    after_write(*path);
}

// Every hole needs its par, then its length, then its handicap.
bool NewCourseWindow::holes_complete() {
    if (const auto problem = missing_hole_problem(new_course_)) {
        refuse(*problem);
        return false;
    }
    return true;
}

// An empty rating box asks first: the defaults may not be what the golfer wants.
bool NewCourseWindow::ratings_confirmed() {
    // Only an empty box raises the question. A typed slope of 0 passes without it and becomes the
    // standard slope in take_defaults.
    if (!rating_->text().isEmpty() && !slope_->text().isEmpty()) return true;
    platform::beep();
    // Any answer but No lets the save go on.
    return platform::msg_box(this, missing_ratings_question(), platform::style::question | platform::style::yes_no,
                             missing_ratings_title()) != platform::Answer::no;
}

// Defaults for what was left empty, kept in the working record so that
// the next course set up from this one starts from them.
bool NewCourseWindow::take_defaults() {
    // The defaults go in before the slope is judged: a slope of 0 has become 113 and passes, while
    // a 60 is kept and refused. The boxes are not updated, so a name left empty still looks empty
    // though the record now holds its default.
    take_name_defaults(new_course_);
    take_rating_defaults(new_course_);
    // The narrowest slope rule: a new course comes from its scorecard.
    if (const auto problem = slope_rating_problem(new_course_.slope_rating)) {
        refuse(*problem);
        return false;
    }
    return true;
}

// What follows from the holes, and the dates. The fairways are the
// course's offer; a blank card counts its own boxes.
void NewCourseWindow::complete_course() {
    // With four par 3s among the 18 holes the course offers 14 fairways.
    new_course_.fairway_holes = count_fairway_holes(new_course_);
    new_course_.count_holes_by_length_class = count_holes_by_length_class(new_course_);
    // No round has been played yet, so both dates start as today.
    new_course_.first_round_date = new_course_.last_round_date = platform::today_day_number();
}

// The course goes into a new file; nullopt when the dialog is cancelled.
std::optional<QString> NewCourseWindow::choose_new_file() {
    // The dialog belongs to the main window and is shared, so its title, name, flags, extension
    // and filter are all set here instead of relying on what an earlier use left in them.
    platform::CommonDialog& dialog = main_.file_dialog();
    dialog.title = QStringLiteral("Create a NEW COURSE File");
    dialog.file_name.clear();
    dialog.flags = platform::file_flags::overwrite_prompt | platform::file_flags::hide_read_only |
                   platform::file_flags::extension_different | platform::file_flags::path_must_exist;
    dialog.default_ext = QStringLiteral("crs");
    dialog.filter = QStringLiteral("Course Files (*.crs)|*.crs|");
    if (!dialog.show_save(this)) return std::nullopt;
    return dialog.file_name;
}

// A golfer must know when his course was not saved.
bool NewCourseWindow::write_new_course(const QString& path) {
    // The record is only read here, so after a failure the boxes and the record still hold the
    // entries for another try.
    if (write_course_file(path, new_course_, CourseWriterKind::course_setup)) return true;
    tell_course_file_unsaved(this, path,
                             QStringLiteral("Check that the folder exists and may be written to, then click Save "
                                            "again. Nothing you typed has been lost."));
    return false;
}

// Saved: the course commands wait for the next course to be opened, which
// is this one unless the golfer sets up another.
void NewCourseWindow::after_write(const QString& path) {
    // The file exists by now, so its path is noted and the commands are disabled before the
    // questions: they stay that way while another course is being entered.
    session().course_file_path = path;
    main_.disable_course_commands_but_last20();
    if (platform::msg_box(this, QStringLiteral("Do you wish to Set up a Another Course."),
                          platform::style::question | platform::style::yes_no, QString()) == platform::Answer::yes) {
        const bool same_course =
            platform::msg_box(this, QStringLiteral("Do you wish to use the same course data but only change the player"),
                              platform::style::question | platform::style::yes_no, QString()) == platform::Answer::yes;
        // Yes to the second question keeps all but the player's name; any other answer also clears
        // the course. In both cases the window stays open for the next entry.
        clear_for_next_course(same_course);
        name_->setFocus();
        return;
    }
    // The saved file is read back through the normal opening. If that fails, accept() is not
    // reached and the window stays open, though the file has been written.
    if (!open_course_at(path, main_)) {
        tell_saved_course_unreadable(this, path);
        return;
    }
    accept();
}

void NewCourseWindow::clear_for_next_course(bool keep_course) {
    name_->clear();
    // Needed besides clearing the box: if the name was left empty, the record holds "N/A" from
    // take_name_defaults, while the box is already empty and emits no textChanged to remove it.
    new_course_.player_name.clear();
    if (keep_course) return;
    tees_->setCurrentIndex(-1);
    tees_->setEditText(QString());
    // The boxes are cleared before the record is replaced, so whatever their handlers store on the
    // way is overwritten. The hole boxes do not store on a change of text, so without the new
    // record below the old pars, lengths and handicaps would remain and pass the check for missing
    // holes.
    for (ui::TextBox* b : {course_, rating_, slope_}) b->clear();
    for (auto& row : boxes_)
        for (int hole = 1; hole <= kHoles; ++hole) row[hole]->clear();
    for (auto& row : totals_)
        for (QLabel* t : row) t->clear();
    // The unit outlives the reset because the radio buttons and length captions are not touched; a
    // fresh record would say yards while "Metres" is still selected.
    const int16 unit = new_course_.course_options[1];
    new_course_ = CourseRecord();
    new_course_.course_options[1] = unit;
}

void NewCourseWindow::keyPressEvent(QKeyEvent* event) {
    // QDialog would take Escape as Cancel and close the window, losing all that was typed.
    // Accepting the event here stops that; other keys keep the dialog's usual handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace course
