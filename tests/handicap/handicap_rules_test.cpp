#include "handicap/handicap_figures.h"
#include "handicap/handicap_rules.h"
#include "handicap/slope_converter.h"

#include "platform/numbers.h"

#include "../support/test_files.h"

#include <gtest/gtest.h>
#include <cmath>
#include <vector>

using namespace handicap;

namespace {

constexpr double kFirstDay = 46300;

// Rows 1 to n newest first, one a day, with the given differentials.
HandicapRecord rows_of(const std::vector<float>& slope, const std::vector<float>& preslope, int count) {
    HandicapRecord r;
    r.count_differentials = static_cast<int16>(count);
    for (size_t i = 0; i < slope.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        r.date_by_row[row] = kFirstDay - row;
        r.adjusted_score_by_row[row] = 90;
        r.slope_differential_by_row[row] = slope[i];
        r.preslope_differential_by_row[row] = preslope[i];
    }
    return r;
}

std::vector<float> one_to(int n) {
    std::vector<float> v;
    for (int i = n; i >= 1; --i) v.push_back(static_cast<float>(i));  // the lowest not first
    return v;
}

TEST(HandicapComputation, TheLowestDifferentialsByCount) {
    struct Case {
        const char* what;
        std::vector<float> slope, preslope;
        int count;
        float index;
        int16 preslope_handicap;
        float cutoff;
        int used;
    };
    const std::vector<float> five = {16.3f, 12.0f, 18.0f, 14.2f, 15.1f};
    const std::vector<float> ten_slope = {15, 10.8f, 16, 10.2f, 17, 11.5f, 18, 11.1f, 19, 20};
    const std::vector<float> ten_preslope = {20, 12.0f, 21, 11.5f, 22, 12.9f, 23, 12.3f, 24, 25};
    const Case cases[] = {
        {"four: none yet", {12, 13, 14, 15}, {12, 13, 14, 15}, 4, 0, 0, 0, 0},
        {"five: 0.96 x 12.0", five, five, 5, 11.5f, 12, 12.0f, 1},
        {"six: two lowest", {20, 9, 21, 11, 22, 23}, {20, 9, 21, 11, 22, 23}, 6, 9.6f, 10, 11, 2},
        {"ten: 10.9 and S 121.75", ten_slope, ten_preslope, 10, 10.5f, 12, 11.5f, 4},
        {"nineteen", one_to(19), one_to(19), 19, 4.8f, 5, 9, 9},
        {"twenty", one_to(20), one_to(20), 20, 5.3f, 5, 10, 10},
        {"twenty-one over twenty rows", one_to(20), one_to(20), 21, 5.3f, 5, 10, 10},
        // A list whose count and rows disagree, and a differential below 0:
        // the lowest of the rows that hold one.
        {"count 20 over nineteen rows", one_to(19), one_to(19), 20, 5.3f, 5, 10, 10},
        {"a negative differential", {14, -2, 15, 16, 18}, {14, -2, 15, 16, 18}, 5, -1.9f, 99, -2, 1},
        {"count 10 over three rows", {10, 11, 12}, {10, 11, 12}, 10, 10.6f, 11, 12, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HandicapRecord r = rows_of(c.slope, c.preslope, c.count);
        r.cutoff_by_row[5] = 7;
        r.used_flag_by_row[2] = 1;
        EXPECT_EQ(compute_handicap(r), c.used);
        EXPECT_FLOAT_EQ(r.handicap_index, c.index);
        EXPECT_EQ(r.preslope_handicap, c.preslope_handicap);
        EXPECT_FLOAT_EQ(r.cutoff_by_row[1], c.cutoff);
        EXPECT_EQ(r.cutoff_by_row[5], 0);
        EXPECT_EQ(r.used_flag_by_row[2], 0);
    }
    // One row empty among the filled ones: the five dated rows count.
    HandicapRecord gap = rows_of({16.3f, 12.0f, 0, 14.2f, 15.1f, 18.0f}, {16.3f, 12.0f, 0, 14.2f, 15.1f, 18.0f}, 5);
    gap.date_by_row[3] = 0;
    EXPECT_EQ(compute_handicap(gap), 1);
    EXPECT_FLOAT_EQ(gap.handicap_index, 11.5f);
}

TEST(HandicapComputation, ADeletionNeverTakesTheCountBelowNone) {
    for (int count : {0, -32768}) {
        HandicapRecord r = rows_of({12, 13}, {14, 15}, count);
        recompute_after_row_change(r, true);
        EXPECT_EQ(r.count_differentials, count < 0 ? count : 0) << count;
    }
    HandicapRecord r = rows_of({12, 13}, {14, 15}, 2);
    r.date_by_row[2] = 0;  // the row just deleted
    recompute_after_row_change(r, true);
    EXPECT_EQ(r.count_differentials, 1);
}

// A full file read back says 21 over 20 rows, its overflow slot empty: a
// deletion leaves 19, and the index is that of 19 differentials.
TEST(HandicapComputation, ADeletionFromAFullFileReadBack) {
    HandicapRecord r = rows_of(one_to(20), one_to(20), 21);
    r.date_by_row[20] = 0;  // "Del" on the last row
    r.slope_differential_by_row[20] = r.preslope_differential_by_row[20] = 0;
    r.adjusted_score_by_row[20] = 0;
    recompute_after_row_change(r, true);
    EXPECT_EQ(r.count_differentials, 19);
    EXPECT_EQ(differentials_averaged(r), 9);
}

TEST(HandicapComputation, PreslopeRanges) {
    const std::pair<float, int16> cases[] = {{26.0f, 2},   {27.0f, 3},    {-6.0f, 99}, {-5.0f, 0},  {411.5f, 40},
                                             {500.0f, 40}, {-20.0f, 99}, {-15.8f, 99}, {5.2f, 0},   {121.75f, 12},
                                             {0, 0},       {15.6f, 1},   {15.8f, 2},   {411.4f, 39}};
    for (auto [s, h] : cases) EXPECT_EQ(preslope_handicap_for(s), h) << s;
}

// Ten differentials whose single-precision sum, 119.799995, lies just under
// the bound of 12 (119.8): ten times a tenth of it would reach the bound.
TEST(HandicapComputation, TenDifferentialsCountAsTheirSum) {
    std::vector<float> preslope = {9.9f, 10.2f, 10.5f, 11.5f, 11.7f, 12.3f, 12.9f, 13.1f, 13.2f, 14.5f};
    for (int i = 0; i < 10; ++i) preslope.push_back(20.0f + static_cast<float>(i));
    HandicapRecord r = rows_of(preslope, preslope, 20);
    EXPECT_EQ(compute_handicap(r), 10);
    EXPECT_EQ(r.preslope_handicap, 11);
}

TEST(HandicapComputation, TheDateSortKeepsEqualDatesInTheirOrder) {
    HandicapRecord r;
    const double dates[] = {0, 46000, 46010, 46010, 0, 46020, 46010};
    for (int row = 1; row <= 6; ++row) {
        r.date_by_row[row] = dates[row];
        r.adjusted_score_by_row[row] = static_cast<int16>(80 + row);
        r.tournament_differential_by_row[row] = static_cast<float>(row);
    }
    sort_rows_by_date(r);
    // Newest first, equal dates as they stood, the undated row last.
    const int16 order[] = {0, 85, 82, 83, 86, 81, 84};
    for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(r.adjusted_score_by_row[row], order[row]) << row;
        EXPECT_EQ(r.tournament_differential_by_row[row], order[row] - 80) << row;
    }
    // Sorting again moves nothing.
    const HandicapRecord once = r;
    sort_rows_by_date(r);
    EXPECT_EQ(r, once);
    // A row just added stands above the rows of its date.
    r.date_by_row[6] = 46010;
    r.adjusted_score_by_row[6] = 99;
    sort_rows_by_date(r, 6);
    EXPECT_EQ(r.adjusted_score_by_row[2], 99);
    EXPECT_EQ(r.adjusted_score_by_row[3], 82);

    // After a deletion the row in the overflow slot comes back.
    HandicapRecord full = rows_of(one_to(20), one_to(20), 21);
    full.date_by_row[kOverflowRow] = kFirstDay - 30;
    full.adjusted_score_by_row[kOverflowRow] = 77;
    full.date_by_row[7] = 0;
    EXPECT_EQ(recompute_after_row_change(full, true), 10);
    EXPECT_EQ(full.count_differentials, 20);
    EXPECT_EQ(full.adjusted_score_by_row[20], 77);
    EXPECT_EQ(full.date_by_row[kOverflowRow], 0);
    EXPECT_EQ(recompute_after_row_change(full, false), 10);
    EXPECT_EQ(full.count_differentials, 20);
}

TEST(HandicapComputation, TournamentReduction) {
    // The two lowest tournament differentials above 0: D is the index less
    // the second of them, the candidate is R plus their average.
    struct Case {
        const char* what;
        std::vector<float> tournament;
        float index, reduced;
    };
    std::vector<float> twenty;
    for (int i = 1; i <= 20; ++i) twenty.push_back(static_cast<float>(21 - i));
    // m differentials, the two lowest 2 and 4 behind the others: the base for m plus 3.
    const auto of_count = [](int m) {
        std::vector<float> t;
        for (int i = m - 2; i >= 1; --i) t.push_back(static_cast<float>(9 + i));
        t.push_back(4.0f);
        t.push_back(2.0f);
        return t;
    };
    const Case cases[] = {
        {"one: unchanged", {4.0f}, 12.0f, 12.0f},
        {"two: 3.0 + 3.0", {2.0f, 4.0f}, 12.0f, 6.0f},
        {"three: 3.5 + (2 + 5) / 2", {6.0f, 2.0f, 5.0f}, 15.0f, 7.0f},
        {"four: 4.0 + 3", of_count(4), 20.0f, 7.0f},
        {"five: 4.3 + 3", of_count(5), 20.0f, 7.3f},
        {"nine: 4.5 + 3", of_count(9), 20.0f, 7.5f},
        {"nineteen: 5.0 + 3", of_count(19), 20.0f, 8.0f},
        {"D below 3", {10.0f, 11.0f}, 13.5f, 13.5f},
        {"D of exactly 3: 3.0 + 2.5", {1.0f, 4.0f}, 7.0f, 5.5f},
        {"6 and 8: 3.0 + 7.0", {6.0f, 8.0f}, 12.0f, 10.0f},
        {"candidate above the index less 1", {8.0f, 9.0f}, 12.2f, 12.2f},
        {"twenty: 5.5 + 1.5", twenty, 15.0f, 7.0f},
        {"a negative one is not counted", {-1.5f, 3.0f, 4.0f}, 12.0f, 6.5f},
        {"candidate with every decimal", {2.25f, 4.5f}, 12.0f, 6.375f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HandicapRecord r;
        for (size_t i = 0; i < c.tournament.size(); ++i) r.tournament_differential_by_row[i + 1] = c.tournament[i];
        r.handicap_index = c.index;
        HandicapEntry entry;
        apply_tournament_reduction(r, entry);
        EXPECT_FLOAT_EQ(r.handicap_index, c.reduced);
    }
}

TEST(NewDifferential, TheChecksInOrderWithTheirMessages) {
    struct Case {
        float score, rating, slope;
        bool rating_empty, slope_empty;
        EntryRefusal refusal;
    };
    const Case cases[] = {
        {50, 70, 120, false, false, EntryRefusal::score},   {51, 70, 120, false, false, EntryRefusal::none},
        {50.9f, 70, 120, false, false, EntryRefusal::score}, {199.9f, 70, 120, false, false, EntryRefusal::none},
        {200, 70, 120, false, false, EntryRefusal::score},  {85, 50, 120, false, false, EntryRefusal::rating},
        {85, 50.1f, 120, false, false, EntryRefusal::none},  {85, 99.9f, 120, false, false, EntryRefusal::none},
        {85, 100, 120, false, false, EntryRefusal::rating}, {85, 70, 79, false, false, EntryRefusal::slope},
        {85, 70, 79.1f, false, false, EntryRefusal::none},   {85, 70, 150, false, false, EntryRefusal::none},
        {85, 70, 150.1f, false, false, EntryRefusal::slope}, {85, 0, 0, true, true, EntryRefusal::none},
        {45, 0, 0, true, true, EntryRefusal::score},
    };
    for (const Case& c : cases) {
        HandicapEntry e{c.score, c.rating, c.slope, {}};
        EXPECT_EQ(check_entry(e, c.rating_empty, c.slope_empty).refusal, c.refusal)
            << c.score << " " << c.rating << " " << c.slope;
    }
    HandicapEntry e{85.7f, 0, 0, {}};
    check_entry(e, true, true);
    EXPECT_EQ(e.entry_adjusted_score, 85);
    EXPECT_EQ(e.entry_course_rating, 72);
    EXPECT_EQ(e.entry_slope_rating, 113);

    HandicapEntry low{45, 70, 120, {}};
    EXPECT_EQ(check_entry(low, false, false).text,
              "Your score of  45 is outside the scope of this program. Please verify!");
    HandicapEntry blank_rating{85, entry_rating(" "), 120, {}};
    const EntryCheck rating = check_entry(blank_rating, false, false);
    EXPECT_EQ(rating.title, "Invalid Rating");
    EXPECT_EQ(rating.text, "The Course Rating of  0 is invalid. Please verify!");
    HandicapEntry steep{85, 70, 155, {}};
    EXPECT_EQ(check_entry(steep, false, false).text, "The Slope Rating of  155 is invalid. Please verify!");

    EXPECT_FLOAT_EQ(entry_rating("71.25"), 71.3f);
    EXPECT_FLOAT_EQ(entry_rating("71.24"), 71.2f);
    EXPECT_FLOAT_EQ(entry_rating("abc"), 0);
    EXPECT_FLOAT_EQ(entry_score("85.7"), 85.7f);
}

TEST(NewDifferential, TheRowOfASave) {
    struct Case {
        const char* what;
        float score, rating, slope;
        bool tournament;
        const char* gross;
        float preslope, slope_differential, tournament_differential;
    };
    const Case cases[] = {
        {"no tournament", 85, 71.3f, 125, false, "92", 13.7f, 12.3f, 0},
        {"gross 92", 85, 71.3f, 125, true, "92", 13.7f, 12.3f, 18.7f},
        {"gross 92.8 taken as 92", 85, 71.3f, 125, true, "92.8", 13.7f, 12.3f, 18.7f},
        {"no gross: the score", 85, 71.3f, 125, true, "", 13.7f, 12.3f, 12.3f},
        {"letters: 0", 85, 71.3f, 125, true, "abc", 13.7f, 12.3f, -64},
        {"par round", 72, 72.0f, 113, false, "", 0, 0, 0},
        {"typed gross in double precision", 85, 70.3f, 113, true, "85", 14.7f, 14.7f, 14.6f},
        {"empty gross in single precision", 85, 70.3f, 113, true, "", 14.7f, 14.7f, 14.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HandicapRecord r = new_handicap_record("Ada", 125);
        HandicapEntry e{c.score, c.rating, c.slope, {}};
        save_differential(r, e, 46300, c.tournament, QString::fromLatin1(c.gross));
        EXPECT_EQ(r.count_differentials, 1);
        EXPECT_EQ(r.adjusted_score_by_row[1], static_cast<int16>(c.score));
        EXPECT_EQ(r.date_by_row[1], 46300);
        EXPECT_FLOAT_EQ(r.preslope_differential_by_row[1], c.preslope);
        EXPECT_FLOAT_EQ(r.slope_differential_by_row[1], c.slope_differential);
        EXPECT_FLOAT_EQ(r.tournament_differential_by_row[1], c.tournament_differential);
        EXPECT_EQ(r.handicap_index, 0);
        EXPECT_EQ(r.cutoff_by_row[1], 0);
    }
}

TEST(NewDifferential, TheTwentiethAndTwentyFirstSave) {
    HandicapRecord r = rows_of(one_to(19), one_to(19), 19);
    HandicapEntry e{85, 72, 113, {}};  // differential 13
    save_differential(r, e, kFirstDay, false, "");
    EXPECT_EQ(r.count_differentials, 20);
    EXPECT_EQ(r.adjusted_score_by_row[1], 85);  // the newest
    EXPECT_EQ(r.date_by_row[20], kFirstDay - 19);

    // The 21st: the oldest drops into the slot and out of the file.
    save_differential(r, e, kFirstDay, false, "");
    EXPECT_EQ(r.count_differentials, 21);
    EXPECT_EQ(r.adjusted_score_by_row[1], 85);
    EXPECT_EQ(r.adjusted_score_by_row[2], 85);
    EXPECT_EQ(r.date_by_row[20], kFirstDay - 18);
    EXPECT_EQ(r.date_by_row[kOverflowRow], kFirstDay - 19);

    // Full, and older than every row: it is the one that drops out.
    const HandicapRecord before = r;
    save_differential(r, e, kFirstDay - 100, false, "");
    EXPECT_EQ(r.count_differentials, 21);
    for (int row = 1; row <= kRows; ++row) EXPECT_EQ(r.date_by_row[row], before.date_by_row[row]) << row;
    EXPECT_EQ(r.date_by_row[kOverflowRow], kFirstDay - 100);

    // A count below the rows it holds never lets a save overwrite one.
    HandicapRecord odd = rows_of(one_to(5), one_to(5), 3);
    save_differential(odd, e, kFirstDay - 50, false, "");
    EXPECT_EQ(odd.count_differentials, 6);
    EXPECT_EQ(odd.date_by_row[6], kFirstDay - 50);
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(odd.date_by_row[row], kFirstDay - row);
}

TEST(HandicapFigures, TheFormsThatAreShown) {
    struct Case {
        float index;
        int16 slope;
        const char* shown;
    };
    for (const Case& c : {Case{12.4f, 125, " 14"}, Case{10.5f, 113, " 10"}, Case{11.5f, 113, " 12"},
                          Case{12.4f, 0, "none"}, Case{-2.0f, 113, "-2"}, Case{200.0f, 32767, "none"}}) {
        EXPECT_EQ(home_course_handicap_text(c.index, c.slope, "none"), c.shown) << c.index << " " << c.slope;
    }
    EXPECT_EQ(preslope_text(kPlusHandicap), "+1");
    EXPECT_EQ(preslope_text(0), " 0");
    EXPECT_EQ(index_text(0), "0.0");
    const std::pair<int, int> used[] = {{0, 0}, {4, 0}, {5, 1}, {6, 2}, {7, 2}, {17, 7}, {18, 8}, {19, 9}, {20, 10}, {21, 10}};
    for (auto [count, k] : used) EXPECT_EQ(differentials_used(count), k) << count;
}

// What each window shows for an index as the record holds it, a single
// read from its one-decimal text, and as the converter's box reads it.
QString home_shown(const QString& index, int slope) {
    return home_course_handicap_text(index.toFloat(), static_cast<int16>(slope), "none");
}
QString converter_shown(const QString& index, const QString& slope) {
    return converter_result_text(course_handicap(platform::leading_value(index), platform::leading_value(slope)))
        .value_or(QStringLiteral("none"));
}

// Exact halves go to the even number in both windows, whichever side of the
// half the binary value of the index falls.
TEST(CourseHandicap, HalvesGoToTheEvenNumberInBothWindows) {
    const struct {
        const char* index;
        int slope;
        const char* shown;
    } cases[] = {
        {"11.3", 85, " 8"},     // 8.5: the converter said 9
        {"33.9", 95, " 28"},    // 28.5: the handicap window said 29
        {"33.9", 115, " 34"},   // 34.5: the handicap window said 35
        {"11.3", 95, " 10"},    // 9.5
        {"11.3", 105, " 10"},   // 10.5
        {"33.9", 85, " 26"},    // 25.5
        {"10.5", 113, " 10"},
        {"11.5", 113, " 12"},
        {"12.5", 113, " 12"},
        {"13.5", 113, " 14"},
        // A plus handicap is negative, and its halves go to the even number too.
        {"-11.3", 85, "-8"},
        {"-33.9", 95, "-28"},
        {"-2.5", 113, "-2"},
        {"-1.5", 113, "-2"},
        {"-0.5", 113, " 0"},    // not "-0"
        {"-0.2", 113, " 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.index) + " at " + std::to_string(c.slope));
        EXPECT_EQ(home_shown(c.index, c.slope), c.shown);
        EXPECT_EQ(converter_shown(QString(" ") + c.index, QString::number(c.slope)), c.shown);
    }
    // The converter takes what is typed as it reads: more decimals, a slope
    // with a fraction, a slope outside the list.
    EXPECT_EQ(converter_shown(" 11.30", "85.0"), " 8");
    EXPECT_EQ(converter_shown("1.695", "100"), " 2");   // 1.5
    EXPECT_EQ(converter_shown("0.565", "100"), " 0");   // 0.5
    EXPECT_EQ(converter_shown("22.6", "42.5"), " 8");   // 8.5
    EXPECT_EQ(converter_shown("9999", "150"), " 13273");  // 13273.4
    // Digits past what whole 64-bit numbers hold: the binary value decides.
    EXPECT_EQ(converter_shown("1.23456789012345", "123.456789012345"), " 1");
    // An index read from a file with more decimals than the window shows.
    EXPECT_EQ(home_course_handicap_text(1.695f, 100, "none"), " 2");  // 1.5
}

// Every index of a tenth from 0.0 to 40.0 at every slope of the converter's
// list: both windows show index x slope / 113 to the nearest whole number,
// halves to even, worked out here in whole tenths.
TEST(CourseHandicap, BothWindowsAgreeWithTheExactRuleOverTheUsualRange) {
    int halves = 0;
    for (int tenths = 0; tenths <= 400; ++tenths) {
        const QString index = QString::number(tenths / 10) + "." + QString::number(tenths % 10);
        for (int slope = 80; slope <= 150; ++slope) {
            const int over = tenths * slope;
            int whole = over / 1130;
            const int twice_rest = 2 * (over % 1130);
            if (twice_rest > 1130 || (twice_rest == 1130 && whole % 2 != 0)) ++whole;
            if (twice_rest == 1130) ++halves;
            const QString expected = " " + QString::number(whole);
            ASSERT_EQ(home_shown(index, slope), expected) << index.toStdString() << " at " << slope;
            ASSERT_EQ(converter_shown(" " + index, QString::number(slope)), expected)
                << index.toStdString() << " at " << slope;
        }
    }
    EXPECT_EQ(halves, 54);  // at slope 113 and at the multiples of 11.3
}

// The cut takes the plain decimal text, never an exponent: a value below
// 1e-4 in size keeps only its leading zeros, and a large one its first digits.
TEST(HandicapFigures, TheFourCharacterCut) {
    const std::pair<float, float> singles[] = {
        {12.4752f, 12.4f}, {100.8f, 100.0f}, {212.7143f, 212.0f}, {21.64385f, 21.6f}, {5.678f, 5.67f},
        {0.4499f, 0.44f},  {0.0f, 0.0f},     {-3.25f, -3.2f},     {-0.567f, -0.5f},   {-9.04f, -9.0f},
        {-12.5f, -12.0f},  {-69.85715f, -69.0f},
        // Below 1e-4 the shortest text would take an exponent.
        {1.23e-05f, 0.0f}, {0.0000123f, 0.0f}, {-0.000004f, 0.0f}, {0.0001f, 0.0f}, {0.00123f, 0.0f},
        {0.0123f, 0.01f},  {12345678.0f, 1234.0f},
        {std::nextafter(14.0f, 0.0f), 14.0f},  // printed to 7 digits it is 14
    };
    for (auto [value, kept] : singles) {
        EXPECT_FLOAT_EQ(cut_to_four(value), kept) << value;
        if (kept == 0) {
            EXPECT_FALSE(std::signbit(cut_to_four(value))) << value << ": no negative zero";
        }
    }
    const std::pair<double, double> doubles[] = {
        {12.4752, 12.4}, {100.8, 100},   {-3.25, -3.2},     {14.6999969482422, 14.6}, {1.23e-05, 0},
        {-0.000004, 0},  {-0.0000999, 0}, {99999, 9999},    {1e15, 1000},             {-2.5e16, -250},
    };
    for (auto [value, kept] : doubles) EXPECT_DOUBLE_EQ(cut_to_four(value), kept) << value;
}

}  // namespace
