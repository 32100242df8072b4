#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

class QMessageBox;
class QWidget;

namespace platform {

// A message box's buttons and its icon, with the numbers the box's style
// is made of. A style is one of each: two icons do not make a third.
enum class BoxButtons { ok_only = 0, ok_cancel = 1, yes_no = 4 };
enum class BoxIcon { none = 0, critical = 16, question = 32, exclamation = 48, information = 64 };

class BoxStyle {
public:
    constexpr BoxStyle() = default;
    constexpr BoxStyle(BoxButtons buttons) : buttons_(buttons) {}
    constexpr BoxStyle(BoxIcon icon) : icon_(icon) {}
    constexpr BoxStyle(BoxIcon icon, BoxButtons buttons) : buttons_(buttons), icon_(icon) {}

    constexpr BoxButtons buttons() const { return buttons_; }
    constexpr BoxIcon icon() const { return icon_; }

    bool operator==(const BoxStyle&) const = default;

private:
    BoxButtons buttons_ = BoxButtons::ok_only;
    BoxIcon icon_ = BoxIcon::none;
};

constexpr BoxStyle operator|(BoxIcon icon, BoxButtons buttons) { return {icon, buttons}; }
constexpr BoxStyle operator|(BoxButtons buttons, BoxIcon icon) { return {icon, buttons}; }

// The names the callers spell a style with: platform::style::yes_no.
namespace style {
using enum BoxButtons;
using enum BoxIcon;
}  // namespace style

// Answers of a message box.
enum class Answer { ok = 1, cancel = 2, yes = 6, no = 7 };

enum class FileDialogMode { open, save };

// Flags of the file dialog that change what it does, with the numbers
// they stand for; a set of them is FileFlags.
enum class FileFlag {
    overwrite_prompt = 2,
    hide_read_only = 4,
    extension_different = 1024,
    path_must_exist = 2048,
    file_must_exist = 4096,
};

class FileFlags {
public:
    constexpr FileFlags() = default;
    constexpr FileFlags(FileFlag flag) : bits_(static_cast<int>(flag)) {}

    friend constexpr FileFlags operator|(FileFlags a, FileFlags b) { return FileFlags(a.bits_ | b.bits_); }
    friend constexpr FileFlags operator&(FileFlags a, FileFlags b) { return FileFlags(a.bits_ & b.bits_); }
    // True when any flag is set.
    constexpr explicit operator bool() const { return bits_ != 0; }

    bool operator==(const FileFlags&) const = default;

private:
    constexpr explicit FileFlags(int bits) : bits_(bits) {}
    int bits_ = 0;
};

constexpr FileFlags operator|(FileFlag a, FileFlag b) { return FileFlags(a) | FileFlags(b); }

namespace file_flags {
using enum FileFlag;
}  // namespace file_flags

struct FileDialogRequest {
    FileDialogMode mode = FileDialogMode::open;
    QString title;
    QString filter;  // "desc|pattern|desc|pattern|"
    FileFlags flags;
    QString default_ext;
    QString file_name;
};

// Everything a window asks of the user goes through one responder, so that
// tests can answer by script and see what was shown.
class Responder {
public:
    virtual ~Responder() = default;
    virtual Answer message_box(QWidget* parent, const QString& text, BoxStyle style, const QString& title) = 0;
    virtual void beep() = 0;
    // nullopt when the user cancels.
    virtual std::optional<QString> input_box(QWidget* parent, const QString& prompt, const QString& title,
                                             const QString& default_text) = 0;
    virtual void about_box(QWidget* parent, const QString& title, const QString& text) = 0;
    // The chosen full path, or nullopt when the dialog is cancelled.
    virtual std::optional<QString> file_dialog(QWidget* parent, const FileDialogRequest& request) = 0;
};

Responder& responder();
// Installs a responder (tests); nullptr goes back to the real dialogs.
void set_responder(Responder* r);

Answer msg_box(QWidget* parent, const QString& text, BoxStyle style = {}, const QString& title = QString());
void beep();
std::optional<QString> input_box(QWidget* parent, const QString& prompt, const QString& title,
                                 const QString& default_text = QString());

// What a message repeats of a text the user typed or of a file name: one
// line, its line breaks and other control characters made blanks, and cut
// in the middle with "…" where it is wider than a box may make a line.
// A box grows with what it repeats, so this keeps it within the screen and
// the box's own text whole. The text comes back between the isolate marks
// U+2068 and U+2069, so that the box keeps it on one line and a text typed
// right to left does not reorder the sentence around it; what a scripted
// box records is read without them.
QString echo(const QString& text);
// The text without the marks that echo puts around what it repeats.
QString without_echo_marks(QString text);

// The message box as the real dialogs show it, not yet shown.
std::unique_ptr<QMessageBox> make_message_box(QWidget* parent, const QString& text, BoxStyle style, const QString& title);

// The real dialogs, on Qt.
class QtResponder : public Responder {
public:
    Answer message_box(QWidget* parent, const QString& text, BoxStyle style, const QString& title) override;
    void beep() override;
    std::optional<QString> input_box(QWidget* parent, const QString& prompt, const QString& title,
                                     const QString& default_text) override;
    void about_box(QWidget* parent, const QString& title, const QString& text) override;
    std::optional<QString> file_dialog(QWidget* parent, const FileDialogRequest& request) override;
};

// Answers from a script and keeps a record of what was shown. A box that
// the script does not answer gets its first button (OK or Yes); a file
// dialog or prompt with no scripted answer is cancelled.
class ScriptedResponder : public Responder {
public:
    struct Box {
        QString text;  // as the golfer reads it
        QString title;
        BoxStyle style;
        QString given;  // as the program gave it, what it repeats marked
    };
    struct Event {
        enum Kind { box, beep, input, about, file } kind;
        QString text;
        QString title;
        BoxStyle style;    // of a box
        FileFlags flags;  // of a file dialog
    };

    ScriptedResponder();
    ~ScriptedResponder() override;

    void answer(Answer a) { answers_.push_back(a); }
    void answer_file(std::optional<QString> path) { files_.push_back(std::move(path)); }
    void answer_input(std::optional<QString> text) { inputs_.push_back(std::move(text)); }

    std::vector<Box> boxes;
    std::vector<FileDialogRequest> file_requests;
    std::vector<Event> events;  // boxes, beeps, prompts, about and file dialogs in order
    int beeps = 0;

    Answer message_box(QWidget* parent, const QString& text, BoxStyle style, const QString& title) override;
    void beep() override;
    std::optional<QString> input_box(QWidget* parent, const QString& prompt, const QString& title,
                                     const QString& default_text) override;
    void about_box(QWidget* parent, const QString& title, const QString& text) override;
    std::optional<QString> file_dialog(QWidget* parent, const FileDialogRequest& request) override;

private:
    Responder* previous_;
    std::deque<Answer> answers_;
    std::deque<std::optional<QString>> files_;
    std::deque<std::optional<QString>> inputs_;
};

// A standard open or save dialog that keeps its settings between uses:
// a caller sets what it needs and the rest stays as the last use left it.
class CommonDialog {
public:
    QString title;
    QString filter;
    FileFlags flags;
    QString default_ext;
    QString file_name;  // on success, the chosen full path

    // False when cancelled; nothing changes then.
    bool show_open(QWidget* parent);
    bool show_save(QWidget* parent);

private:
    bool show(QWidget* parent, FileDialogMode mode);
};

// "desc|pattern|" pairs as Qt name filters.
QStringList name_filters(const QString& filter);

}  // namespace platform
