#include "reference/awards_table.h"

#include "platform/text.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <map>

namespace {

using reference::AwardsRow;

const QString kNoAward = QStringLiteral("No Award");

// A column of the table with the rules its cells keep.
struct Column {
    const char* name;
    const char* AwardsRow::*cell;
    int first_awarded;   // every year before it reads "No Award", but see below
    int longest;         // the longest cell of the column
    bool money;          // money cells, else name cells
    int shortest_name;   // name cells only
    int longest_name;
};

const Column kColumns[] = {
    {"PGAYear", &AwardsRow::PGAYear, 1948, 15, false, 8, 15},
    {"MoneyPGA", &AwardsRow::MoneyPGA, 1941, 28, true, 0, 0},
    {"TrophyPGA", &AwardsRow::TrophyPGA, 1947, 23, false, 8, 15},
    {"LPGAYear", &AwardsRow::LPGAYear, 1966, 16, false, 10, 16},
    {"MoneyLPGA", &AwardsRow::MoneyLPGA, 1948, 27, true, 0, 0},
    {"TrophyLPGA", &AwardsRow::TrophyLPGA, 1953, 16, false, 10, 16},
    {"SeniorMoney", &AwardsRow::SeniorMoney, 1980, 30, true, 0, 0},
};

QString cell(const AwardsRow& row, const Column& c) { return QString::fromLatin1(row.*c.cell); }

const QRegularExpression kName(QStringLiteral("^[A-Za-z.]+( [A-Za-z.]+)*$"));
// Name, a run of blanks, dollars in whole thousands-grouped digits.
const QRegularExpression kMoney(QStringLiteral("^([A-Za-z.]+(?: [A-Za-z.]+)*)( +)\\$([1-9][0-9]{0,2}(?:,[0-9]{3})*)$"));

long dollars(const QString& amount) { return QString(amount).remove(QLatin1Char(',')).toLong(); }

TEST(AwardsTable, EveryYearFrom1941To1996OnceAndInOrder) {
    const auto table = reference::awards_table();
    ASSERT_EQ(table.size(), 56u);
    for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(QString::fromLatin1(table[i].year), QString::number(1941 + i));
}

// The PGA Player of the Year skipped 1968; the Vardon Trophy, given on
// points in 1941, lapsed in the war years until the scoring average of 1947.
bool no_award_expected(const Column& c, int year) {
    if (c.cell == &AwardsRow::PGAYear && year == 1968) return true;
    if (c.cell == &AwardsRow::TrophyPGA && year == 1941) return false;
    return year < c.first_awarded;
}

TEST(AwardsTable, NoAwardExactlyWhenNoneWasGiven) {
    int no_awards = 0;
    for (const AwardsRow& row : reference::awards_table()) {
        const int year = QString::fromLatin1(row.year).toInt();
        for (const Column& c : kColumns) {
            const bool expected = no_award_expected(c, year);
            EXPECT_EQ(cell(row, c) == kNoAward, expected) << c.name << " " << year;
            no_awards += cell(row, c) == kNoAward;
        }
    }
    EXPECT_EQ(no_awards, 96);
}

TEST(AwardsTable, SpecialCells) {
    EXPECT_STREQ(reference::find_awards_row("1943")->MoneyPGA, "War Bond Prizes");
    const QString trophy_1947 = QString::fromLatin1(reference::find_awards_row("1947")->TrophyPGA);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z. ]*[A-Za-z.]     69\\.90$")).match(trophy_1947).hasMatch())
        << trophy_1947.toStdString();
    EXPECT_STREQ(reference::find_awards_row("1996")->PGAYear, "");
}

// Every other cell is a name or a money cell of its column's form, and
// each column's longest cell is as long as the window was laid out for.
TEST(AwardsTable, CellFormsAndLengths) {
    std::map<int, int> runs;  // blanks before the dollar sign -> cells
    for (const Column& c : kColumns) {
        int longest = 0;
        int money_cells = 0;
        long least = 0, most = 0;
        for (const AwardsRow& row : reference::awards_table()) {
            const QString text = cell(row, c);
            longest = std::max(longest, static_cast<int>(text.size()));
            const QString year = QString::fromLatin1(row.year);
            const bool special = (year == "1943" && c.cell == &AwardsRow::MoneyPGA) ||
                                 (year == "1947" && c.cell == &AwardsRow::TrophyPGA) ||
                                 (year == "1996" && c.cell == &AwardsRow::PGAYear);
            if (text == kNoAward || special) continue;
            if (!c.money) {
                EXPECT_TRUE(kName.match(text).hasMatch()) << c.name << " " << year.toStdString();
                EXPECT_GE(text.size(), c.shortest_name) << c.name << " " << year.toStdString();
                EXPECT_LE(text.size(), c.longest_name) << c.name << " " << year.toStdString();
                continue;
            }
            const QRegularExpressionMatch m = kMoney.match(text);
            ASSERT_TRUE(m.hasMatch()) << c.name << " " << year.toStdString() << ": " << text.toStdString();
            const int blanks = static_cast<int>(m.captured(2).size());
            EXPECT_GE(blanks, 2) << c.name << " " << year.toStdString();
            EXPECT_LE(blanks, 5) << c.name << " " << year.toStdString();
            ++runs[blanks];
            const long amount = dollars(m.captured(3));
            least = money_cells == 0 ? amount : std::min(least, amount);
            most = std::max(most, amount);
            ++money_cells;
        }
        EXPECT_EQ(longest, c.longest) << c.name;
        if (c.cell == &AwardsRow::MoneyPGA) {
            EXPECT_EQ(money_cells, 55);
            EXPECT_EQ(least, 13143);
            EXPECT_EQ(most, 1780159);
        } else if (c.cell == &AwardsRow::MoneyLPGA) {
            EXPECT_EQ(money_cells, 49);
            EXPECT_EQ(least, 3400);
            EXPECT_EQ(most, 1002000);
        } else if (c.cell == &AwardsRow::SeniorMoney) {
            EXPECT_EQ(money_cells, 17);
            EXPECT_EQ(least, 44100);
            EXPECT_EQ(most, 1627890);
        }
    }
    EXPECT_EQ(runs, (std::map<int, int>{{2, 2}, {3, 11}, {4, 16}, {5, 92}}));
}

TEST(AwardsTable, LookupIsByExactYearText) {
    const AwardsRow* first = reference::find_awards_row("1941");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, &reference::awards_table().front());
    EXPECT_EQ(reference::find_awards_row("1996"), &reference::awards_table().back());
    for (const char* text : {"1940", "1997", "", " 1943", "1943 ", "01943", "1943.0"})
        EXPECT_EQ(reference::find_awards_row(QString::fromLatin1(text)), nullptr) << text;
}

TEST(AwardsTable, InfoNamesBothTrophiesInCapitals) {
    EXPECT_EQ(reference::scoring_averages_text(),
              QStringLiteral("The VARDON TROPHY is presented to the PGA\r\n"
                             "player with the lowest scoring average.\r\n"
                             "\r\n"
                             "The LPGA recognizes it's lowest scoring\r\n"
                             "average with the VARE TROPHY."));
}

}  // namespace
