#include "text_box.h"

#include "platform/numbers.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QValidator>

namespace ui {

namespace {

// Asks the box whether a text that arrived without keys can stand.
class StorableValidator : public QValidator {
public:
    explicit StorableValidator(const TextBox* box) : QValidator(const_cast<TextBox*>(box)), box_(box) {}
    State validate(QString& input, int&) const override { return box_->storable(input) ? Acceptable : Invalid; }

private:
    const TextBox* box_;
};

}  // namespace

QString candidate_text(const QString& text, int selection_start, int selection_length, int caret, QChar c) {
    if (selection_length > 0) return text.left(selection_start) + c + text.mid(selection_start + selection_length);
    return text.left(caret) + c + text.mid(caret);
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    setValidator(new StorableValidator(this));
    // A caret the program places (a new text puts it at the end) is kept.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
        if (!showing_start_) caret_left_ = -1;
    });
}

void TextBox::set_filter(Filter f, int min, int max) {
    filter_ = f;
    min_ = min;
    max_ = max;
}

bool TextBox::storable(const QString& text) const {
    if (refuse_quote_ && text.contains(u'"')) return false;
    if (int16_guard_ && !platform::fits_int16(platform::round_half_even(platform::leading_value(text)))) return false;
    return !storable_check_ || storable_check_(text);
}

bool TextBox::accepts(QChar c) const {
    if (c == u'\b') return true;
    if (c == u'"' && refuse_quote_) return false;
    switch (filter_) {
        case Filter::any: return true;
        case Filter::digits_range: {
            if (c < u'0' || c > u'9') return false;
            const QString candidate =
                candidate_text(text(), selectionStart(), static_cast<int>(selectedText().size()), cursorPosition(), c);
            const double v = platform::leading_value(candidate);
            return v >= min_ && v <= max_;
        }
        case Filter::decimal: {
            if (c >= u'0' && c <= u'9') return true;
            if (c != u'.') return false;
            const QString candidate =
                candidate_text(text(), selectionStart(), static_cast<int>(selectedText().size()), cursorPosition(), c);
            return candidate.count(u'.') == 1;
        }
    }
    return true;
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    restore_caret();
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString typed = event->text();
    QChar c;
    if (typed.size() == 1 && typed[0].isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        c = typed[0];
    else if (filter_ != Filter::any && (event->modifiers() & Qt::ControlModifier) && event->key() >= Qt::Key_A &&
             event->key() <= Qt::Key_Z)
        c = QChar(event->key() - Qt::Key_A + 1);  // the control character the key types
    if (c.isNull()) {
        QLineEdit::keyPressEvent(event);  // types no character: arrows, Home, End, Tab
        return;
    }
    if (!accepts(c)) {
        event->accept();  // dropped without a sound
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::focusInEvent(QFocusEvent* event) {
    restore_caret();
    const int caret = cursorPosition();  // before Qt's own select-on-Tab moves it
    QLineEdit::focusInEvent(event);
    switch (on_focus_) {
        case OnFocus::nothing: break;
        case OnFocus::select_all:
            selectAll();
            // A mouse click places the caret after the focus arrives; select again then.
            if (event->reason() == Qt::MouseFocusReason) QTimer::singleShot(0, this, [this] { selectAll(); });
            break;
        case OnFocus::select_caret_to_end:
            setSelection(caret, static_cast<int>(text().size()) - caret);
            break;
    }
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    QLineEdit::focusOutEvent(event);
    const QPointer<TextBox> alive(this);
    emit lost_focus(reason);
    // Another window in front, or a popup of the box's own, leaves the box
    // the focus of its window: it keeps its caret and selection then.
    if (!alive || hasFocus() || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
    show_start();
}

void TextBox::restore_caret() {
    // Only where the box still shows the start of the text it was left with:
    // a text the program put in since (even with its signals blocked) keeps
    // the caret the program gave it.
    const int caret = caret_left_;
    caret_left_ = -1;
    if (caret >= 0 && cursorPosition() == 0 && text() == text_left_) setCursorPosition(caret);
}

// A line edit scrolls its text to the caret: with the caret at the start,
// a text longer than the box shows its beginning, not its end.
void TextBox::show_start() {
    const int caret = cursorPosition();
    showing_start_ = true;
    setCursorPosition(0);
    showing_start_ = false;
    caret_left_ = caret;
    text_left_ = text();
}

}  // namespace ui
