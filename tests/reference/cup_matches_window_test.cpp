#include "reference/cup_matches_window.h"

#include "platform/dialogs.h"

#include "../support/shown_whole.h"
#include "../support/test_support.h"
#include "list_pick.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using testing_support::child;
using testing_support::pick;

class CupWindow : public ::testing::Test {
protected:
    void SetUp() override { window_.show(); }
    QString text(const char* name) { return child<QLabel>(&window_, name)->text(); }
    QLabel* image(const char* name) { return child<QLabel>(&window_, name); }
    QImage picture(const char* name) { return image(name)->pixmap().toImage(); }
    QListWidget* mens() { return child<QListWidget>(&window_, "Yearbox"); }
    QListWidget* ladies() { return child<QListWidget>(&window_, "Yearbox2"); }
    QStringList mens_panel() { return {text("Euro"), text("GBTotal"), text("USTotal"), text("Site")}; }
    QStringList ladies_panel() { return {text("EuroLadies"), text("USLadies"), text("World"), text("USPts")}; }

    platform::ScriptedResponder script_;
    reference::CupMatchesWindow window_;
};

TEST_F(CupWindow, OpensWithBothListsAndEmptyPanels) {
    EXPECT_EQ(window_.windowTitle(), "International Cup Matches");
    ASSERT_EQ(mens()->count(), 31);
    EXPECT_EQ(mens()->item(0)->text(), "1927");
    EXPECT_EQ(mens()->item(5)->text(), "1937");
    EXPECT_EQ(mens()->item(6)->text(), "1947");
    EXPECT_EQ(mens()->item(30)->text(), "1995");
    ASSERT_EQ(ladies()->count(), 4);
    EXPECT_EQ(ladies()->item(0)->text(), "1990");
    EXPECT_EQ(ladies()->item(3)->text(), "1996");
    EXPECT_TRUE(mens()->selectedItems().isEmpty());
    EXPECT_TRUE(ladies()->selectedItems().isEmpty());
    EXPECT_EQ(mens_panel(), (QStringList{"Great Britain", "", "", ""}));
    EXPECT_EQ(ladies_panel(), QStringList(4, QString()));
    for (const char* name : {"Image1", "Image4", "Image5"}) {
        EXPECT_TRUE(image(name)->pixmap().isNull()) << name;
        EXPECT_TRUE(image(name)->isVisible()) << name;
    }
    EXPECT_EQ(text("Label1"), "GB\\Eur  6    USA  23   Draws  2");
    EXPECT_EQ(text("Label5"), "Europe   1   USA   3");
    EXPECT_EQ(text("Label13"), "International    0    USA  2");
    // The stored pictures lie beyond the right edge, out of sight.
    for (const char* name : {"Image2", "Image3"}) {
        EXPECT_FALSE(image(name)->pixmap().isNull()) << name;
        EXPECT_GE(image(name)->x(), window_.width()) << name;
    }
    EXPECT_NE(picture("Image2"), picture("Image3"));
}

TEST_F(CupWindow, MensYearsShowPointsCourseAndHost) {
    struct Case {
        const char* year;
        QStringList shown;  // Euro, GBTotal, USTotal, Site
        const char* host;
    } cases[] = {
        {"1931", {"Great Britain", "3", "9", "Scioto CC"}, "Image3"},
        {"1937", {"Great Britain", "4", "8", "Southport & Ainsdale"}, "Image2"},
        {"1947", {"Great Britain", "1", "11", "Portland GC"}, "Image3"},
        {"1969", {"Great Britain", "16", "16", "Royal Birkdale GC"}, "Image2"},
        {"1979", {"Great Britain/Europe", "11", "17", "The Greenbrier"}, "Image3"},
        {"1977", {"Great Britain", "7 1/2", "12 1/2", "Royal Lytham and St.Annes"}, "Image2"},
        {"1989", {"Great Britain/Europe", "14", "14", "The Belfry"}, "Image2"},
        {"1991", {"Great Britain/Europe", "13 1/2", "14 1/2", "Ocean Course, Kiawah Is."}, "Image3"},
    };
    for (const Case& c : cases) {
        pick(mens(), QString::fromLatin1(c.year));
        EXPECT_EQ(mens_panel(), c.shown) << c.year;
        EXPECT_EQ(picture("Image1"), picture(c.host)) << c.year;
    }
}

TEST_F(CupWindow, WomensYearsShowTheirCupsAndThePresidentsCupWhenPlayed) {
    pick(ladies(), "1994");
    EXPECT_EQ(ladies_panel(), (QStringList{"7", "13", "12", "20"}));
    EXPECT_EQ(picture("Image4"), picture("Image3"));
    EXPECT_TRUE(image("Image5")->isVisible());
    EXPECT_EQ(picture("Image5"), picture("Image3"));

    pick(ladies(), "1990");
    EXPECT_EQ(ladies_panel(), (QStringList{"4 1/2", "11 1/2", "N/A", "N/A"}));
    EXPECT_FALSE(image("Image5")->isVisible());

    pick(ladies(), "1992");
    EXPECT_EQ(ladies_panel(), (QStringList{"11 1/2", "6 1/2", "N/A", "N/A"}));
    EXPECT_EQ(picture("Image4"), picture("Image2"));

    pick(ladies(), "1996");
    EXPECT_EQ(ladies_panel(), (QStringList{"11", "17", "15 1/2", "16 1/2"}));
    EXPECT_EQ(picture("Image4"), picture("Image2"));
    EXPECT_TRUE(image("Image5")->isVisible());
    EXPECT_EQ(picture("Image5"), picture("Image3"));
}

// Every year's texts fit their labels, the longest side's name included.
TEST_F(CupWindow, NoTextIsCutOff) {
    using testing_support::expect_shown_whole;
    for (int i = 0; i < mens()->count(); ++i) {
        mens()->setCurrentRow(i);
        expect_shown_whole(&window_, {"Euro", "GBTotal", "USTotal", "Site"}, mens()->item(i)->text());
    }
    for (int i = 0; i < ladies()->count(); ++i) {
        ladies()->setCurrentRow(i);
        expect_shown_whole(&window_, {"EuroLadies", "USLadies", "World", "USPts"}, ladies()->item(i)->text());
    }
    expect_shown_whole(&window_, {"Label1", "Label5", "Label13", "Label3", "Label10", "Label11", "Label12", "Label7"});
}

TEST_F(CupWindow, TheListsAreIndependent) {
    pick(mens(), "1985");
    const QStringList men = mens_panel();
    pick(ladies(), "1992");
    EXPECT_EQ(mens_panel(), men);
    pick(mens(), "1957");
    EXPECT_EQ(ladies_panel(), (QStringList{"11 1/2", "6 1/2", "N/A", "N/A"}));
}

// A text with no match still names the rival side, and nothing else moves.
TEST_F(CupWindow, ATextWithNoYear) {
    pick(mens(), "1977");
    window_.show_mens_year("1981x");
    EXPECT_EQ(mens_panel(), (QStringList{"Great Britain/Europe", "7 1/2", "12 1/2", "Royal Lytham and St.Annes"}));
    pick(ladies(), "1994");
    window_.show_ladies_year("1995");
    EXPECT_EQ(ladies_panel(), (QStringList{"7", "13", "12", "20"}));
    EXPECT_TRUE(image("Image5")->isVisible());
}

TEST_F(CupWindow, InfoChangesNothing) {
    pick(mens(), "1963");
    pick(ladies(), "1990");
    const QStringList before = mens_panel() + ladies_panel();
    child<QPushButton>(&window_, "Command2")->click();
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].title, "Cup Matches");
    EXPECT_EQ(script_.boxes[0].style, platform::style::information);
    EXPECT_TRUE(script_.boxes[0].text.startsWith("The RYDER CUP is contested"));
    EXPECT_EQ(script_.beeps, 0);
    EXPECT_EQ(mens_panel() + ladies_panel(), before);
    EXPECT_EQ(mens()->selectedItems().first()->text(), "1963");
    EXPECT_EQ(ladies()->selectedItems().first()->text(), "1990");
}

TEST_F(CupWindow, OnlyOkCloses) {
    QTest::keyClick(&window_, Qt::Key_Escape);
    EXPECT_FALSE(window_.close());
    EXPECT_TRUE(window_.isVisible());
    child<QPushButton>(&window_, "Command1")->click();
    EXPECT_FALSE(window_.isVisible());

    reference::CupMatchesWindow again;
    EXPECT_EQ(child<QListWidget>(&again, "Yearbox")->count(), 31);
    EXPECT_EQ(child<QListWidget>(&again, "Yearbox2")->count(), 4);
    EXPECT_EQ(child<QLabel>(&again, "GBTotal")->text(), "");
}

}  // namespace
