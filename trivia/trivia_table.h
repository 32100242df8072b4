#pragma once

#include <array>
#include <cstdint>

namespace trivia {

// One question of the series: the question, its choices A to D and which
// of them is right (1 = A .. 4 = D).
struct TriviaEntry {
    int number;
    const char* question_text;
    std::array<const char*, 4> choice_text;
    std::int16_t right_choice;
};

inline constexpr int kTriviaPlaces = 200;
inline constexpr int kMaxQuestionLength = 103;  // three lines of the question label
inline constexpr int kMaxChoiceLength = 35;     // one line of a choice label

// The entry asked as question `number` of the series, or nullptr when the
// number has none (below 1 or past the end).
const TriviaEntry* trivia_entry(long long number);

}  // namespace trivia
