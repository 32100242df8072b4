#include "reference/awards_window.h"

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

const char* const kValueLabels[] = {"PGAYear", "MoneyPGA", "TrophyPGA", "LPGAYear",
                                    "MoneyLPGA", "TrophyLPGA", "SeniorMoney"};

class AwardsWindowTest : public ::testing::Test {
protected:
    QString value(const char* name) { return child<QLabel>(&window_, name)->text(); }
    QStringList values() {
        QStringList v;
        for (const char* name : kValueLabels) v << value(name);
        return v;
    }
    QListWidget* list() { return child<QListWidget>(&window_, "yearbox"); }

    platform::ScriptedResponder script_;
    reference::AwardsWindow window_;
};

TEST_F(AwardsWindowTest, OpensWithTheYearsAndBlankLabels) {
    window_.show();
    EXPECT_EQ(window_.windowTitle(), "Awards & Trophies - PGA, LPGA & Senior Tours");
    ASSERT_EQ(list()->count(), 56);
    EXPECT_EQ(list()->item(0)->text(), "1941");
    EXPECT_EQ(list()->item(55)->text(), "1996");
    EXPECT_TRUE(list()->selectedItems().isEmpty());
    EXPECT_EQ(values(), QStringList(7, QString()));
    EXPECT_EQ(child<QLabel>(&window_, "Label4")->text(), "Vardon Trophy");
    EXPECT_EQ(child<QLabel>(&window_, "Label7")->text(), "Vare Trophy");
}

// Each pick sets all seven labels, in whatever order the years come.
TEST_F(AwardsWindowTest, PickedYearsShowTheirRows) {
    window_.show();
    const QString no = QStringLiteral("No Award");
    struct Case {
        const char* year;
        QStringList shown;  // PGAYear, MoneyPGA, TrophyPGA, LPGAYear, MoneyLPGA, TrophyLPGA, SeniorMoney
    } cases[] = {
        {"1941", {no, "Ben Hogan     $18,358", "Ben Hogan", no, no, no, no}},
        {"1943", {no, "War Bond Prizes", no, no, no, no, no}},
        {"1947", {no, "Jimmy Demaret     $27,936", "Jimmy Demaret     69.90", no, no, no, no}},
        {"1967", {"Jack Nicklaus", "Jack Nicklaus    $188,998", "Arnold Palmer", "Kathy Whitworth",
                  "Kathy Whitworth   $32,937", "Kathy Whitworth", no}},
        {"1968", {no, "Billy Casper     $205,168", "Billy Casper", "Kathy Whitworth", "Kathy Whitworth   $48,379",
                  "Carol Mann", no}},
        {"1969", {"Orville Moody", "Frank Beard     $164,707", "Dave Hill", "Kathy Whitworth",
                  "Carol Mann     $49,152", "Kathy Whitworth", no}},
        {"1979", {"Tom Watson", "Tom Watson     $462,636", "Tom Watson", "Nancy Lopez", "Nancy Lopez     $197,488",
                  "Nancy Lopez", no}},
        {"1980", {"Tom Watson", "Tom Watson     $530,808", "Lee Trevino", "Beth Daniel", "Beth Daniel     $231,000",
                  "Amy Alcott", "Don January     $44,100"}},
        {"1995", {"Greg Norman", "Greg Norman     $1,654,959", "Steve Elkington", "Annika Sorenstam",
                  "Annika Sorenstam   $666,533", "Annika Sorenstam", "Jim Colbert     $1,444,386"}},
        {"1996", {"", "Tom Lehman     $1,780,159", "Tom Lehman", "Laura Davies", "Karrie Webb     $1,002,000",
                  "Annika Sorenstam", "Jim Colbert     $1,627,890"}},
    };
    for (const Case& c : cases) {
        pick(list(), QString::fromLatin1(c.year));
        EXPECT_EQ(values(), c.shown) << c.year;
    }
}

// Every year's cells fit their labels, and the captions fit theirs.
TEST_F(AwardsWindowTest, NoCellIsCutOff) {
    window_.show();
    for (int i = 0; i < list()->count(); ++i) {
        list()->setCurrentRow(i);
        for (const char* name : kValueLabels)
            testing_support::expect_shown_whole(&window_, {name}, list()->item(i)->text());
    }
    testing_support::expect_shown_whole(&window_, {"Label2", "Label5", "Label3", "Label6", "Label8", "Label4", "Label7"});
}

TEST_F(AwardsWindowTest, KeyboardPicksToo) {
    window_.show();
    list()->setFocus();
    pick(list(), "1980");
    QTest::keyClick(list(), Qt::Key_Up);
    EXPECT_EQ(value("SeniorMoney"), "No Award");
    EXPECT_EQ(value("PGAYear"), "Tom Watson");
}

TEST_F(AwardsWindowTest, ATextWithNoYearChangesNothing) {
    window_.show();
    pick(list(), "1950");
    const QStringList before = values();
    for (const char* text : {"1940", "", "1950 "}) {
        window_.show_year(QString::fromLatin1(text));
        EXPECT_EQ(values(), before) << text;
    }
}

TEST_F(AwardsWindowTest, InfoExplainsTheTrophiesAndChangesNothing) {
    window_.show();
    pick(list(), "1960");
    const QStringList before = values();
    child<QPushButton>(&window_, "SSCommand1")->click();
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].title, "Scoring Averages");
    EXPECT_EQ(script_.boxes[0].style, platform::style::information);
    EXPECT_TRUE(script_.boxes[0].text.startsWith("The VARDON TROPHY is presented"));
    EXPECT_EQ(script_.beeps, 0);
    EXPECT_EQ(values(), before);
    EXPECT_EQ(list()->selectedItems().first()->text(), "1960");
}

TEST_F(AwardsWindowTest, OnlyClubHouseCloses) {
    window_.show();
    QTest::keyClick(&window_, Qt::Key_Escape);
    QTest::keyClick(&window_, Qt::Key_Return);
    EXPECT_FALSE(window_.close());
    EXPECT_TRUE(window_.isVisible());
    child<QPushButton>(&window_, "Club")->click();
    EXPECT_FALSE(window_.isVisible());

    // The next opening starts afresh.
    reference::AwardsWindow again;
    EXPECT_EQ(child<QListWidget>(&again, "yearbox")->count(), 56);
    EXPECT_EQ(child<QLabel>(&again, "MoneyPGA")->text(), "");
}

}  // namespace
