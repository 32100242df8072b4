#include "platform/items.h"
#include "platform/numbers.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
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

TEST(StoredForm, ShortestTextThatReadsBackTheSameValue) {
    struct Case {
        double value;
        const char* text;
    } doubles[] = {
        {0, "0"},
        {35482, "35482"},
        {-3.25, "-3.25"},
        {0.1, "0.1"},
        {71.3, "71.3"},
        {1e20, "1E+20"},
        {1.0 / 3.0, "0.3333333333333333"},  // 15 digits would read back another value
        {0.1 + 0.2, "0.30000000000000004"},
        {9007199254740993.0, "9007199254740992"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {-std::numeric_limits<double>::max(), "-1.7976931348623157E+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
    };
    for (const auto& c : doubles) EXPECT_EQ(stored_form(c.value), c.text) << c.text;
    struct SingleCase {
        float value;
        const char* text;
    } singles[] = {
        {0.0f, "0"},
        {71.3f, "71.3"},
        {15.5f, "15.5"},
        {1.0f / 3.0f, "0.33333334"},
        {16777216.0f, "16777216"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {-std::numeric_limits<float>::max(), "-3.4028235E+38"},
        {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
    };
    for (const auto& c : singles) EXPECT_EQ(stored_form(c.value), c.text) << c.text;
}

// Any finite value, written and read through the record files' items, is
// the value it was; where 15 (7) digits do that, the text is the one
// earlier versions wrote.
TEST(StoredForm, RandomValuesSurviveTheirItem) {
    std::mt19937_64 rng(20261221);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = rng();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (!std::isfinite(d)) continue;
        const QString text = stored_form(d);
        ItemReader r(text.toLatin1());
        double back = 0;
        ASSERT_TRUE(r.read_number(back)) << text.toStdString();
        ASSERT_EQ(back, d) << text.toStdString();
        if (shortest(d).toDouble() == d) {
            EXPECT_EQ(text, shortest(d));
        }
    }
    for (int i = 0; i < 20000; ++i) {
        const auto bits = static_cast<std::uint32_t>(rng());
        float f;
        std::memcpy(&f, &bits, sizeof f);
        if (!std::isfinite(f)) continue;
        const QString text = stored_form(f);
        ItemReader r(text.toLatin1());
        float back = 0;
        ASSERT_TRUE(r.read_single(back)) << text.toStdString();
        ASSERT_EQ(back, f) << text.toStdString();
        if (static_cast<float>(shortest(f).toDouble()) == f) {
            EXPECT_EQ(text, shortest(f));
        }
    }
}

TEST(ToSingle, RoundsToTheNearestAndRefusesWhatOverflows) {
    constexpr float top = std::numeric_limits<float>::max();
    const double half_step = std::ldexp(1.0, 103);
    struct Case {
        double value;
        bool ok;
        float single;
    } cases[] = {
        {0.1, true, 0.1f},
        {-2.5, true, -2.5f},
        {top, true, top},
        {top + half_step / 2, true, top},  // rounds down to the largest
        {-(top + half_step / 2), true, -top},
        {top + half_step, false, 0},  // a tie goes up, beyond the largest
        {1e39, false, 0},
        {std::numeric_limits<double>::quiet_NaN(), false, 0},
        {std::numeric_limits<double>::infinity(), false, 0},
    };
    for (const auto& c : cases) {
        float out = 7;
        EXPECT_EQ(to_single(c.value, out), c.ok) << c.value;
        EXPECT_EQ(out, c.ok ? c.single : 7.0f) << c.value;
    }
}

TEST(Numbers, ClampedSingleHoldsEveryValue) {
    constexpr float top = std::numeric_limits<float>::max();
    const struct {
        double value;
        float held;
    } cases[] = {
        {0.1, 0.1f},
        {-2.5, -2.5f},
        {1e39, top},
        {-1e39, -top},
        {std::numeric_limits<double>::infinity(), top},
        {-std::numeric_limits<double>::infinity(), -top},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(clamped_single(c.value), c.held) << c.value;
}

// The decimal separator of a file never follows the user's locale (the
// application takes the system's on start). A locale with a decimal comma
// is built for the test where the system can build one.
TEST(Numbers, APointWhateverTheLocale) {
    QTemporaryDir dir;
    const QString name = QStringLiteral("de_DE.UTF-8");
    if (QProcess::execute(QStringLiteral("localedef"), {"-i", "de_DE", "-f", "UTF-8", dir.filePath(name)}) != 0)
        GTEST_SKIP() << "no locale with a decimal comma can be built here";
    qputenv("LOCPATH", QFile::encodeName(dir.path()));
    const bool set = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    char c_text[32] = {};
    std::snprintf(c_text, sizeof c_text, "%g", 71.3);
    const QString text = stored_form(71.3);
    const QString single = stored_form(15.5f);
    const QString shown = shortest(71.3);
    const double typed = leading_value(QStringLiteral("71.3"));
    std::setlocale(LC_NUMERIC, "C");
    qunsetenv("LOCPATH");
    ASSERT_TRUE(set);
    ASSERT_STREQ(c_text, "71,3");  // the locale took effect
    EXPECT_EQ(text, "71.3");
    EXPECT_EQ(single, "15.5");
    EXPECT_EQ(shown, "71.3");  // nor does a number shown or read from a box
    EXPECT_EQ(typed, 71.3);
}
