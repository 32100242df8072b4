#include "date_entry.h"

#include "text_box.h"

#include "platform/dates.h"
#include "platform/dialogs.h"

#include <QSignalBlocker>

namespace ui {

bool left_by_user(const QWidget* box, Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && box->window()->isVisible();
}

void refuse_date(TextBox* box) {
    platform::msg_box(box->window(), platform::echo(box->text()) + QStringLiteral(" is not a valid date."),
                      platform::style::information, QString());
    box->setFocus(Qt::OtherFocusReason);
}

DateEntry::DateEntry(TextBox* box, double& round_date) : box_(box), round_date_(round_date) {
    changed_ = QObject::connect(box_, &QLineEdit::textChanged, box_, [this] { state_ = State::unchecked; });
    lost_focus_ = QObject::connect(box_, &TextBox::lost_focus, box_, [this](Qt::FocusReason reason) {
        if (left_by_user(box_, reason)) left();
    });
}

// The box outlives this object while its window goes: the focus leaving it
// then must not call back here.
DateEntry::~DateEntry() {
    QObject::disconnect(changed_);
    QObject::disconnect(lost_focus_);
}

void DateEntry::show(const QString& text) {
    {
        const QSignalBlocker quiet(box_);
        box_->setText(text);
    }
    // The day shown is the day held; today is taken from the box when it is left.
    state_ = round_date_ > 0 ? State::valid : State::unchecked;
}

void DateEntry::show_round_date() {
    show(platform::short_date(round_date_ > 0 ? round_date_ : platform::today_day_number()));
}

void DateEntry::show_cleared() {
    show(round_date_ > 0 ? platform::short_date(round_date_) : platform::today_entry_text());
}

void DateEntry::left() {
    const QString text = box_->text();
    if (const std::optional<double> day = platform::parse_round_day(text)) {
        round_date_ = *day;
        state_ = State::valid;
        return;
    }
    state_ = State::refused;
    refuse_date(box_);
}

bool DateEntry::ready() {
    if (state_ == State::unchecked) left();
    return state_ == State::valid;
}

bool DateEntry::step(int days) {
    if (!ready()) return false;
    if (round_date_ + days <= 0) return false;  // no round on or before day 0
    round_date_ += days;
    {
        const QSignalBlocker quiet(box_);
        box_->setText(platform::short_date(round_date_));
    }
    state_ = State::valid;
    return true;
}

}  // namespace ui
