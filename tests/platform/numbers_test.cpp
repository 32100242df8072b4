#include "platform/numbers.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(LeadingValue, TakesTheNumberATextBeginsWith) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},        {"abc", 0},      {"12", 12},     {" 12abc", 12},  {"1 2", 12},    {"-7", -7},
        {"+3.5", 3.5},  {"3.5.1", 3.5},  {".5", 0.5},    {"1e3", 1000},   {"1e", 1},      {"2D2", 200},
        {"&H1F", 31},   {"&O17", 15},    {"\t\n9", 9},   {"-", 0},        {"999x", 999},  {"0.0", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(leading_value(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(RoundHalfEven, TiesGoToTheEvenNeighbour) {
    const double cases[][2] = {{0.5, 0},  {1.5, 2},   {2.5, 2},  {3.5, 4},  {-0.5, 0}, {-1.5, -2},
                               {-2.5, -2}, {2.4, 2}, {2.6, 3},  {7, 7},    {1234.5, 1234}};
    for (const auto& c : cases) EXPECT_EQ(round_half_even(c[0]), c[1]) << c[0];
}

TEST(Shortest, PlainFormsWithoutBlank) {
    EXPECT_EQ(shortest(0.0), "0");
    EXPECT_EQ(shortest(12.0), "12");
    EXPECT_EQ(shortest(-3.25), "-3.25");
    EXPECT_EQ(shortest(0.5), "0.5");
    EXPECT_EQ(shortest(35123.0), "35123");
    EXPECT_EQ(shortest(71.3f), "71.3");  // a single keeps 7 digits, not its binary tail
    EXPECT_EQ(shortest(0.1f), "0.1");
    EXPECT_EQ(shortest(1.0f / 3.0f), "0.3333333");
    EXPECT_EQ(shortest(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(shortest(-32768), "-32768");
    EXPECT_EQ(blank_led(5), " 5");
    EXPECT_EQ(blank_led(0), " 0");
    EXPECT_EQ(blank_led(-5), "-5");
    EXPECT_EQ(blank_led(4.5), " 4.5");
}

TEST(FormatNumber, DigitPlaceholderPatterns) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {5, "###0", "5"},
        {0, "###0", "0"},
        {0, "###", ""},
        {0, "####", ""},
        {1234, "##0", "1234"},  // more digits than places are all shown
        {4.25, "#0.0", "4.3"},  // halves away from zero on the decimal digits
        {4.35, "#0.0", "4.4"},
        {0.125, "0.00", "0.13"},
        {0.5, "##.0\\%", ".5%"},
        {0.5, "#.000", ".500"},
        {12.3456, "#0.00", "12.35"},
        {0.256, "##0.0%", "25.6%"},
        {1, "##0.0%", "100.0%"},
        {3.5, "#00.0\\%", "03.5%"},
        {3.5, "      00.00\\%", "      03.50%"},
        {7.666, "#00.00", "07.67"},
        {-7.25, "#0.0", "-7.3"},
        {-0.04, "#0.0", "0.0"},
        {99.95, "#0.0", "100.0"},
        {72, "#0", "72"},
        {0.75, "##0.00", "0.75"},
        {2, "0.000", "2.000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format_number(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.text))
            << c.value << " " << c.pattern;
}

TEST(FormatText, AtSignsRightAlign) {
    EXPECT_EQ(format_text("72", "@@@@"), "  72");
    EXPECT_EQ(format_text("", "@@"), "  ");
    EXPECT_EQ(format_text("12345", "@@@@"), "12345");  // a longer text is shown whole
    EXPECT_EQ(format_text("ab", "@@@@@@@@"), "      ab");
    EXPECT_EQ(format_number(7, "@@@@"), "   7");
}

TEST(Int16Range, BoundsAreInclusive) {
    EXPECT_TRUE(fits_int16(32767));
    EXPECT_FALSE(fits_int16(32768));
    EXPECT_TRUE(fits_int16(-32768));
    EXPECT_FALSE(fits_int16(-32769));
}
