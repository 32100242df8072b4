#include "ui/text_box.h"

#include "../support/box_checks.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Pasted text goes through the box's guards; each guard set holds whatever
// was set before or after it.
TEST(TextBoxGuards, EachHoldsInAnyOrder) {
    for (bool quote_first : {false, true}) {
        ui::TextBox box;
        if (quote_first) box.set_refuse_double_quote(true);
        box.set_int16_guard(true);
        if (!quote_first) box.set_refuse_double_quote(true);
        box.set_storable_check([](const QString& t) { return !t.contains(u'x'); });
        box.insert(QStringLiteral("40000"));
        EXPECT_EQ(box.text(), "") << quote_first;
        box.insert(QStringLiteral("1\"2"));
        EXPECT_EQ(box.text(), "") << quote_first;
        box.insert(QStringLiteral("12x"));
        EXPECT_EQ(box.text(), "") << quote_first;
        box.insert(QStringLiteral("32767"));
        EXPECT_EQ(box.text(), "32767") << quote_first;
    }
}

// A box the focus has left shows the start of a text longer than itself;
// the caret is back where the user left it when he returns, or when another
// window only passed in front.
TEST(TextBoxFocus, LeftItShowsItsStartAndTheCaretComesBack) {
    QWidget window;
    ui::TextBox box(&window), next(&window);
    box.setGeometry(10, 10, 80, 22);
    next.setGeometry(10, 40, 80, 22);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QString typed = QStringLiteral("Championship Black Tees");
    box.setFocus(Qt::TabFocusReason);
    QTest::keyClicks(&box, typed);
    QTest::keyClick(&box, Qt::Key_Left);

    for (Qt::FocusReason reason : {Qt::TabFocusReason, Qt::MouseFocusReason, Qt::OtherFocusReason}) {
        SCOPED_TRACE(reason);
        next.setFocus(reason);
        testing_support::expect_shows_start(&box);
        box.setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(box.cursorPosition(), typed.size() - 1);
    }
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(box.cursorPosition(), typed.size() - 1);
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(box.cursorPosition(), typed.size() - 1);

    // A key that reaches the box before the focus does acts at that caret too.
    next.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), typed.left(typed.size() - 2) + typed.back());

    // Text the program puts in a box it left keeps the program's caret.
    box.setText(QStringLiteral("White"));
    box.setCursorPosition(0);
    box.setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(box.cursorPosition(), 0);
}

}  // namespace
