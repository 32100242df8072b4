#include "dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace platform {

namespace {

QtResponder g_qt_responder;
Responder* g_responder = nullptr;

// Message texts break lines with CR LF or a lone CR; Qt wants LF.
QString display_text(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// The widest line of a message box's text: a box grows as wide as the
// screen's available area on a small screen, else to 1000 pixels at most,
// and its icon, margins and frame take the rest.
int widest_line() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int area = screen ? screen->availableGeometry().width() : 640;
    const int widest_box = area <= 1024 ? area : std::min(area - 480, 1000);
    return std::max(140, widest_box - 120);
}

// What a box repeats leaves room on its line for the quotes or the comma
// beside it.
int echo_room() { return widest_line() - 40; }

constexpr char16_t kEchoStart = 0x2068;  // first strong isolate
constexpr char16_t kEchoEnd = 0x2069;    // pop directional isolate

// A box breaks its lines between words, and at a slash, a dash or an
// ellipsis as well. What it repeats is kept on one line: no-break spaces
// for its blanks, a word joiner wherever else a line could break.
QString keep_echoes_on_one_line(const QString& text) {
    QString shown;
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype start = text.indexOf(QChar(kEchoStart), from);
        const qsizetype end = start < 0 ? -1 : text.indexOf(QChar(kEchoEnd), start);
        if (end < 0) break;
        shown += QStringView(text).mid(from, start - from);
        QString echoed = text.mid(start, end + 1 - start);
        echoed.replace(u' ', QChar(0x00A0));
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, echoed);
        qsizetype at_last = 0;
        for (qsizetype at = finder.toNextBoundary(); at > 0 && at < echoed.size() - 1; at = finder.toNextBoundary()) {
            shown += QStringView(echoed).mid(at_last, at - at_last);
            shown += QChar(0x2060);  // word joiner
            at_last = at;
        }
        shown += QStringView(echoed).mid(at_last);
        from = end + 1;
    }
    shown += QStringView(text).mid(from);
    return shown;
}

// A file dialog's icons and types come from what the folder says of each
// entry, never from its bytes. Qt's own lookup asks the MIME database,
// which reads a file whose name tells it nothing: a device, a pipe or
// /proc/kmsg in a listed folder then blocks the program for good.
class EntryIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& info) const override {
        if (info.isRoot()) return icon(Drive);
        const QStyle* style = QApplication::style();
        if (info.isDir()) return info.isSymLink() ? style->standardIcon(QStyle::SP_DirLinkIcon) : icon(Folder);
        return info.isSymLink() ? style->standardIcon(QStyle::SP_FileLinkIcon) : icon(File);
    }

    QString type(const QFileInfo& info) const override {
        if (info.isRoot()) return QStringLiteral("Drive");
        if (info.isDir()) return QStringLiteral("Folder");
        if (info.isFile()) return QStringLiteral("File");
        if (info.isSymLink()) return QStringLiteral("Shortcut");  // to nothing
        return QStringLiteral("Unknown");  // a pipe, a device, a socket
    }
};

QLabel* message_label(const QMessageBox& box) { return box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")); }

// The font a box's text is drawn in.
QFont message_font(const QMessageBox& box) {
    const QLabel* label = message_label(box);
    return label ? label->font() : box.font();
}

}  // namespace

Responder& responder() { return g_responder ? *g_responder : g_qt_responder; }
void set_responder(Responder* r) { g_responder = r; }

Answer msg_box(QWidget* parent, const QString& text, BoxStyle style, const QString& title) {
    return responder().message_box(parent, text, style, title);
}
void beep() { responder().beep(); }
std::optional<QString> input_box(QWidget* parent, const QString& prompt, const QString& title,
                                 const QString& default_text) {
    return responder().input_box(parent, prompt, title, default_text);
}

QString echo(const QString& text) {
    QString line = without_echo_marks(text);
    for (QChar& c : line) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    const QMessageBox probe;
    const QString shown = QFontMetrics(message_font(probe)).elidedText(line, Qt::ElideMiddle, echo_room());
    return QChar(kEchoStart) + shown + QChar(kEchoEnd);
}

QString without_echo_marks(QString text) {
    text.remove(QChar(kEchoStart));
    text.remove(QChar(kEchoEnd));
    return text;
}

std::unique_ptr<QMessageBox> make_message_box(QWidget* parent, const QString& text, BoxStyle style, const QString& title) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(title);
    box->setText(keep_echoes_on_one_line(display_text(text)));
    box->setTextFormat(Qt::PlainText);
    switch (style.icon()) {
        case BoxIcon::critical: box->setIcon(QMessageBox::Critical); break;
        case BoxIcon::question: box->setIcon(QMessageBox::Question); break;
        case BoxIcon::exclamation: box->setIcon(QMessageBox::Warning); break;
        case BoxIcon::information: box->setIcon(QMessageBox::Information); break;
        case BoxIcon::none: box->setIcon(QMessageBox::NoIcon); break;
    }
    switch (style.buttons()) {
        case BoxButtons::ok_cancel:
            box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box->setDefaultButton(QMessageBox::Ok);
            box->setEscapeButton(QMessageBox::Cancel);
            break;
        case BoxButtons::yes_no:
            box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box->setDefaultButton(QMessageBox::Yes);
            break;
        case BoxButtons::ok_only: box->setStandardButtons(QMessageBox::Ok); break;
    }
    return box;
}

Answer QtResponder::message_box(QWidget* parent, const QString& text, BoxStyle style, const QString& title) {
    const std::unique_ptr<QMessageBox> box = make_message_box(parent, text, style, title);
    switch (box->exec()) {
        case QMessageBox::Cancel: return Answer::cancel;
        case QMessageBox::Yes: return Answer::yes;
        case QMessageBox::No: return Answer::no;
        default: return Answer::ok;
    }
}

void QtResponder::beep() { QApplication::beep(); }

std::optional<QString> QtResponder::input_box(QWidget* parent, const QString& prompt, const QString& title,
                                              const QString& default_text) {
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title, display_text(prompt), QLineEdit::Normal, default_text, &ok);
    if (!ok) return std::nullopt;
    return text;
}

void QtResponder::about_box(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::about(parent, title, text);
}

std::optional<QString> QtResponder::file_dialog(QWidget* parent, const FileDialogRequest& request) {
    // Made before the dialog, so that it outlives the dialog's model.
    EntryIconProvider icons;
    QFileDialog dialog(parent, request.title);
    // A desktop's own dialog would ignore the icon provider and may look
    // into the files it lists; ours never does.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&icons);
    dialog.setNameFilters(name_filters(request.filter));
    if (!request.file_name.isEmpty()) {
        const QFileInfo info(request.file_name);
        if (info.isAbsolute() && info.dir().exists()) dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    if (request.mode == FileDialogMode::open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        if (!(request.flags & file_flags::overwrite_prompt)) dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (!request.default_ext.isEmpty()) dialog.setDefaultSuffix(request.default_ext);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

ScriptedResponder::ScriptedResponder() : previous_(g_responder) { set_responder(this); }
ScriptedResponder::~ScriptedResponder() { set_responder(previous_); }

Answer ScriptedResponder::message_box(QWidget*, const QString& given, BoxStyle style, const QString& title) {
    const QString text = without_echo_marks(given);
    boxes.push_back({text, title, style, given});
    events.push_back({Event::box, text, title, style, {}});
    if (!answers_.empty()) {
        const Answer a = answers_.front();
        answers_.pop_front();
        return a;
    }
    return style.buttons() == BoxButtons::yes_no ? Answer::yes : Answer::ok;
}

void ScriptedResponder::beep() {
    ++beeps;
    events.push_back({Event::beep, {}, {}, {}, {}});
}

std::optional<QString> ScriptedResponder::input_box(QWidget*, const QString& prompt, const QString& title,
                                                    const QString&) {
    events.push_back({Event::input, prompt, title, {}, {}});
    if (inputs_.empty() || !inputs_.front()) {
        if (!inputs_.empty()) inputs_.pop_front();
        return std::nullopt;  // no answer scripted, or a cancel
    }
    const QString a = *inputs_.front();
    inputs_.pop_front();
    return a;
}

void ScriptedResponder::about_box(QWidget*, const QString& title, const QString& text) {
    events.push_back({Event::about, text, title, {}, {}});
}

std::optional<QString> ScriptedResponder::file_dialog(QWidget*, const FileDialogRequest& request) {
    file_requests.push_back(request);
    events.push_back({Event::file, request.file_name, request.title, {}, request.flags});
    if (files_.empty() || !files_.front()) {
        if (!files_.empty()) files_.pop_front();
        return std::nullopt;  // no answer scripted, or a cancel
    }
    const QString a = *files_.front();
    files_.pop_front();
    return a;
}

bool CommonDialog::show_open(QWidget* parent) { return show(parent, FileDialogMode::open); }
bool CommonDialog::show_save(QWidget* parent) { return show(parent, FileDialogMode::save); }

bool CommonDialog::show(QWidget* parent, FileDialogMode mode) {
    const FileDialogRequest request{mode, title, filter, flags, default_ext, file_name};
    auto chosen = responder().file_dialog(parent, request);
    if (!chosen || chosen->isEmpty()) return false;
    QString path = *chosen;
    if (mode == FileDialogMode::save && !default_ext.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += u'.' + default_ext;
    file_name = QFileInfo(path).absoluteFilePath();
    return true;
}

QStringList name_filters(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts[i];
        QString pattern = parts[i + 1];
        if (desc.isEmpty() && pattern.isEmpty()) continue;
        // "*.*" means every file here, with or without an extension.
        pattern.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        pattern.replace(u';', u' ');
        const qsizetype open = desc.indexOf(u'(');
        if (open >= 0) desc = desc.left(open).trimmed();
        out << QStringLiteral("%1 (%2)").arg(desc, pattern);
    }
    return out;
}

}  // namespace platform
