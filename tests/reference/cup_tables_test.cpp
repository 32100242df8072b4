#include "reference/cup_tables.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

using reference::Host;
using reference::LadiesCupRow;
using reference::MensCupRow;

const QRegularExpression kPoints(QStringLiteral("^(0|[1-9][0-9]*)( 1/2)?$"));

// Points as a number: "14 1/2" is 14.5.
double points(const char* text) {
    const QString t = QString::fromLatin1(text);
    EXPECT_TRUE(kPoints.match(t).hasMatch()) << text;
    return t.section(QLatin1Char(' '), 0, 0).toDouble() + (t.endsWith(QLatin1String("1/2")) ? 0.5 : 0.0);
}

// The points a match was played for, as its format grew.
double points_at_stake(int year) {
    if (year <= 1959) return 12;
    if (year == 1961) return 24;
    if (year <= 1975) return 32;
    if (year == 1977) return 20;
    return 28;
}

TEST(MensCupTable, EveryMatchOnceInOrderWithAlternatingHosts) {
    QStringList years;
    for (int y = 1927; y <= 1937; y += 2) years << QString::number(y);
    for (int y = 1947; y <= 1995; y += 2) years << QString::number(y);
    const auto table = reference::mens_cup_table();
    ASSERT_EQ(table.size(), 31u);
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(QString::fromLatin1(table[i].year), years[static_cast<int>(i)]);
        // The United States first, then turn about, across the war years too.
        EXPECT_EQ(table[i].host, i % 2 == 0 ? Host::united_states : Host::great_britain_europe) << table[i].year;
        EXPECT_GT(qstrlen(table[i].Site), 0u) << table[i].year;
    }
}

// The points of each match add up to what was at stake, and the results
// agree with the overall record shown above them.
TEST(MensCupTable, PointsAgreeWithTheFormatAndTheRecord) {
    int rival_wins = 0, us_wins = 0, draws = 0;
    for (const MensCupRow& row : reference::mens_cup_table()) {
        const double rival = points(row.GBTotal);
        const double us = points(row.USTotal);
        EXPECT_EQ(rival + us, points_at_stake(QString::fromLatin1(row.year).toInt())) << row.year;
        rival_wins += rival > us;
        us_wins += us > rival;
        draws += us == rival;
    }
    EXPECT_EQ(rival_wins, 6);
    EXPECT_EQ(us_wins, 23);
    EXPECT_EQ(draws, 2);
    EXPECT_STREQ(reference::kMensRecord, "GB\\Eur  6    USA  23   Draws  2");
}

TEST(MensCupTable, LookupIsByExactYearText) {
    struct Case {
        const char* year;
        const char* gb;
        const char* us;
        const char* site;
        Host host;
    } cases[] = {
        {"1927", "2 1/2", "9 1/2", "Worcester CC", Host::united_states},
        {"1931", "3", "9", "Scioto CC", Host::united_states},
        {"1937", "4", "8", "Southport & Ainsdale", Host::great_britain_europe},
        {"1947", "1", "11", "Portland GC", Host::united_states},
        {"1949", "5", "7", "Ganton GC", Host::great_britain_europe},
        {"1977", "7 1/2", "12 1/2", "Royal Lytham and St.Annes", Host::great_britain_europe},
        {"1995", "14 1/2", "13 1/2", "Oak Hill CC", Host::united_states},
    };
    for (const Case& c : cases) {
        const MensCupRow* row = reference::find_mens_cup_row(QString::fromLatin1(c.year));
        ASSERT_NE(row, nullptr) << c.year;
        EXPECT_STREQ(row->GBTotal, c.gb) << c.year;
        EXPECT_STREQ(row->USTotal, c.us) << c.year;
        EXPECT_STREQ(row->Site, c.site) << c.year;
        EXPECT_EQ(row->host, c.host) << c.year;
    }
    for (const char* text : {"1939", "1928", "1997", "", "1931 ", " 1931"})
        EXPECT_EQ(reference::find_mens_cup_row(QString::fromLatin1(text)), nullptr) << text;
}

TEST(MensCupTable, RivalSideIsEuropeAfter1977) {
    struct Case {
        const char* year;
        const char* side;
    } cases[] = {
        {"1927", "Great Britain"}, {"1977", "Great Britain"}, {"1979", "Great Britain/Europe"},
        {"1978", "Great Britain/Europe"}, {"", "Great Britain"}, {"1979x", "Great Britain/Europe"},
        {"x1979", "Great Britain"},
    };
    for (const Case& c : cases) EXPECT_EQ(reference::mens_rival_side(QString::fromLatin1(c.year)), c.side) << c.year;
}

TEST(LadiesCupTable, FourYearsWithThePresidentsCupFrom1994) {
    const auto table = reference::ladies_cup_table();
    ASSERT_EQ(table.size(), 4u);
    const char* years[] = {"1990", "1992", "1994", "1996"};
    const double women_at_stake[] = {16, 18, 20, 28};
    int european_wins = 0, us_wins = 0, international_wins = 0, us_presidents_wins = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const LadiesCupRow& row = table[i];
        EXPECT_STREQ(row.year, years[i]);
        EXPECT_EQ(row.host, i % 2 == 0 ? Host::united_states : Host::great_britain_europe) << row.year;
        EXPECT_EQ(points(row.EuroLadies) + points(row.USLadies), women_at_stake[i]) << row.year;
        european_wins += points(row.EuroLadies) > points(row.USLadies);
        us_wins += points(row.USLadies) > points(row.EuroLadies);
        EXPECT_EQ(row.international_played, i >= 2) << row.year;
        if (!row.international_played) {
            EXPECT_STREQ(row.World, "N/A");
            EXPECT_STREQ(row.USPts, "N/A");
            continue;
        }
        EXPECT_EQ(points(row.World) + points(row.USPts), 32) << row.year;
        international_wins += points(row.World) > points(row.USPts);
        us_presidents_wins += points(row.USPts) > points(row.World);
    }
    EXPECT_EQ(european_wins, 1);
    EXPECT_EQ(us_wins, 3);
    EXPECT_STREQ(reference::kLadiesRecord, "Europe   1   USA   3");
    EXPECT_EQ(international_wins, 0);
    EXPECT_EQ(us_presidents_wins, 2);
    EXPECT_STREQ(reference::kPresidentsRecord, "International    0    USA  2");

    EXPECT_EQ(reference::find_ladies_cup_row("1994"), &table[2]);
    for (const char* text : {"1991", "1998", "", "1990 "})
        EXPECT_EQ(reference::find_ladies_cup_row(QString::fromLatin1(text)), nullptr) << text;
}

TEST(CupMatches, InfoText) {
    EXPECT_EQ(reference::cup_matches_text(),
              QStringLiteral("The RYDER CUP is contested by Men professionals from the US\r\n"
                             "and Europe on a bi-annual basis. Started in 1990 the SOLHEIM CUP\r\n"
                             "is the the Ladies Equivalent. The PRESIDENT'S CUP features the US\r\n"
                             "against a World Team excluding European players.\r\n"
                             "The Tournaments are conducted using a match play format.\r\n"
                             "They are one of golf's most exiting and pressure packed events."));
}

}  // namespace
