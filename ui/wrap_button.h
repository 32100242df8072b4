#pragma once

#include <QPushButton>

namespace ui {

// A push button whose caption wraps onto a second line when the button
// is narrower than the text, as the course editor's unit buttons need.
class WrapButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace ui
