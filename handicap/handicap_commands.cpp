#include "handicap_commands.h"

#include "new_handicap_file_dialog.h"
#include "handicap_window.h"
#include "open_handicap_file.h"

#include "course/session.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "scores/round_save.h"
#include "scores/scorecard_window.h"

#include <QDir>
#include <QPointer>
#include <QPushButton>

using platform::kCrLf;

namespace handicap {

namespace {

QPointer<HandicapWindow> g_window;

QString problem_text(platform::FileProblem problem) {
    using platform::FileProblem;
    switch (problem) {
        case FileProblem::bad_name: return QStringLiteral("The file name is not valid.");
        case FileProblem::not_found: return QStringLiteral("The file does not exist.");
        case FileProblem::no_folder: return QStringLiteral("The folder does not exist.");
        case FileProblem::no_access: return QStringLiteral("The file may not be opened for that access.");
        case FileProblem::disk_full: return QStringLiteral("The disk is full.");
        case FileProblem::io_error: return QStringLiteral("The disk could not be read or written.");
        case FileProblem::none: break;
    }
    return QStringLiteral("It is incomplete or is not a handicap file.");
}

// The two open dialogs of a handicap file ask alike but for their filter.
void set_up_open_dialog(platform::CommonDialog& dialog, const QString& filter) {
    dialog.title = QStringLiteral("Open an existing HANDICAP File");
    dialog.flags =
        platform::file_flags::file_must_exist | platform::file_flags::path_must_exist | platform::file_flags::hide_read_only;
    dialog.filter = filter;
}
// The main window's dialog, shared by its other commands, offers all files too.
void set_up_main_window_open(platform::CommonDialog& dialog) {
    set_up_open_dialog(dialog, QStringLiteral("Handicap files (*.hcp)|*.hcp|All Files (*.*)|*.*|"));
}
// The scorecard's own dialog, asked from a round, offers handicap files alone.
void set_up_scorecard_open(platform::CommonDialog& dialog) {
    set_up_open_dialog(dialog, QStringLiteral("Handicap files (*.hcp)|*.hcp|"));
}

}  // namespace

void close_handicap_window() {
    HandicapWindow* w = g_window.data();
    if (!w) return;
    g_window = nullptr;
    // One shown beside the main window goes now, so that a new one can load.
    const bool beside = w->testAttribute(Qt::WA_DeleteOnClose);
    w->done_click();
    if (beside) delete w;
}

void show_handicap_window(QWidget* parent) {
    close_handicap_window();
    auto* w = new HandicapWindow(parent);
    w->setAttribute(Qt::WA_DeleteOnClose);
    g_window = w;
    w->show();
}

void show_handicap_window_modal(scores::ScorecardWindow& scorecard) {
    // A window open beside the main window still shows the file it opened
    // with: it makes way for one that loads the file just read, and the
    // score just handed over stays for the new one.
    course::SessionState& session = course::session();
    const int16 pending = session.pending_adjusted_score;
    close_handicap_window();
    session.pending_adjusted_score = pending;
    HandicapWindow w(&scorecard, &scorecard);
    g_window = &w;
    w.exec();
}

void report_unreadable(QWidget* parent, const QString& path, platform::FileProblem problem) {
    platform::beep();
    platform::msg_box(parent,
                      QStringLiteral("The handicap file") + kCrLf + platform::echo(QDir::toNativeSeparators(path)) +
                          kCrLf +
                          QStringLiteral("could not be read. ") + problem_text(problem),
                      platform::style::critical, QStringLiteral("File Error"));
}

void report_unwritable(QWidget* parent, const QString& path, platform::FileProblem problem) {
    platform::beep();
    platform::msg_box(parent,
                      QStringLiteral("The handicap file") + kCrLf + platform::echo(QDir::toNativeSeparators(path)) +
                          kCrLf +
                          QStringLiteral("could not be written. ") + problem_text(problem) + kCrLf + kCrLf +
                          QStringLiteral("Nothing was changed."),
                      platform::style::critical, QStringLiteral("File Error"));
}

void report_changed_unreadable(QWidget* parent, const QString& path, platform::FileProblem problem) {
    platform::beep();
    platform::msg_box(parent,
                      QStringLiteral("The handicap file") + kCrLf + platform::echo(QDir::toNativeSeparators(path)) +
                          kCrLf + QStringLiteral("has changed since it was opened and could not be read again. ") +
                          problem_text(problem) + kCrLf + kCrLf + QStringLiteral("Nothing was written."),
                      platform::style::critical, QStringLiteral("File Error"));
}

bool open_handicap_file_at(QWidget* parent, const QString& path) {
    platform::FileProblem problem = platform::FileProblem::none;
    if (!open_handicap_file(path, &problem)) {
        report_unreadable(parent, path, problem);
        return false;
    }
    return true;
}

bool open_handicap_file_command(QWidget* parent, platform::CommonDialog& dialog, OpenedFrom from) {
    set_up_main_window_open(dialog);
    if (!dialog.show_open(parent) || dialog.file_name.isEmpty()) return false;
    if (!open_handicap_file_at(parent, dialog.file_name)) return false;
    if (from == OpenedFrom::menu) course::session().round_date = 0;
    show_handicap_window(parent);
    return true;
}

void new_handicap_file_command(QWidget* parent, platform::CommonDialog& dialog) {
    NewHandicapFileDialog form(dialog, parent);
    form.exec();
    if (form.saved()) show_handicap_window(parent);
}

void hand_round_over(scores::ScorecardWindow& scorecard) {
    scores::RoundEntry& round = scorecard.round();
    course::session().pending_adjusted_score = scores::handed_over_score(round, course::current_course().course_handicap);

    if (!round.handicap_file_loaded) {
        platform::CommonDialog& dialog = scorecard.handicap_file_dialog;
        set_up_scorecard_open(dialog);
        if (!dialog.show_open(&scorecard)) return;
        if (dialog.file_name.isEmpty()) {
            scorecard.disable_update_handicap();
            return;
        }
        if (!open_handicap_file_at(&scorecard, dialog.file_name)) return;
        round.handicap_file_loaded = true;
    }
    show_handicap_window_modal(scorecard);
}

}  // namespace handicap
