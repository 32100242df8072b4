#include "reference/majors_table.h"

#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using reference::MajorsRow;

struct Event {
    const char* name;
    const char* MajorsRow::*winner;
    const char* MajorsRow::*second;
    const char* MajorsRow::*runner_up;
    std::vector<std::pair<int, int>> not_held;  // inclusive spans of years
    int longest_winner, longest_second, longest_runner_up;
};

const std::vector<Event>& events() {
    static const std::vector<Event> all = {
        {"THE MASTERS", &MajorsRow::Mast_Win, &MajorsRow::Mast_Sc, &MajorsRow::Mast_RU,
         {{1860, 1933}, {1943, 1945}}, 19, 3, 58},
        {"BRITISH OPEN", &MajorsRow::BO_Win, &MajorsRow::BO_Sc, &MajorsRow::BO_RU,
         {{1871, 1871}, {1915, 1919}, {1940, 1945}}, 19, 17, 60},
        {"US OPEN", &MajorsRow::US_Win, &MajorsRow::US_Sc, &MajorsRow::US_RU,
         {{1860, 1894}, {1917, 1918}, {1942, 1945}}, 19, 16, 59},
        {"PGA", &MajorsRow::PGA_Win, &MajorsRow::PGA_Sc, &MajorsRow::PGA_RU,
         {{1860, 1915}, {1917, 1918}, {1943, 1943}}, 15, 15, 55},
    };
    return all;
}

bool held(const Event& e, int year) {
    for (auto [from, to] : e.not_held)
        if (year >= from && year <= to) return false;
    return true;
}

// The names of a runner-up cell, group by group; a fault is recorded
// against the cell.
std::vector<QStringList> runner_up_groups(const QString& cell, const std::string& where) {
    static const QRegularExpression run(QStringLiteral(" {2,}"));
    std::vector<QStringList> groups;
    qsizetype start = 0;
    for (;;) {
        const QRegularExpressionMatch m = run.match(cell, start);
        const QString group = cell.mid(start, m.hasMatch() ? m.capturedStart() - start : -1);
        if (m.hasMatch()) {
            // Each group but the last, with its run, fills out a line.
            const auto filled = m.capturedEnd() - start;
            EXPECT_GE(filled, 16) << where;
            EXPECT_LE(filled, 45) << where;
            EXPECT_LE(m.capturedLength(), 19) << where;
        }
        const QStringList names = group.split(QStringLiteral(", "));
        if (names.size() == 1) EXPECT_LE(group.size(), 19) << where;
        else EXPECT_LE(group.size(), 36) << where;
        for (const QString& name : names) {
            EXPECT_FALSE(name.isEmpty()) << where;
            EXPECT_FALSE(name.contains(QLatin1Char(','))) << where;
            EXPECT_LE(name.size(), 19) << where;
        }
        groups.push_back(names);
        if (!m.hasMatch()) break;
        start = m.capturedEnd();
    }
    return groups;
}

TEST(MajorsTable, EveryYearOnceInOrderFrom1860To1996) {
    const auto table = reference::majors_table();
    ASSERT_EQ(table.size(), 137u);
    for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(QString::fromLatin1(table[i].year), QString::number(1860 + i));
}

TEST(MajorsTable, YearsEachEventWasHeld) {
    const int expected_held[] = {60, 125, 96, 78};
    int all_held = 0;
    for (size_t e = 0; e < events().size(); ++e) {
        int held_rows = 0;
        for (const MajorsRow& row : reference::majors_table())
            held_rows += QString::fromUtf8(row.*events()[e].winner) != QStringLiteral("No Tournament");
        EXPECT_EQ(held_rows, expected_held[e]) << events()[e].name;
    }
    for (const MajorsRow& row : reference::majors_table()) {
        const QStringList cells = reference::majors_row_texts(row);
        const auto not_held = cells.count(QStringLiteral("No Tournament"));
        const auto empty = std::count_if(cells.begin(), cells.end(), [](const QString& c) { return c.isEmpty(); });
        const int year = QString::fromLatin1(row.year).toInt();
        const bool none_at_all = year == 1871 || year == 1917 || year == 1918 || year == 1943;
        EXPECT_EQ(not_held == 4 && empty == 8, none_at_all) << row.year;
        all_held += not_held == 0;
    }
    EXPECT_EQ(all_held, 57);
}

TEST(MajorsTable, CellsFollowTheRulesOfTheirEvent) {
    for (const MajorsRow& row : reference::majors_table()) {
        const int year = QString::fromLatin1(row.year).toInt();
        for (const QString& cell : reference::majors_row_texts(row))
            EXPECT_EQ(cell, cell.trimmed()) << row.year << " '" << cell.toStdString() << "'";
        for (const Event& e : events()) {
            const std::string where = std::string(row.year) + " " + e.name;
            const QString winner = QString::fromUtf8(row.*e.winner);
            const QString second = QString::fromUtf8(row.*e.second);
            const QString runner_up = QString::fromUtf8(row.*e.runner_up);
            if (!held(e, year)) {
                EXPECT_EQ(winner, QStringLiteral("No Tournament")) << where;
                EXPECT_TRUE(second.isEmpty()) << where;
                EXPECT_TRUE(runner_up.isEmpty()) << where;
                continue;
            }
            EXPECT_FALSE(winner.isEmpty() || second.isEmpty() || runner_up.isEmpty()) << where;
            for (const QString& cell : {winner, second, runner_up})
                EXPECT_FALSE(cell.contains(QStringLiteral("No Tournament"))) << where;
            EXPECT_FALSE(winner.contains(QLatin1Char(','))) << where << ": one winner";
            EXPECT_LE(winner.size(), e.longest_winner) << where;
            EXPECT_LE(second.size(), e.longest_second) << where;
            EXPECT_LE(runner_up.size(), e.longest_runner_up) << where;
            if (e.second == &MajorsRow::Mast_Sc) {
                EXPECT_TRUE(QRegularExpression(QStringLiteral("^2[78][0-9]$")).match(second).hasMatch()) << where;
                EXPECT_GE(second.toInt(), 271) << where;
                EXPECT_LE(second.toInt(), 289) << where;
            }
            const auto groups = runner_up_groups(runner_up, where);
            EXPECT_LE(groups.size(), 3u) << where;
            qsizetype names = 0;
            for (const QStringList& g : groups) names += g.size();
            EXPECT_LE(names, 4) << where;
            for (const QStringList& g : groups)
                for (const QString& name : g)
                    EXPECT_NE(name, winner) << where << ": the winner is not his own runner-up";
        }
    }
}

TEST(MajorsTable, RunnerUpGroupsEachBeginALine) {
    const QString three = QStringLiteral("George Low          Val Fitzjohn    W.H. Way");
    EXPECT_EQ(reference::runner_up_lines(three), QStringLiteral("George Low\nVal Fitzjohn\nW.H. Way"));
    // A group of two names stays on its line; a single blank is no break.
    EXPECT_EQ(reference::runner_up_lines(QStringLiteral("Tom Kite, Tom Watson  Greg Norman")),
              QStringLiteral("Tom Kite, Tom Watson\nGreg Norman"));
    EXPECT_EQ(reference::runner_up_lines(QStringLiteral("Bob Kirk")), QStringLiteral("Bob Kirk"));
    EXPECT_EQ(reference::runner_up_lines(QString()), QString());
}

TEST(MajorsTable, LookupMatchesTheYearTextExactlyWithinItsHalf) {
    struct Case {
        const char* text;
        int first, last;
        const char* found;  // nullptr: no row
    } cases[] = {
        {"1860", 1860, 1930, "1860"}, {"1899", 1860, 1930, "1899"}, {"1899", 1931, 1996, nullptr},
        {" 1899", 1860, 1930, nullptr}, {"1899.0", 1860, 1930, nullptr}, {"", 1860, 1930, nullptr},
        {"1859", 1860, 1930, nullptr}, {"1930", 1860, 1930, "1930"}, {"1930", 1931, 1996, nullptr},
        {"1931", 1860, 1930, nullptr}, {"1931", 1931, 1996, "1931"}, {"1996", 1931, 1996, "1996"},
        {"1997", 1931, 1996, nullptr},
    };
    for (const auto& c : cases) {
        const MajorsRow* row = reference::find_majors_row(QString::fromLatin1(c.text), c.first, c.last);
        if (c.found) {
            ASSERT_NE(row, nullptr) << c.text;
            EXPECT_STREQ(row->year, c.found);
        } else {
            EXPECT_EQ(row, nullptr) << c.text;
        }
    }
}

}  // namespace
