#include "platform/dates.h"

#include "../support/test_files.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace platform;

TEST(DayNumbers, CountFromTheEndOf1899) {
    EXPECT_EQ(day_number(QDate(1899, 12, 30)), 0);
    EXPECT_EQ(day_number(QDate(1900, 1, 1)), 2);
    EXPECT_EQ(day_number(QDate(1997, 2, 21)), 35482);
    EXPECT_EQ(date_from_day_number(35482.75), QDate(1997, 2, 21));  // the time of day is dropped
    EXPECT_EQ(date_from_day_number(-1), QDate(1899, 12, 29));
    EXPECT_FALSE(date_from_day_number(1e300).isValid());
}

TEST(Today, TestsCanSetTheClock) {
    set_today_for_testing(QDate(2026, 12, 21));
    EXPECT_EQ(today(), QDate(2026, 12, 21));
    EXPECT_EQ(today_day_number(), day_number(QDate(2026, 12, 21)));
    set_today_for_testing(QDate());
    EXPECT_EQ(today(), QDate::currentDate());
}

TEST(FormatDate, Patterns) {
    const double d = day_number(QDate(1997, 2, 21));
    EXPECT_EQ(format_date(d, "mmmm dd, yyyy"), "February 21, 1997");
    EXPECT_EQ(format_date(day_number(QDate(1997, 3, 5)), "mmm dd, yyyy"), "Mar 05, 1997");
    EXPECT_EQ(format_date(d, "Short Date"), "2/21/1997");  // en_US, year widened to four digits
    EXPECT_EQ(short_date(d), "2/21/1997");
}

TEST(ParseDate, FormsAUserTypes) {
    struct Case {
        const char* text;
        QDate date;
    } cases[] = {
        {"2/21/1997", QDate(1997, 2, 21)},   {"2/21/97", QDate(1997, 2, 21)},  {"2-21-2003", QDate(2003, 2, 21)},
        {"1/5/29", QDate(2029, 1, 5)},       {"1/5/30", QDate(1930, 1, 5)},   {"1997-02-21", QDate(1997, 2, 21)},
        {"February 21, 1997", QDate(1997, 2, 21)}, {"21 Feb 1997", QDate(1997, 2, 21)},
        {"2/21/1997 10:30 AM", QDate(1997, 2, 21)}, {" 3/1/2000 ", QDate(2000, 3, 1)},
    };
    for (const auto& c : cases) {
        const auto parsed = parse_date(QString::fromLatin1(c.text));
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.date) << c.text;
    }
    for (const char* bad : {"", "abc", "2/30/1997", "13/1/1997", "1/2/3/4", "12345", "2/21/1997x", "Febr 30"})
        EXPECT_FALSE(parse_date(QString::fromLatin1(bad)).has_value()) << bad;
}

using testing_support::LocaleFor;

// A round's day in the order of day and month that the locale writes.
// Day 0 is "no date chosen": the end of 1899 and before are refused.
TEST(ParseRoundDay, ReadsTheLocalesOrderAndRefusesDayZero) {
    struct Case {
        const char* locale;
        const char* text;
        std::optional<double> day;
    } cases[] = {
        {"en_US", "2/21/1997", 35482},
        {"en_US", "2/21/97", 35482},
        {"en_US", "21/2/1997", std::nullopt},  // no month 21
        {"en_US", "12/31/1899", 1},
        {"en_US", "12/30/1899", std::nullopt},
        {"en_GB", "21/2/1997", 35482},
        {"en_GB", "21/02/97", 35482},
        {"en_GB", "03/04/2026", 46115},  // 3 April
        {"en_GB", "21/2/1997 10:30", 35482},
        {"en_GB", "2/21/1997", std::nullopt},
        {"en_GB", "1/1/00", 36526},  // two-digit years: 00 to 29 are this century,
        {"en_GB", "1/1/29", 47119},
        {"en_GB", "1/1/30", 10959},  // 30 to 99 the last
        {"en_GB", "31/12/1899", 1},
        {"en_GB", "30/12/1899", std::nullopt},
        {"en_GB", "1/1/1800", std::nullopt},
        {"de_DE", "21.02.1997", 35482},
        {"de_DE", "21.2.97", 35482},
        {"de_DE", "03.04.2026", 46115},
        {"de_DE", "02.21.1997", std::nullopt},
        {"de_DE", "31.12.1899", 1},
        {"de_DE", "30.12.1899", std::nullopt},
        {"de_DE", "", std::nullopt},
        {"ja_JP", "1997/02/21", 35482},
    };
    for (const Case& c : cases) {
        const LocaleFor locale(c.locale);
        EXPECT_EQ(parse_round_day(QString::fromLatin1(c.text)), c.day) << c.locale << " " << c.text;
    }
}

// With no date chosen a box offers today: hyphenated month first where the
// month comes first, else the short form. 4 March reads as 3 April when
// taken in the other order.
TEST(TodayEntryText, ReadsBackAsTodayInEveryLocale) {
    set_today_for_testing(QDate(2026, 3, 4));
    const std::pair<const char*, const char*> cases[] = {
        {"en_US", "03-04-2026"}, {"en_GB", "04/03/2026"}, {"de_DE", "04.03.2026"}, {"ja_JP", "03-04-2026"}};
    for (const auto& [name, text] : cases) {
        const LocaleFor locale(name);
        EXPECT_EQ(today_entry_text(), text) << name;
        EXPECT_EQ(parse_round_day(today_entry_text()), 46085) << name;
        EXPECT_EQ(parse_round_day(short_date(46085)), 46085) << name;
    }
    set_today_for_testing(QDate());
}
