#include "platform/dialogs.h"

#include "../support/box_checks.h"

#include <QMessageBox>
#include <gtest/gtest.h>

using namespace platform;

TEST(ScriptedResponder, RecordsBoxesAndAnswersInOrder) {
    ScriptedResponder script;
    script.answer(Answer::cancel);
    beep();
    EXPECT_EQ(msg_box(nullptr, "first", style::question | style::ok_cancel, "T1"), Answer::cancel);
    EXPECT_EQ(msg_box(nullptr, "second", style::question | style::yes_no, ""), Answer::yes);  // unanswered: first button
    ASSERT_EQ(script.boxes.size(), 2u);
    EXPECT_EQ(script.boxes[0].text, "first");
    EXPECT_EQ(script.boxes[0].title, "T1");
    EXPECT_EQ(script.boxes[1].style, style::question | style::yes_no);
    EXPECT_EQ(script.beeps, 1);
    EXPECT_EQ(script.events.front().kind, ScriptedResponder::Event::beep);
    EXPECT_FALSE(input_box(nullptr, "How many?", "Cards").has_value());
}

// Each style's icon and buttons as the real box shows them; the
// exclamation is an icon of its own, not the critical and question icons.
TEST(MessageBox, EachStyleShowsItsIconAndButtons) {
    const struct {
        BoxStyle style;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
    } cases[] = {
        {{}, QMessageBox::NoIcon, QMessageBox::Ok},
        {style::critical, QMessageBox::Critical, QMessageBox::Ok},
        {style::question | style::ok_cancel, QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel},
        {style::yes_no | style::exclamation, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No},
        {style::information, QMessageBox::Information, QMessageBox::Ok},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<QMessageBox> box = make_message_box(nullptr, "text", c.style, "title");
        EXPECT_EQ(box->icon(), c.icon);
        EXPECT_EQ(box->standardButtons(), c.buttons);
    }
}

TEST(CommonDialog, KeepsItsSettingsAndAddsTheDefaultExtension) {
    ScriptedResponder script;
    CommonDialog dialog;
    dialog.title = "Create a NEW COURSE File";
    dialog.filter = "Course Files (*.crs)|*.crs|";
    dialog.flags = file_flags::overwrite_prompt | file_flags::hide_read_only | file_flags::extension_different |
                   file_flags::path_must_exist;
    dialog.default_ext = "crs";
    script.answer_file(QStringLiteral("/tmp/mycourse"));
    ASSERT_TRUE(dialog.show_save(nullptr));
    EXPECT_EQ(dialog.file_name, "/tmp/mycourse.crs");

    // A cancel changes nothing; the next use offers the last file.
    script.answer_file(std::nullopt);
    EXPECT_FALSE(dialog.show_open(nullptr));
    EXPECT_EQ(dialog.file_name, "/tmp/mycourse.crs");
    ASSERT_EQ(script.file_requests.size(), 2u);
    EXPECT_EQ(script.file_requests[1].file_name, "/tmp/mycourse.crs");
    EXPECT_EQ(script.file_requests[1].mode, FileDialogMode::open);
    EXPECT_EQ(script.file_requests[0].flags, dialog.flags);
}

TEST(NameFilters, PairsBecomeQtFilters) {
    EXPECT_EQ(name_filters("Course Files (*.crs)|*.crs|All Files (*.*)|*.*|"),
              QStringList({"Course Files (*.crs)", "All Files (*)"}));
    EXPECT_EQ(name_filters("Handicap files (*.hcp)|*.hcp|"), QStringList({"Handicap files (*.hcp)"}));
}

// What a box repeats is one line, cut between whole characters, and marked
// for the box alone: a scripted box records the text as the golfer reads it.
TEST(Echo, OneLineCutBetweenWholeCharacters) {
    using testing_support::expect_echo_of;
    const QString accented = QString(300, u'x').replace(u'x', QStringLiteral("e\u0301"));
    QString faces;
    for (int i = 0; i < 300; ++i) faces += QString::fromUcs4(U"\U0001F600");
    const QString digits = testing_support::three_hundred_digits();
    for (const QString& typed : {QStringLiteral("2/30/2026"), digits, accented, faces}) {
        const QString marked = echo(typed);
        EXPECT_TRUE(marked.startsWith(QChar(0x2068)) && marked.endsWith(QChar(0x2069)));
        const QString shown = without_echo_marks(marked);
        expect_echo_of(shown, typed);
        EXPECT_TRUE(shown.isValidUtf16());
        const qsizetype cut = shown.indexOf(QChar(0x2026));
        if (typed == accented) {
            ASSERT_GT(cut, 0);
            EXPECT_EQ(shown[cut - 1], QChar(0x0301));  // an accent stays with its letter
            EXPECT_EQ(shown[cut + 1], u'e');
        }
    }
    EXPECT_EQ(without_echo_marks(echo(QStringLiteral("first\r\nsecond\tthird"))), "first  second third");

    ScriptedResponder script;
    msg_box(nullptr, echo(QStringLiteral("13/45/97")) + QStringLiteral(" is not a valid date."), style::information, QString());
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(script.boxes[0].text, "13/45/97 is not a valid date.");
    EXPECT_EQ(script.events[0].text, "13/45/97 is not a valid date.");
    EXPECT_EQ(script.boxes[0].given, echo(QStringLiteral("13/45/97")) + QStringLiteral(" is not a valid date."));
}
