#include "text_box.h"

#include "platform/numbers.h"

#include <QKeyEvent>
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

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) { setValidator(new StorableValidator(this)); }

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
    QLineEdit::focusOutEvent(event);
    emit lost_focus(event->reason());
}

}  // namespace ui
