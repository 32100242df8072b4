#include "box_checks.h"

#include "shown_whole.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <gtest/gtest.h>

namespace testing_support {

void expect_box_on_screen(const platform::ScriptedResponder::Box& box, const QString& when) {
    const std::unique_ptr<QMessageBox> shown = platform::make_message_box(nullptr, box.text, box.style, box.title);
    shown->show();
    QApplication::processEvents();  // the box sizes itself as it is shown
    const QRect area = shown->screen()->availableGeometry();
    const QRect frame = shown->frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << box.title.toStdString() << ' ' << when.toStdString() << ": the box "
                                      << frame.width() << 'x' << frame.height() << " at " << frame.x() << ','
                                      << frame.y() << " on a screen area of " << area.width() << 'x' << area.height();
    const auto* label = shown->findChild<const QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(text_shortfall(label), 0) << box.title.toStdString() << ' ' << when.toStdString()
                                        << ": a word is cut at the box's edge";
    shown->hide();
}

void expect_echo_of(const QString& shown, const QString& typed) {
    EXPECT_FALSE(shown.contains(u'\n') || shown.contains(u'\r')) << "the echo takes more than one line";
    const qsizetype cut = shown.indexOf(QChar(0x2026));
    if (cut < 0) {
        EXPECT_EQ(shown, typed);
        return;
    }
    EXPECT_EQ(shown.count(QChar(0x2026)), 1);
    const QString head = shown.left(cut), tail = shown.mid(cut + 1);
    EXPECT_FALSE(head.isEmpty());
    EXPECT_FALSE(tail.isEmpty());
    EXPECT_TRUE(typed.startsWith(head)) << head.toStdString();
    EXPECT_TRUE(typed.endsWith(tail)) << tail.toStdString();
    EXPECT_LT(shown.size(), typed.size());
}

QString echoed_part(const QString& text, const QString& before, const QString& after) {
    EXPECT_TRUE(text.startsWith(before)) << text.left(200).toStdString();
    EXPECT_TRUE(text.endsWith(after)) << text.right(200).toStdString();
    if (!text.startsWith(before) || !text.endsWith(after) || text.size() < before.size() + after.size()) return {};
    return text.mid(before.size(), text.size() - before.size() - after.size());
}

QString three_hundred_digits() {
    QString digits;
    for (int i = 0; i < 300; ++i) digits += QChar(u'0' + (i * 7 + 3) % 10);
    return digits;
}

QString ten_thousand_characters() {
    QString text;
    while (text.size() < 10000) text += QStringLiteral("Championship Black W%1 ").arg(text.size());
    return text.left(10000);
}

}  // namespace testing_support
