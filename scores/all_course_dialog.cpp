#include "all_course_dialog.h"

#include "all_course_file.h"

#include "platform/text.h"
#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/twips.h"
#include "ui/controls.h"
#include "ui/path_label.h"
#include "ui/window_services.h"
#include "ui/window_style.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "platform/paths.h"

using platform::kCrLf;

namespace scores {

namespace {

// The frames' explanations wrap within their width.
QLabel* wrapped(QLabel* l) {
    l->setWordWrap(true);
    return l;
}

QToolButton* square_button(QWidget* parent, const char* name, const QRect& geometry) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(QIcon(platform::program_file(QStringLiteral("check_button.png"))));
    b->setIconSize(QSize(28, 28));
    b->setGeometry(geometry);
    return b;
}

// Tells the user why the file failed; nothing for a file that is not an
// all-course file, where the window simply comes back.
void report(QWidget* parent, platform::FileProblem problem) {
    const ProblemMessage m = all_course_problem_message(problem);
    if (!m.text.isEmpty()) platform::msg_box(parent, m.text, platform::style::exclamation, m.title);
}

}  // namespace

ProblemMessage all_course_problem_message(platform::FileProblem problem) {
    using platform::FileProblem;
    const QString file_error = QStringLiteral("File Error"), disk_error = QStringLiteral("Disk Error");
    switch (problem) {
        case FileProblem::none: break;
        case FileProblem::bad_name: return {QStringLiteral("Invalid file name."), file_error};
        case FileProblem::not_found:
            return {QStringLiteral("Cannot find file. Click CHANGE button to select a file."), file_error};
        case FileProblem::no_access: return {QStringLiteral("Can not open your file for that type of access."), file_error};
        case FileProblem::no_folder: return {QStringLiteral("The path specified does not exist."), file_error};
        case FileProblem::io_error: return {QStringLiteral("Invalid disk error."), disk_error};
        case FileProblem::disk_full: return {QStringLiteral("Your disk is full."), disk_error};
    }
    return {};
}

AllCourseDialog::AllCourseDialog(AllStatsSettings& settings, platform::CommonDialog& dialog, const QString& player_name,
             std::function<void()> uncheck_menu_item, QWidget* parent)
    : QDialog(parent),
      settings_(settings),
      dialog_(dialog),
      player_name_(player_name),
      uncheck_menu_item_(std::move(uncheck_menu_item)) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("All Course Statistics"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFont(ui::window_font());
    setFixedSize(platform::px(5880), platform::px(4440));

    auto frame = [this](const char* name, const QRect& geometry) {
        auto* f = new QGroupBox(this);
        f->setObjectName(QString::fromLatin1(name));
        f->setGeometry(geometry);
        return f;
    };
    QGroupBox* question = frame("SSFrame1", platform::px_rect(120, 60, 5640, 900));
    wrapped(ui::make_label(question, "Label1",
          QStringLiteral("Do you wish to add this score to a combination (all course) statistics file covering the key "
                         "stats for all the courses you play."),
          platform::px_rect(120, 90, 5400, 720)));

    QGroupBox* add_frame = frame("SSFrame2", platform::px_rect(120, 1020, 5640, 1740));
    auto* add_button = square_button(add_frame, "SSCommand1", platform::px_rect(180, 180, 555, 555));
    wrapped(ui::make_label(add_frame, "Label2", QStringLiteral("ADD this Score."), platform::px_rect(840, 300, 2100, 315)));
    auto* create = ui::make_button(add_frame, QStringLiteral("SSCommand4"), QStringLiteral("Create NEW"),
                                   platform::px_rect(3840, 150, 1560, 375));
    auto* change = ui::make_button(add_frame, QStringLiteral("SSCommand3"), QStringLiteral("Change File"),
                                   platform::px_rect(3840, 600, 1560, 375));
    wrapped(ui::make_label(add_frame, "Label3", QStringLiteral("Save it in this File:"), platform::px_rect(180, 1020, 3000, 255)));
    path_label_ = new ui::PathLabel(add_frame);
    path_label_->setObjectName(QStringLiteral("Label4"));
    path_label_->setGeometry(platform::px_rect(180, 1290, 5280, 315));
    path_label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    path_label_->set_path(settings_.all_course_file_path);
    path_label_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    path_label_->setFont(ui::window_font(false));

    QGroupBox* no_frame = frame("SSFrame3", platform::px_rect(120, 2820, 5640, 855));
    auto* no_button = square_button(no_frame, "SSCommand2", platform::px_rect(180, 150, 555, 555));
    no_button->setIcon(QIcon(platform::program_file(QStringLiteral("question.png"))));
    wrapped(ui::make_label(no_frame, "Label5", QStringLiteral("NO! Do not add this score"), platform::px_rect(840, 270, 4200, 315)));

    never_again_ = new QCheckBox(QStringLiteral("Do not show this screen again. I am not interested in this feature."), this);
    never_again_->setObjectName(QStringLiteral("SSCheck1"));
    never_again_->setGeometry(platform::px_rect(120, 3750, 5640, 500));

    connect(add_button, &QToolButton::clicked, this, &AllCourseDialog::add);
    connect(no_button, &QToolButton::clicked, this, &AllCourseDialog::decline);
    connect(change, &QPushButton::clicked, this, &AllCourseDialog::change_file);
    connect(create, &QPushButton::clicked, this, &AllCourseDialog::create_new);
    // Every click takes the main menu's check mark away, checked or not.
    connect(never_again_, &QCheckBox::clicked, this, [this] {
        if (uncheck_menu_item_) uncheck_menu_item_();
    });
    ui::center_form(this);
}

void AllCourseDialog::add() {
    choice_ = AllCourseChoice::add;
    if (!path_label_->text().isEmpty()) {
        accept();
        return;
    }
    platform::msg_box(this,
                      QStringLiteral("Unable to find an All Stats File (.hty). Click NEW to create one or CHANGE FILE "
                                     "to select an existing file"),
                      platform::style::information, QString());
}

void AllCourseDialog::decline() {
    choice_ = AllCourseChoice::decline;
    if (never_again_->isChecked()) settings_.all_course_stats_enabled = 0;
    accept();
}

bool ask_for_all_course_file(QWidget* parent, platform::CommonDialog& dialog) {
    dialog.title = QStringLiteral("Open a ALL STATS File");
    dialog.filter = QStringLiteral("Course Files (*.hty)|*.hty|All Files (*.*)|*.*|");
    dialog.flags = platform::file_flags::file_must_exist | platform::file_flags::path_must_exist |
                   platform::file_flags::hide_read_only;
    return dialog.show_open(parent);
}

void AllCourseDialog::change_file() {
    if (!ask_for_all_course_file(this, dialog_)) return;
    settings_.all_course_file_path = dialog_.file_name;
    path_label_->set_path(dialog_.file_name);
}

void AllCourseDialog::create_new() {
    dialog_.title = QStringLiteral("Create a NEW ALLSTATS File");
    dialog_.file_name.clear();
    dialog_.flags = platform::file_flags::overwrite_prompt | platform::file_flags::hide_read_only |
                    platform::file_flags::extension_different | platform::file_flags::path_must_exist;
    dialog_.default_ext = QStringLiteral("hty");
    dialog_.filter = QStringLiteral("Course Files (*.hty)|*.hty|");
    if (!dialog_.show_save(this)) return;
    const QString path = dialog_.file_name;
    platform::FileProblem problem;
    if (!create_all_course_file(path, player_name_, platform::today_day_number(), &problem)) {
        // Told plainly: the path shown must be a file that exists.
        report(this, problem == platform::FileProblem::none ? platform::FileProblem::io_error : problem);
        return;
    }
    settings_.all_course_file_path = path;
    path_label_->set_path(path);
}

AllCourseChoice AllCourseStep::run(QWidget* parent, const RoundEntry& round, const course::CourseRecord& course) {
    // The stored settings count here, not a file chosen meanwhile for viewing.
    read_all_stats_settings(settings_);
    while (true) {
        AllCourseDialog window(settings_, dialog_, course.player_name, uncheck_menu_item_, parent);
        show_window(window);
        if (window.choice() == AllCourseChoice::decline) return AllCourseChoice::decline;
        const QString path = settings_.all_course_file_path;
        platform::FileProblem problem;
        auto all = read_all_course_file(path, &problem);
        if (!all) {
            report(parent, problem);
            continue;
        }
        add_round_to_all_course_record(*all, round, course, platform::today_day_number());
        // The rewrite is whole or nothing, so a failure leaves the file
        // without this round and ADD may be tried again.
        if (!write_all_course_file(path, *all, &problem)) {
            report(parent, problem == platform::FileProblem::none ? platform::FileProblem::io_error : problem);
            continue;
        }
        if (!write_all_stats_settings(settings_)) {
            // The round is in the file and the step ends, so it is never
            // added twice; only the remembered path is lost.
            platform::msg_box(parent,
                              QStringLiteral("The score was added to ") + platform::echo(path) + QStringLiteral(",") +
                                  kCrLf +
                                  QStringLiteral("but allstats.dat beside the program could not be written, so this "
                                                 "file will not be offered next time."),
                              platform::style::exclamation, QStringLiteral("File Error"));
        }
        return AllCourseChoice::add;
    }
}

}  // namespace scores
