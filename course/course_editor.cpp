#include "course_editor.h"

#include "course_file.h"
#include "course_rules.h"
#include "open_course.h"
#include "session.h"

#include "platform/text.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/twips.h"
#include "ui/controls.h"
#include "ui/drawing3d.h"
#include "ui/text_box.h"
#include "ui/window_services.h"
#include "ui/window_style.h"
#include "ui/wrap_button.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

using platform::kCrLf;

namespace course {

namespace {

// The editor's captions stand right against the box they name.
constexpr Qt::Alignment kCaptionAlign = Qt::AlignRight | Qt::AlignVCenter;

ui::TextBox* box(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* b = new ui::TextBox(parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    b->set_on_focus(ui::TextBox::OnFocus::select_caret_to_end);
    return b;
}

// Text the window puts in a box leaves the caret at its start, so that the
// box entered next has all of it selected.
void show_text(QLineEdit* box, const QString& text) {
    box->setText(text);
    box->setCursorPosition(0);
}

}  // namespace

CourseEditor::CourseEditor(QWidget* parent) : QDialog(parent), canvas_(this) {
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("Edit Course Specifications"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    setModal(true);
    ui::set_background_colour(this, QColor(0xE0, 0xE0, 0xE0));
    setFont(ui::window_font());
    resize(platform::px(7890), platform::px(5655));
    build();
}

CourseEditor::~CourseEditor() {
    for (ui::TextBox* b : findChildren<ui::TextBox*>()) b->disconnect(this);
}

void CourseEditor::build() {
    build_panels();
    build_names();
    build_ratings();
    build_hole_grid();
    build_buttons();
    draw_button_frames();
    set_tab_order();
}

void CourseEditor::build_panels() {
    struct Panel {
        const char* name;
        int left, top, width, height;
    };
    const Panel panels[] = {{"Picture1", 180, 1980, 5865, 1665},
                            {"Picture2", 180, 3690, 5865, 1725},
                            {"Picture3", 180, 1260, 5865, 690},
                            {"Picture4", 180, 180, 5865, 1005}};
    for (int i = 0; i < 4; ++i) {
        auto* p = new platform::PictureBox(this);
        p->setObjectName(QString::fromLatin1(panels[i].name));
        p->set_background(ui::kWindowGrey);
        p->setGeometry(platform::px_rect(panels[i].left, panels[i].top, panels[i].width, panels[i].height));
        panels_[i + 1] = p;
    }
}

// The names panel, with a sunken rectangle inside.
void CourseEditor::build_names() {
    QWidget* names = panels_[4];
    ui::make_label(names, "Label1", QStringLiteral("Name"), platform::px_rect(90, 195, 660, 315), kCaptionAlign);
    names_[0] = box(names, QStringLiteral("Text57"), platform::px_rect(810, 195, 2460, 315));
    ui::make_label(names, "Label3", QStringLiteral("Tee"), platform::px_rect(3330, 195, 480, 315), kCaptionAlign);
    names_[2] = box(names, QStringLiteral("Text59"), platform::px_rect(3870, 195, 1755, 315));
    ui::make_label(names, "Label2", QStringLiteral("Course"), platform::px_rect(90, 570, 660, 315), kCaptionAlign);
    names_[1] = box(names, QStringLiteral("Text58"), platform::px_rect(810, 570, 4815, 315));
    platform::Canvas& c4 = panels_[4]->canvas();
    c4.draw_line(90, 90, 5760, 90, ui::kDarkGrey);
    c4.draw_line(5760, 90, 5760, 900, ui::kWhite);
    c4.draw_line(5760, 900, 90, 900, ui::kWhite);
    c4.draw_line(90, 900, 90, 90, ui::kDarkGrey);
    QString* name_fields[3] = {&working_.player_name, &working_.course_name, &working_.tee_name};
    for (int i = 0; i < 3; ++i) {
        names_[i]->set_refuse_double_quote(true);  // the course file cannot hold one
        connect(names_[i], &QLineEdit::textChanged, this, [field = name_fields[i]](const QString& t) { *field = t; });
    }
}

void CourseEditor::build_ratings() {
    QWidget* ratings = panels_[3];
    ui::make_label(ratings, "Label4", QStringLiteral("Course Rating"), platform::px_rect(90, 180, 1440, 315), kCaptionAlign);
    rating_ = box(ratings, QStringLiteral("Text55"), platform::px_rect(1590, 180, 900, 315));
    ui::make_label(ratings, "Label5", QStringLiteral("Slope Rating"), platform::px_rect(2730, 180, 1380, 315), kCaptionAlign);
    slope_ = box(ratings, QStringLiteral("Text56"), platform::px_rect(4170, 180, 900, 315));
    connect(rating_, &QLineEdit::textChanged, this, [this](const QString& t) {
        working_.course_rating = static_cast<float>(platform::leading_value(t));
    });
    connect(slope_, &QLineEdit::textChanged, this, [this](const QString& t) {
        working_.slope_rating = static_cast<float>(platform::leading_value(t));
    });
}

// The two nines.
void CourseEditor::build_hole_grid() {
    const char* const row_captions[2][3] = {{"Label12", "Label13", "Label14"}, {"Label24", "Label25", "Label26"}};
    const char* const captions[3] = {"Par", "Yards", "Hdcp"};
    const int rows[3] = {450, 810, 1170};
    for (int half = 0; half < 2; ++half) {
        QWidget* p = panels_[half + 1];
        for (HoleRow row : kHoleRows) {
            QLabel* l = ui::make_label(p, QString::fromLatin1(row_captions[half][row]), QString::fromLatin1(captions[row]),
                              platform::px_rect(30, rows[row], 720, 315), kCaptionAlign);
            if (row == length_row) length_captions_[half] = l;
        }
        for (int i = 0; i < 9; ++i) {
            const int hole = half * 9 + i + 1;
            const int left = 810 + 540 * i;
            ui::make_label(p, QStringLiteral("Heading%1").arg(hole), QString::number(hole), platform::px_rect(left, 120, 465, 285),
                  Qt::AlignCenter);
            for (HoleRow row : kHoleRows) {
                const int number = half == 0 ? row * 9 + i + 1 : 27 + row * 9 + i + 1;
                int box_left = left, width = 465;
                if (number == 5) width = 495;
                if (number == 28 || number == 46) box_left = 825;
                ui::TextBox* b = box(p, QStringLiteral("Text%1").arg(number), platform::px_rect(box_left, rows[row], width, 315));
                b->set_int16_guard(true);
                boxes_[row][hole] = b;
                connect(b, &QLineEdit::textChanged, this, [this, row, hole](const QString& t) {
                    hole_field(working_, row, hole) =
                        static_cast<int16>(platform::round_half_even(platform::leading_value(t)));
                });
            }
        }
    }
}

void CourseEditor::build_buttons() {
    auto button = [this](const char* name, const QString& text, int top, int height) {
        auto* b = new ui::WrapButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(platform::px_rect(6210, top, 1500, height));
        b->setAutoDefault(false);
        return b;
    };
    auto* ok = button("Command3", QStringLiteral("OK"), 420, 375);
    auto* save_button = button("Command1", QStringLiteral("Save"), 900, 375);
    auto* cancel = button("Command2", QStringLiteral("Cancel"), 1380, 375);
    convert_ = button("Command4", QStringLiteral("Convert Yards to Metres"), 3660, 555);
    auto* captions_only = button("Command5", QStringLiteral("Change Distance Captions Only"), 4290, 555);
    auto* help = button("Command6", QStringLiteral("Help"), 4920, 375);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(save_button, &QPushButton::clicked, this, &CourseEditor::save);
    connect(convert_, &QPushButton::clicked, this, &CourseEditor::convert_lengths);
    connect(captions_only, &QPushButton::clicked, this, &CourseEditor::change_captions_only);
    connect(help, &QPushButton::clicked, this, &CourseEditor::show_help);
}

void CourseEditor::show_help() {
    const QStringList lines = {
        QStringLiteral("Click the Convert Yards to Metres button to change the distance"),
        QStringLiteral("measurements between Yards and Metres.  Click again"),
        QStringLiteral("to change back.  All distances and captions will be"),
        QStringLiteral("shown in your preferred scale."),
        QString(),
        QStringLiteral("If you are using a old course file where you have entered"),
        QStringLiteral("metric distances but the program shows the captions in yards"),
        QStringLiteral("Click Change Distance Captions Only.  This will change all"),
        QStringLiteral("all program captions to Yards."),
        QString(),
        QStringLiteral("Click SAVE to record the changes in your course file."),
    };
    platform::msg_box(this, lines.join(kCrLf), platform::style::information, QStringLiteral("Distance Conversions"));
}

// The two groups of buttons stand in raised frames on the window itself.
void CourseEditor::draw_button_frames() {
    canvas_.set_pen_width(2);
    for (const auto& [top, bottom] : {std::pair{240, 1800}, std::pair{3510, 5400}}) {
        canvas_.draw_line(6120, top, 7800, top, ui::kWhite);
        canvas_.draw_line(7800, top, 7800, bottom, Qt::black);
        canvas_.draw_line(7800, bottom, 6120, bottom, Qt::black);
        canvas_.draw_line(6120, bottom, 6120, top, ui::kWhite);
    }
    canvas_.set_pen_width(1);
}

void CourseEditor::set_tab_order() {
    std::vector<QWidget*> order;
    for (int half = 0; half < 2; ++half)
        for (HoleRow row : kHoleRows)
            for (int i = 1; i <= 9; ++i) order.push_back(boxes_[row][half * 9 + i]);
    for (QWidget* w : std::initializer_list<QWidget*>{rating_, slope_, names_[0], names_[1], names_[2]})
        order.push_back(w);
    for (const char* name : {"Command3", "Command1", "Command2", "Command4", "Command5", "Command6"})
        order.push_back(findChild<QWidget*>(QString::fromLatin1(name)));
    for (size_t i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
}

void CourseEditor::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    canvas_.paint(p);
}

bool CourseEditor::load() {
    ui::center_form(this);
    for (int i = 1; i <= 4; ++i) ui::draw_sunken_border(panels_[i]->canvas(), 1);
    auto record = read_course_file(session().course_file_path, &known_bytes_);
    if (!record) {
        platform::beep();
        platform::msg_box(parentWidget(),
                          QStringLiteral("The course file") + kCrLf + platform::echo(session().course_file_path) +
                              kCrLf +
                              QStringLiteral("can no longer be read: it was moved, deleted or damaged since it was "
                                             "opened.") + kCrLf + kCrLf +
                              QStringLiteral("The open course has not been changed."),
                          platform::style::critical, QStringLiteral("File Error"));
        return false;
    }
    working_ = std::move(*record);
    const CourseRecord shown = working_;
    show_text(names_[0], shown.player_name);
    show_text(names_[1], shown.course_name);
    show_text(names_[2], shown.tee_name);
    show_text(rating_, platform::blank_led(shown.course_rating));
    show_text(slope_, platform::blank_led(shown.slope_rating));
    for (int h = 1; h <= kHoles; ++h) {
        show_text(boxes_[par_row][h], platform::blank_led(static_cast<int>(shown.par_by_hole[h])));
        show_text(boxes_[length_row][h], platform::shortest(static_cast<int>(shown.length_by_hole[h])));
        show_text(boxes_[handicap_row][h], platform::blank_led(static_cast<int>(shown.handicap_by_hole[h])));
    }
    // Showing a value stores it back unchanged, but a rating's text holds
    // only seven digits: keep the file's own values.
    working_ = shown;
    show_unit_captions();
    return true;
}

void CourseEditor::show_unit_captions() {
    const bool metres = working_.distance_unit() == DistanceUnit::metres;
    convert_->setText(metres ? QStringLiteral("Convert Metres to Yards") : QStringLiteral("Convert Yards to Metres"));
    for (QLabel* l : length_captions_) l->setText(length_caption(working_.distance_unit()));
}

void CourseEditor::convert_lengths() {
    // The boxes store what they show, so the new lengths reach the working
    // copy through them.
    CourseRecord converted = working_;
    convert_hole_lengths(converted);
    working_.course_options[1] = converted.course_options[1];
    for (int h = 1; h <= kHoles; ++h)
        show_text(boxes_[length_row][h], platform::shortest(static_cast<int>(converted.length_by_hole[h])));
    show_unit_captions();
}

void CourseEditor::change_captions_only() {
    switch_distance_unit(working_);
    show_unit_captions();
}

// The strokes of past rounds follow their holes into the new classes.
bool CourseEditor::recount_or_tell(CourseRecord& course) {
    if (recount_for_edit(course)) return true;
    platform::beep();
    platform::msg_box(this,
                      QStringLiteral("The strokes played on this course are too many to regroup by hole length.") +
                          kCrLf + QStringLiteral("The course file has not been changed."),
                      platform::style::critical, QStringLiteral("File Error"));
    return false;
}

void CourseEditor::save() {
    if (const int hole = first_overlong_hole(working_)) {
        platform::beep();
        platform::msg_box(this,
                          QStringLiteral("The yardage entered for Hole #") + platform::blank_led(hole) +
                              QStringLiteral(" is incorrect."),
                          platform::style::critical, QStringLiteral("Incorrect Yardage"));
        return;
    }
    CourseRecord recounted = working_;
    if (!recount_or_tell(recounted)) return;
    // The editor checks no rating's range, as it never has; but a rating
    // typed beyond what a single holds ("1e39") has no number the file could keep.
    if (!rating_storable(recounted.course_rating) || !rating_storable(recounted.slope_rating)) {
        platform::beep();
        platform::msg_box(this,
                          QStringLiteral("The Course Rating and the Slope Rating must be numbers the course file can "
                                         "hold.") +
                              kCrLf + QStringLiteral("The course file has not been changed."),
                          platform::style::critical, QStringLiteral("File Error"));
        return;
    }
    const QString& path = session().course_file_path;
    // Rounds another copy of the program saved since the editor read the
    // file stay in it, under the specification edited here.
    CourseRecord now;
    QByteArray now_bytes;
    switch (check_course_file_before_save(this, path, known_bytes_, QStringLiteral("the specifications edited here"),
                                          QStringLiteral("Your changes are still here."), now, now_bytes)) {
        case SaveOverCourseFile::leave: return;
        case SaveOverCourseFile::read_again:
            take_specification(now, working_);
            working_ = now;
            known_bytes_ = now_bytes;
            recounted = working_;
            if (!recount_or_tell(recounted)) return;
            break;
        case SaveOverCourseFile::as_known: break;
    }
    if (!write_course_file(path, recounted, CourseWriterKind::course_edit, nullptr, &known_bytes_)) {
        tell_course_file_unsaved(this, path,
                                 QStringLiteral("Check that it may be written to, then click Save again. Your changes "
                                                "are still here and the file is as it was."));
        return;
    }
    working_ = recounted;
    // The open course becomes exactly what the file now holds; one that
    // cannot be read back would leave it stale without a word.
    reopen_saved_course(this, path);
}

void CourseEditor::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace course
