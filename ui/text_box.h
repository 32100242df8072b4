#pragma once

#include <QLineEdit>
#include <functional>

namespace ui {

// The candidate text a typed character would give: the text before the
// selection, the character, the text after it (at the caret when nothing
// is selected).
QString candidate_text(const QString& text, int selection_start, int selection_length, int caret, QChar c);

// A text box with the key filters and focus behaviour our windows need.
// Only typed characters are filtered; keys that type nothing (Delete,
// arrows, Tab) pass, and pasted text is refused only when it could not be
// stored at all. A filtered box drops the control characters Ctrl+letter
// types, as it drops every character but its own and backspace. A box the
// focus has left shows the start of its text, and the caret is back where
// the user left it when the focus returns.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    enum class Filter {
        any,           // every character
        digits_range,  // a digit when the candidate's value lies in [min, max]
        decimal,       // digits and one point
    };
    enum class OnFocus {
        nothing,
        select_all,         // the whole text, so the next digit replaces it
        select_caret_to_end,
    };

    explicit TextBox(QWidget* parent = nullptr);

    void set_filter(Filter f, int min = 0, int max = 0);
    void set_on_focus(OnFocus f) { on_focus_ = f; }
    // The guards below are independent: each one set holds, in any order.
    // Pasted text whose value, rounded, does not fit a 16-bit field is refused.
    void set_int16_guard(bool on) { int16_guard_ = on; }
    // A text stored in a file can never hold a double quote: typed, it is
    // dropped; pasted text holding one is refused.
    void set_refuse_double_quote(bool on) { refuse_quote_ = on; }
    // A window's own test of text that arrives without keys (pasting): the
    // text is refused when it returns false.
    void set_storable_check(std::function<bool(const QString&)> check) { storable_check_ = std::move(check); }

    // Whether the whole text could stand in the box, as every guard decides.
    bool storable(const QString& text) const;

    // Whether a typed character goes through, as keyPressEvent decides.
    bool accepts(QChar c) const;

signals:
    void lost_focus(Qt::FocusReason reason);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void show_start();
    void restore_caret();

    Filter filter_ = Filter::any;
    int min_ = 0;
    int max_ = 0;
    OnFocus on_focus_ = OnFocus::nothing;
    bool refuse_quote_ = false;
    bool int16_guard_ = false;
    std::function<bool(const QString&)> storable_check_;
    int caret_left_ = -1;  // where the caret was when the focus left; -1 once the program moved it
    QString text_left_;
    bool showing_start_ = false;
};

}  // namespace ui
