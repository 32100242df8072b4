#include "platform/dialogs.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(ScriptedResponder, RecordsBoxesAndAnswersInOrder) {
    ScriptedResponder script;
    script.answer(Answer::cancel);
    beep();
    EXPECT_EQ(msg_box(nullptr, "first", 33, "T1"), Answer::cancel);
    EXPECT_EQ(msg_box(nullptr, "second", 36, ""), Answer::yes);  // unanswered: first button
    ASSERT_EQ(script.boxes.size(), 2u);
    EXPECT_EQ(script.boxes[0].text, "first");
    EXPECT_EQ(script.boxes[0].title, "T1");
    EXPECT_EQ(script.boxes[1].style, 36);
    EXPECT_EQ(script.beeps, 1);
    EXPECT_EQ(script.events.front().kind, ScriptedResponder::Event::beep);
    EXPECT_FALSE(input_box(nullptr, "How many?", "Cards").has_value());
}

TEST(CommonDialog, KeepsItsSettingsAndAddsTheDefaultExtension) {
    ScriptedResponder script;
    CommonDialog dialog;
    dialog.title = "Create a NEW COURSE File";
    dialog.filter = "Course Files (*.crs)|*.crs|";
    dialog.flags = 3078;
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
    EXPECT_EQ(script.file_requests[0].flags, 3078);
}

TEST(NameFilters, PairsBecomeQtFilters) {
    EXPECT_EQ(name_filters("Course Files (*.crs)|*.crs|All Files (*.*)|*.*|"),
              QStringList({"Course Files (*.crs)", "All Files (*)"}));
    EXPECT_EQ(name_filters("Handicap files (*.hcp)|*.hcp|"), QStringList({"Handicap files (*.hcp)"}));
}
