#include "trivia/trivia_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <set>
#include <string>

namespace {

using trivia::trivia_entry;

bool printable_ascii(const char* text) {
    for (const char* c = text; *c; ++c)
        if (*c < 0x20 || *c > 0x7E) return false;
    return true;
}

TEST(TriviaTable, EveryPlaceHoldsOneWellFormedQuestion) {
    std::set<std::string> questions;
    for (int n = 1; n <= trivia::kTriviaPlaces; ++n) {
        const trivia::TriviaEntry* e = trivia_entry(n);
        ASSERT_NE(e, nullptr) << n;
        EXPECT_EQ(e->number, n);
        const std::size_t length = std::strlen(e->question_text);
        EXPECT_GE(length, 15u) << n;
        EXPECT_LE(length, static_cast<std::size_t>(trivia::kMaxQuestionLength)) << n;
        EXPECT_TRUE(printable_ascii(e->question_text)) << n;
        EXPECT_TRUE(questions.insert(e->question_text).second) << "asked twice: " << n;
        std::set<std::string> choices;
        for (const char* choice : e->choice_text) {
            ASSERT_NE(choice, nullptr) << n;
            const std::size_t c = std::strlen(choice);
            EXPECT_GE(c, 1u) << n;
            EXPECT_LE(c, static_cast<std::size_t>(trivia::kMaxChoiceLength)) << n << ": " << choice;
            EXPECT_TRUE(printable_ascii(choice)) << n;
            choices.insert(choice);
        }
        EXPECT_EQ(choices.size(), 4u) << "choices not distinct: " << n;
        EXPECT_GE(e->right_choice, 1) << n;
        EXPECT_LE(e->right_choice, 4) << n;
    }
}

TEST(TriviaTable, RightChoicesAreSpreadAsLaidDown) {
    // Counts of A, B, C and D in each half; place 139 stands outside them.
    auto count = [](int from, int to) {
        std::array<int, 4> c{};
        for (int n = from; n <= to; ++n)
            if (n != 139) ++c[trivia_entry(n)->right_choice - 1];
        return c;
    };
    EXPECT_EQ(count(1, 100), (std::array<int, 4>{21, 27, 26, 26}));
    EXPECT_EQ(count(101, 200), (std::array<int, 4>{21, 29, 26, 23}));
}

TEST(TriviaTable, NumbersOutsideTheSeriesHaveNoEntry) {
    for (long long n : {0LL, -1LL, 201LL, 1000000LL, -9000000000LL}) EXPECT_EQ(trivia_entry(n), nullptr) << n;
}

}  // namespace
