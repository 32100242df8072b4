#include "platform/dates.h"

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
