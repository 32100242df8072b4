#include "changed_file_box.h"

#include "platform/dialogs.h"
#include "platform/text.h"

namespace ui {

namespace {

const QString kTitle = QStringLiteral("File Changed");

QString changed_text(const QString& kind, const QString& path) {
    using platform::kCrLf;
    return QStringLiteral("The ") + kind + kCrLf + platform::echo(path) + kCrLf +
           QStringLiteral("has changed since it was opened.");
}

}  // namespace

bool ask_read_changed_file(QWidget* parent, const QString& kind, const QString& path, const QString& addition) {
    using platform::kCrLf;
    platform::beep();
    const platform::Answer answer = platform::msg_box(
        parent,
        changed_text(kind, path) + kCrLf + kCrLf + QStringLiteral("Read it again and add ") + addition +
            QStringLiteral(" to what it holds now?") + kCrLf + QStringLiteral("No leaves the file as it is."),
        platform::style::yes_no | platform::style::exclamation, kTitle);
    return answer == platform::Answer::yes;
}

void tell_changed_file_read_again(QWidget* parent, const QString& kind, const QString& path, const QString& not_done) {
    using platform::kCrLf;
    platform::beep();
    platform::msg_box(parent,
                      changed_text(kind, path) + kCrLf + kCrLf +
                          QStringLiteral("It has been read again and is shown as it now stands. ") + not_done,
                      platform::style::exclamation, kTitle);
}

}  // namespace ui
