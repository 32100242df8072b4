#include "box_checks.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <QtMath>
#include <gtest/gtest.h>

namespace testing_support {

namespace {

// What a box's text lacks to be drawn whole and as the program meant it:
// lines as the label breaks them, in its own font and room; empty when
// every line fits and no repeated text (between the echo marks) is split
// over two lines.
QString layout_fault(const QLabel* label) {
    const int room = label->contentsRect().width();
    for (const QString& paragraph : label->text().split(u'\n')) {
        QTextLayout layout(paragraph, label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QString fault;
        for (QTextLine line = layout.createLine(); line.isValid() && fault.isEmpty(); line = layout.createLine()) {
            line.setLineWidth(room);
            const QString text = paragraph.mid(line.textStart(), line.textLength());
            if (line.naturalTextWidth() > room)
                fault = QStringLiteral("a line %1 px wide in %2: %3")
                            .arg(qCeil(line.naturalTextWidth()))
                            .arg(room)
                            .arg(text.left(60));
            const qsizetype opened = paragraph.lastIndexOf(QChar(0x2068), line.textStart() - 1);
            const qsizetype closed = paragraph.lastIndexOf(QChar(0x2069), line.textStart() - 1);
            if (line.textStart() > 0 && opened >= 0 && opened > closed)
                fault = QStringLiteral("what it repeats is split over lines at: ") + text.left(60);
        }
        layout.endLayout();
        if (!fault.isEmpty()) return fault;
    }
    return {};
}

}  // namespace

void expect_box_on_screen(const platform::ScriptedResponder::Box& box, const QString& when) {
    // Shown beside the window under test, which keeps the focus.
    QWidget* const active = QApplication::activeWindow();
    const std::unique_ptr<QMessageBox> shown = platform::make_message_box(nullptr, box.given, box.style, box.title);
    shown->setAttribute(Qt::WA_ShowWithoutActivating);
    shown->show();
    QApplication::processEvents();  // the box sizes itself as it is shown
    const QRect area = shown->screen()->availableGeometry();
    const QRect frame = shown->frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << box.title.toStdString() << ' ' << when.toStdString() << ": the box "
                                      << frame.width() << 'x' << frame.height() << " at " << frame.x() << ','
                                      << frame.y() << " on a screen area of " << area.width() << 'x' << area.height();
    const auto* label = shown->findChild<const QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    if (qEnvironmentVariableIsSet("TARNWICK_KEEP_BOX")) shown->grab().save(qEnvironmentVariable("TARNWICK_KEEP_BOX"));
    EXPECT_EQ(layout_fault(label).toStdString(), "") << box.title.toStdString() << ' ' << when.toStdString();
    shown->hide();
    if (active && QApplication::activeWindow() != active) {
        QApplication::setActiveWindow(active);
        EXPECT_TRUE(QTest::qWaitForWindowActive(active));
    }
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
    // A number first, which no box of a number takes: its refusal repeats it.
    QString text = QStringLiteral("40000 ");
    while (text.size() < 10000) text += QStringLiteral("Championship Black W%1 ").arg(text.size());
    return text.left(10000);
}

void paste_into(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(box->text(), text) << "the paste did not go in";
}

void expect_shows_start(const QLineEdit* box) {
    const std::string name = box->objectName().toStdString() + " (" + box->text().left(40).toStdString() + ")";
    EXPECT_FALSE(box->hasFocus()) << name;
    EXPECT_GT(box->fontMetrics().horizontalAdvance(box->text()), box->width()) << name << ": too short to tell";
    // The same box, never entered, its caret at the start.
    QLineEdit start;
    start.setAttribute(Qt::WA_DontShowOnScreen);
    start.setFrame(box->hasFrame());
    start.setFont(box->font());
    QPalette colours = box->palette();
    colours.setResolveMask(~QPalette::ResolveMask(0));  // every colour its own, as the box inherits them
    start.setPalette(colours);
    start.setTextMargins(box->textMargins());
    start.setAlignment(box->alignment());
    start.resize(box->size());
    start.setText(box->text());
    start.setCursorPosition(0);
    const auto drawn = [](QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_ARGB32); };
    EXPECT_EQ(drawn(const_cast<QLineEdit*>(box)), drawn(&start)) << name << ": the start is not shown";
}

}  // namespace testing_support
