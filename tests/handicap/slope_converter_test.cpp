#include "handicap/slope_converter_window.h"
#include "handicap/slope_converter.h"
#include "handicap/handicap_figures.h"

#include "../support/box_checks.h"
#include "../support/shown_whole.h"
#include "../support/test_support.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <limits>
#include <optional>

using namespace handicap;
using testing_support::child;

namespace {

TEST(SlopeConverter, HandicapForACourseOfAnySlope) {
    const struct {
        double index, slope;
        const char* shown;  // nullptr: not shown
    } cases[] = {
        {12.3, 130, " 14"},        // 14.15
        {12.5, 113, " 12"},        // halves go to the even neighbour
        {13.5, 113, " 14"},
        {-2.1, 113, "-2"},         // a plus handicap keeps its sign in the blank's place
        {0, 113, " 0"},
        {12.3, 0, " 0"},           // a slope that is not a number reads 0
        {30, 55, " 15"},           // 14.6: a slope outside the list is used as typed
        {-0.2, 113, " 0"},         // -0.2 rounds to nothing, shown as 0
        {12345, 113, " 12345"},    // shown whole, not cut to a number that reads as another
        // The result is held in 16 bits: beyond them it is no golfer's handicap.
        {32767, 113, " 32767"},
        {-32768, 113, "-32768"},
        {32768, 113, nullptr},
        {-32769, 113, nullptr},
        {32767.5, 113, nullptr},   // rounds to 32768
        {32766.5, 113, " 32766"},
        {99999, 150, nullptr},     // 132742
        {1e39, 113, nullptr},
        {-1e39, 113, nullptr},
        {12.3, 1e39, nullptr},
        {1e300, 1e300, nullptr},   // infinite
        {std::numeric_limits<double>::infinity(), 0, nullptr},  // not a number
    };
    for (const auto& c : cases) {
        const std::optional<QString> shown = converter_result_text(course_handicap(c.index, c.slope));
        if (c.shown)
            EXPECT_EQ(shown, QString(c.shown)) << c.index << " at " << c.slope;
        else
            EXPECT_EQ(shown, std::nullopt) << c.index << " at " << c.slope << ": " << shown->toStdString();
    }
}

// What "Calculate" shows stands whole in its panel; a result that is the
// handicap of no golfer is refused in a box, as the program's other
// refusals are, and the panel is left empty.
TEST(SlopeConverter, TheAnswerIsWholeOrNotGiven) {
    using namespace testing_support;
    const QString refused_after = QStringLiteral(" is outside the scope of this converter. Please verify!");
    const struct {
        QString index, slope;
        const char* shown;  // nullptr: refused
    } cases[] = {
        {" 12.3", "130", " 14"},
        {"12.5", "113", " 12"},
        {"13.5", "113", " 14"},
        {"-2.1", "113", "-2"},
        {"32767", "113", " 32767"},   // the widest results shown
        {"-32768", "113", "-32768"},
        {three_hundred_digits(), "113", nullptr},
        {"1e39", "113", nullptr},
        {"-1e39", "113", nullptr},
        {"32768", "113", nullptr},
        {"12.3", "1e39", nullptr},
        {"12.3", three_hundred_digits(), nullptr},
    };
    SlopeConverterWindow w(12.3f);
    w.show();
    auto* index = child<QLineEdit>(&w, "Text1");
    auto* slope = child<QComboBox>(&w, "Combo1");
    auto* result = child<QLabel>(&w, "SSPanel1");
    for (const auto& c : cases) {
        SCOPED_TRACE((c.index.left(12) + " at " + c.slope.left(12)).toStdString());
        platform::ScriptedResponder script;
        // An answer already shown does not stand beside a refusal.
        index->setText("10");
        slope->setEditText("113");
        child<QPushButton>(&w, "SSCommand1")->click();
        ASSERT_EQ(result->text(), " 10");

        paste_into(index, c.index);
        paste_into(slope->lineEdit(), c.slope);
        child<QPushButton>(&w, "SSCommand1")->click();
        if (c.shown) {
            EXPECT_TRUE(script.events.empty());
            EXPECT_EQ(result->text(), c.shown);
            EXPECT_EQ(text_shortfall(result), 0) << c.shown;
            continue;
        }
        EXPECT_EQ(result->text(), "");
        ASSERT_EQ(script.events.size(), 2u);
        EXPECT_EQ(script.events[0].kind, platform::ScriptedResponder::Event::beep);
        ASSERT_EQ(script.boxes.size(), 1u);
        const auto& box = script.boxes[0];
        EXPECT_EQ(box.title, "Invalid Index or Slope");
        EXPECT_EQ(box.style, platform::style::ok_only);
        // Each of the two repeats what was typed, on one line.
        const QString index_part = QStringLiteral("A Handicap Index of ");
        const QString slope_part = QStringLiteral(" at a Slope Rating of ");
        const qsizetype at = box.text.indexOf(slope_part);
        ASSERT_GT(at, 0) << box.text.toStdString();
        expect_echo_of(echoed_part(box.text.left(at), index_part, QString()), c.index.trimmed());
        expect_echo_of(echoed_part(box.text.mid(at), slope_part, refused_after), c.slope.trimmed());
        expect_box_on_screen(box);
    }
}

TEST(SlopeConverter, TheWindowFromLoadToClear) {
    SlopeConverterWindow w(12.3f);
    w.show();
    auto* index = child<QLineEdit>(&w, "Text1");
    auto* slope = child<QComboBox>(&w, "Combo1");
    auto* result = child<QLabel>(&w, "SSPanel1");
    EXPECT_EQ(w.windowTitle(), "Slope Index Converter");
    EXPECT_EQ(index->text(), " 12.3");
    EXPECT_EQ(slope->currentText(), "113");
    ASSERT_EQ(slope->count(), 71);
    EXPECT_EQ(slope->itemText(0), "80");
    EXPECT_EQ(slope->itemText(70), "150");
    EXPECT_EQ(result->text(), "");

    slope->setEditText("130");
    EXPECT_EQ(result->text(), "");  // nothing is computed until Calculate
    child<QPushButton>(&w, "SSCommand1")->click();
    EXPECT_EQ(result->text(), " 14");

    child<QPushButton>(&w, "SSCommand2")->click();
    EXPECT_EQ(index->text(), "");
    EXPECT_EQ(result->text(), "");
    EXPECT_EQ(slope->currentText(), "130");  // Clear leaves the slope
    child<QPushButton>(&w, "SSCommand1")->click();
    EXPECT_EQ(result->text(), " 0");

    // Escape does not close it; OK does.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    child<QPushButton>(&w, "SSCommand3")->click();
    EXPECT_FALSE(w.isVisible());
}

// The captions of the column share the window's own size, each whole and
// inside its frame, clear of the buttons beside it.
TEST(SlopeConverter, CaptionsInTheWindowsSizeAndWhole) {
    SlopeConverterWindow w(12.3f);
    w.show();
    const auto names = {"Label1", "Label2", "Label3"};
    for (const char* name : names)
        EXPECT_EQ(child<QLabel>(&w, name)->font().pointSizeF(), w.font().pointSizeF()) << name;
    testing_support::expect_shown_whole(&w, names);
    for (const char* name : names)
        EXPECT_LT(child<QLabel>(&w, name)->geometry().right(), child<QPushButton>(&w, "SSCommand1")->x()) << name;
}

// The list opens at the slope shown: "113" when the window opens, then
// whatever the golfer typed that the list holds.
TEST(SlopeConverter, TheListOpensAtTheSlopeShown) {
    SlopeConverterWindow w(12.3f);
    w.show();
    auto* slope = child<QComboBox>(&w, "Combo1");
    const auto opens_at = [&] {
        slope->showPopup();
        const QString at = slope->view()->currentIndex().data().toString();
        slope->hidePopup();
        return at;
    };
    EXPECT_EQ(opens_at(), "113");
    EXPECT_EQ(slope->currentText(), "113");

    slope->lineEdit()->selectAll();
    QTest::keyClicks(slope->lineEdit(), "131");
    EXPECT_EQ(opens_at(), "131");
    EXPECT_EQ(slope->currentText(), "131");
    // A slope the list lacks is used as typed; the list stays where it was.
    slope->lineEdit()->selectAll();
    QTest::keyClicks(slope->lineEdit(), "155");
    EXPECT_EQ(opens_at(), "131");
    EXPECT_EQ(slope->currentText(), "155");
}

TEST(SlopeConverter, TheSlopeBoxTheFocusLeftShowsItsStart) {
    SlopeConverterWindow w(12.3f);
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QLineEdit* slope = child<QComboBox>(&w, "Combo1")->lineEdit();
    slope->setFocus(Qt::TabFocusReason);
    slope->selectAll();
    QTest::keyClicks(slope, "130 from the championship tees");
    child<QLineEdit>(&w, "Text1")->setFocus(Qt::TabFocusReason);
    testing_support::expect_shows_start(slope);
}

TEST(SlopeConverter, NoIndexInMemoryLeavesTheBoxEmpty) {
    SlopeConverterWindow w(0.0f);
    EXPECT_EQ(child<QLineEdit>(&w, "Text1")->text(), "");
    SlopeConverterWindow plus(-1.5f);
    EXPECT_EQ(child<QLineEdit>(&plus, "Text1")->text(), "-1.5");
}

}  // namespace
