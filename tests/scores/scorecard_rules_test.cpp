#include "scores/scorecard_rules.h"

#include <gtest/gtest.h>
#include <optional>

using scores::CardRow;

namespace {

// A row of the card with the same value on holes `first` to `last`.
course::ByHole<QString> filled(int first, int last, const char* text) {
    course::ByHole<QString> texts;
    for (int h = first; h <= last; ++h) texts[h] = QString::fromLatin1(text);
    return texts;
}

// What text arriving without keys may leave in a hole's box: a value and a
// nine's sum that fit 16 bits, never a negative one; the other nine does
// not count.
TEST(ScorecardRules, PastedHoleTextsStandOnlyWhereTheyCanBeKept) {
    struct Case {
        int first, last;    // the holes already holding `others`
        const char* others;
        int hole;
        const char* pasted;
        bool storable;
    } cases[] = {
        {1, 0, "", 2, "150", true},
        {1, 0, "", 2, "32767", true},
        {1, 0, "", 2, "32768", false},
        {1, 0, "", 2, "32767.5", false},  // rounds to even, beyond the field
        {1, 0, "", 2, "-3", false},
        {1, 0, "", 2, "4x", true},
        {3, 3, "32000", 4, "767", true},
        {3, 3, "32000", 4, "768", false},
        {1, 9, "4", 4, "32735", true},     // 8 x 4 + 32735 = 32767
        {1, 8, "4", 9, "32735", true},     // hole 9 ends the front nine
        {1, 8, "4", 9, "32736", false},
        {11, 18, "4", 10, "32735", true},  // hole 10 starts the back nine
        {11, 18, "4", 10, "32736", false},
        {10, 18, "32000", 4, "32000", true},  // the back nine is another sum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hole " << c.hole << " pasted " << c.pasted);
        course::ByHole<QString> texts = filled(c.first, c.last, c.others);
        texts[c.hole] = QString::fromLatin1(c.pasted);
        EXPECT_EQ(scores::hole_texts_storable(texts, c.hole), c.storable);
    }
    // The fairways and sand saves, kept in 16 bits by the last-20 lists.
    EXPECT_TRUE(scores::round_count_storable(0));
    EXPECT_TRUE(scores::round_count_storable(32767));
    EXPECT_FALSE(scores::round_count_storable(32767.5));
    EXPECT_FALSE(scores::round_count_storable(-0.5));
}

TEST(ScorecardRules, NineSumsAndTheQueriesOfTheirHoles) {
    course::ByHole<course::int16> values{};
    for (int h = 1; h <= 18; ++h) values[h] = static_cast<course::int16>(h);
    EXPECT_EQ(scores::nine_sum(values, 1), 45);
    EXPECT_EQ(scores::nine_sum(values, 9), 45);
    EXPECT_EQ(scores::nine_sum(values, 10), 126);
    EXPECT_EQ(scores::nine_sum(values, 18), 126);
    values[12] = 32767;  // a sum beyond 16 bits is kept as 0
    EXPECT_EQ(scores::nine_sum(values, 10), 0);

    const struct {
        CardRow row;
        int value;
        const char* text;  // nullptr: no query
    } queries[] = {
        {CardRow::score, 14, nullptr},
        {CardRow::score, 15, "Are you sure you have entered the correct score?"},
        {CardRow::putts, 9, nullptr},
        {CardRow::putts, 10, "Are you sure!"},
        {CardRow::putts, 14, "Are you sure!"},
    };
    for (const auto& q : queries) {
        const auto query = scores::hole_query(q.row, q.value);
        ASSERT_EQ(query.has_value(), q.text != nullptr) << q.value;
        if (!query) continue;
        EXPECT_EQ(query->text, q.text);
        EXPECT_EQ(query->title, "Score Query");
    }
}

TEST(ScorecardRules, FairwaysAboveTheCoursesOfferAreRefused) {
    EXPECT_FALSE(scores::fairways_refusal(14, 14).has_value());
    EXPECT_FALSE(scores::fairways_refusal(0, 0).has_value());
    const auto refusal = scores::fairways_refusal(14.5f, 14);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->text, "Par 3's are not counted in this statistic.\r\nThe maximum number of Fairways available "
                             "on this course is  14");
    EXPECT_EQ(refusal->title, "Incorrect Fairway calculation");
    EXPECT_TRUE(scores::fairways_refusal(0.5f, 0).has_value());
}

}  // namespace
