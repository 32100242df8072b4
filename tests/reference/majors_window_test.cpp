#include "reference/majors_window.h"
#include "reference/majors_table.h"

#include "platform/canvas.h"
#include "../support/shown_whole.h"
#include "../support/test_support.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using testing_support::child;

const char* const kLabels[12] = {"Mast_Win", "Mast_Sc", "Mast_RU", "BO_Win", "BO_Sc", "BO_RU",
                                 "US_Win",   "US_Sc",   "US_RU",   "PGA_Win", "PGA_Sc", "PGA_RU"};

QStringList shown(const reference::MajorsWindow& w) {
    QStringList texts;
    for (const char* name : kLabels) texts << child<QLabel>(&w, name)->text();
    return texts;
}

// What the labels show for a row: runner-up groups one to a line.
QStringList expected(const char* year) {
    const reference::MajorsRow* row = reference::find_majors_row(QString::fromLatin1(year), 1860, 1996);
    EXPECT_NE(row, nullptr) << year;
    if (!row) return {};
    QStringList texts = reference::majors_row_texts(*row);
    for (int i : {2, 5, 8, 11}) texts[i] = reference::runner_up_lines(texts[i]);
    return texts;
}

// Picks a year in the list with the mouse, as a user does.
void pick(reference::MajorsWindow& w, const QString& year) {
    auto* list = child<QListWidget>(&w, "Yearbox");
    const auto items = list->findItems(year, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << year.toStdString();
    list->scrollToItem(items[0]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items[0]).center());
}

class MajorsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
    reference::MajorsWindow w;
};

TEST_F(MajorsWindowTest, OpensWithTheYearsListedAndNothingShown) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("THE MAJORS"));
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
    auto* list = child<QListWidget>(&w, "Yearbox");
    ASSERT_EQ(list->count(), 137);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("1860"));
    EXPECT_EQ(list->item(136)->text(), QStringLiteral("1996"));
    for (int i = 1; i < list->count(); ++i)
        EXPECT_EQ(list->item(i)->text().toInt(), list->item(i - 1)->text().toInt() + 1);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(shown(w), QStringList(12, QString()));
    EXPECT_EQ(child<QPushButton>(&w, "Command1")->text(), QStringLiteral("ClubHouse"));
    EXPECT_EQ(child<QLabel>(&w, "Label7")->text(), QStringLiteral("Year"));
}

TEST_F(MajorsWindowTest, BorderFramesAndHeadingsAreDrawnOnThePictureBox) {
    const QImage image = child<platform::PictureBox>(&w, "Picture1")->canvas().image();
    ASSERT_FALSE(image.isNull());
    const QColor grey(0x80, 0x80, 0x80), white(0xFF, 0xFF, 0xFF);
    auto at = [&](int x_twips, int y_twips) { return image.pixelColor(x_twips / 15, y_twips / 15); };
    // The border: grey top and left, white right and bottom, 15 twips inside.
    EXPECT_EQ(at(3000, 0), grey);
    EXPECT_EQ(at(0, 2000), grey);
    EXPECT_EQ(at(6375, 2000), white);
    EXPECT_EQ(at(3000, 3975), white);
    // The frame around Mast_Win (1125, 450, 1965 by 240) and the narrow one around Mast_Sc.
    EXPECT_EQ(at(2000, 435), grey);
    EXPECT_EQ(at(1110, 600), grey);
    EXPECT_EQ(at(3095, 600), white);
    EXPECT_EQ(at(2000, 690), white);
    EXPECT_EQ(at(1745, 825), white);
    EXPECT_NE(at(1900, 825), white);
    // Each heading in its colour beside its white copy: red titles, blue cell headings.
    auto has = [&](QRect twips, QColor colour) {
        for (int y = twips.top() / 15; y <= twips.bottom() / 15; ++y)
            for (int x = twips.left() / 15; x <= twips.right() / 15; ++x)
                if (image.pixelColor(x, y) == colour) return true;
        return false;
    };
    const QColor red(0xFF, 0, 0), blue(0, 0, 0xFF);
    for (QPoint title : {QPoint(1250, 200), QPoint(1250, 2080), QPoint(4500, 200), QPoint(4500, 2080)}) {
        EXPECT_TRUE(has(QRect(title, QSize(600, 240)), red)) << title.x() << "," << title.y();
        EXPECT_TRUE(has(QRect(title, QSize(600, 240)), white)) << title.x() << "," << title.y();
    }
    for (QPoint cell : {QPoint(440, 430), QPoint(510, 730), QPoint(150, 1030), QPoint(3570, 2330),
                        QPoint(3580, 2630), QPoint(3280, 2930)})
        EXPECT_TRUE(has(QRect(cell, QSize(500, 240)), blue)) << cell.x() << "," << cell.y();
}

TEST_F(MajorsWindowTest, APickedYearShowsItsRowAndReplacesThePrevious) {
    for (const char* year : {"1860", "1899", "1871", "1892", "1895", "1892", "1892"}) {
        pick(w, QString::fromLatin1(year));
        EXPECT_EQ(w.selected_year_text(), QString::fromLatin1(year));
        EXPECT_EQ(shown(w), expected(year)) << year;
    }
    // From an event held to one not held and back.
    pick(w, QStringLiteral("1899"));
    EXPECT_EQ(child<QLabel>(&w, "US_Win")->text(), QStringLiteral("Willie Smith"));
    pick(w, QStringLiteral("1894"));
    EXPECT_EQ(child<QLabel>(&w, "US_Win")->text(), QStringLiteral("No Tournament"));
    EXPECT_TRUE(child<QLabel>(&w, "US_Sc")->text().isEmpty());
    EXPECT_TRUE(child<QLabel>(&w, "US_RU")->text().isEmpty());
    pick(w, QStringLiteral("1895"));
    EXPECT_EQ(child<QLabel>(&w, "US_Sc")->text(), QStringLiteral("Newport CC"));
    // The keyboard picks as the mouse does.
    QTest::keyClick(child<QListWidget>(&w, "Yearbox"), Qt::Key_Down);
    EXPECT_EQ(shown(w), expected("1896"));
}

TEST_F(MajorsWindowTest, RunnerUpGroupsStandOnLinesOfTheirOwn) {
    pick(w, QStringLiteral("1892"));
    EXPECT_EQ(child<QLabel>(&w, "BO_RU")->text(), QStringLiteral("John Ball\nHugh Kirkaldy\nSandy Herd"));
    pick(w, QStringLiteral("1870"));
    EXPECT_EQ(child<QLabel>(&w, "BO_RU")->text(), QStringLiteral("Bob Kirk\nDavie Strath"));
    pick(w, QStringLiteral("1869"));
    EXPECT_EQ(child<QLabel>(&w, "BO_RU")->text(), QStringLiteral("Bob Kirk"));
}

// Pixels of height a label's text lacks once wrapped to the label's width.
// The shared check measures widths only; a wrapped cell, above all a
// runner-up group of several lines, must also stay within the height.
int wrapped_height_shortfall(const QLabel* label) {
    const QRect room = label->contentsRect();
    const QRect need = label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 10 * room.height()),
                                                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label->text());
    return std::max(0, need.height() - room.height());
}

// Every cell of the table fits its label in the window's font.
TEST_F(MajorsWindowTest, NoTextIsCutOff) {
    for (const reference::MajorsRow& row : reference::majors_table()) {
        pick(w, QString::fromLatin1(row.year));
        for (const char* name : kLabels) {
            testing_support::expect_shown_whole(&w, {name}, QString::fromLatin1(row.year));
            EXPECT_EQ(wrapped_height_shortfall(child<QLabel>(&w, name)), 0) << row.year << " " << name;
        }
    }
}

TEST_F(MajorsWindowTest, ATextWithNoRowChangesNothing) {
    pick(w, QStringLiteral("1895"));
    const QStringList before = shown(w);
    auto* list = child<QListWidget>(&w, "Yearbox");
    // Texts that read as a year of either half without being one.
    for (const char* text : {"1895 ", "01895", "1931.0", "2001"}) {
        list->addItem(QString::fromLatin1(text));
        pick(w, QString::fromLatin1(text));
        EXPECT_EQ(w.selected_year_text(), QString::fromLatin1(text));
        EXPECT_EQ(shown(w), before) << text;
    }
    // No item picked: an empty text, no row.
    list->clearSelection();
    w.yearbox_click();
    EXPECT_TRUE(w.selected_year_text().isEmpty());
    EXPECT_EQ(shown(w), before);
}

TEST_F(MajorsWindowTest, TheTwoHalvesMeetBetween1930And1931) {
    pick(w, QStringLiteral("1930"));
    EXPECT_EQ(shown(w), expected("1930"));
    EXPECT_EQ(child<QLabel>(&w, "BO_Win")->text(), QStringLiteral("Bobby Jones"));
    EXPECT_EQ(child<QLabel>(&w, "US_Win")->text(), QStringLiteral("Bobby Jones"));
    // MoreWinners leaves the Click's years alone ...
    child<QLabel>(&w, "BO_Win")->clear();
    w.MoreWinners();
    EXPECT_TRUE(child<QLabel>(&w, "BO_Win")->text().isEmpty());

    // ... and serves the later ones from the kept text.
    pick(w, QStringLiteral("1931"));
    EXPECT_EQ(shown(w), expected("1931"));
    EXPECT_EQ(child<QLabel>(&w, "US_Sc")->text(), QStringLiteral("Inverness Club"));
    child<QLabel>(&w, "US_Sc")->clear();
    w.MoreWinners();
    EXPECT_EQ(shown(w), expected("1931"));

    pick(w, QStringLiteral("1996"));
    EXPECT_EQ(shown(w), expected("1996"));
    EXPECT_EQ(child<QLabel>(&w, "Mast_Win")->text(), QStringLiteral("Nick Faldo"));
    EXPECT_EQ(child<QLabel>(&w, "Mast_Sc")->text(), QStringLiteral("276"));
}

TEST_F(MajorsWindowTest, YearsWithNoEventAtAllEmptyTheOtherLabels) {
    for (const char* year : {"1871", "1917", "1918", "1943"}) {
        pick(w, QStringLiteral("1996"));
        pick(w, QString::fromLatin1(year));
        const QStringList texts = shown(w);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(texts[i], i % 3 == 0 ? QStringLiteral("No Tournament") : QString()) << year << " " << kLabels[i];
    }
    // The Masters not yet held, after a year it was.
    pick(w, QStringLiteral("1934"));
    EXPECT_EQ(child<QLabel>(&w, "Mast_Sc")->text(), QStringLiteral("284"));
    pick(w, QStringLiteral("1933"));
    EXPECT_EQ(child<QLabel>(&w, "Mast_Win")->text(), QStringLiteral("No Tournament"));
    EXPECT_TRUE(child<QLabel>(&w, "Mast_Sc")->text().isEmpty());
    EXPECT_TRUE(child<QLabel>(&w, "Mast_RU")->text().isEmpty());
}

TEST_F(MajorsWindowTest, LeftOnlyThroughClubHouseAndOpensAfresh) {
    pick(w, QStringLiteral("1860"));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w, &escape);
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    child<QPushButton>(&w, "Command1")->click();
    EXPECT_FALSE(w.isVisible());

    reference::MajorsWindow again;
    EXPECT_EQ(child<QListWidget>(&again, "Yearbox")->count(), 137);
    EXPECT_EQ(shown(again), QStringList(12, QString()));
}

}  // namespace
