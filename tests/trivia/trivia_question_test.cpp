#include "trivia/trivia_question.h"
#include "trivia/trivia_table.h"

#include <gtest/gtest.h>

namespace {

using trivia::TriviaQuestion;
using Click = TriviaQuestion::Click;

trivia::TriviaState state_at(double done, double points) {
    trivia::TriviaState s;
    s.trivia_questions_done = done;
    s.trivia_total_points = points;
    s.trivia_enabled = 1;
    return s;
}

int right_of(int number) { return trivia::trivia_entry(number)->right_choice; }
// The wrong choices of a question, in order.
std::vector<int> wrong_of(int number) {
    std::vector<int> w;
    for (int k = 1; k <= 4; ++k)
        if (k != right_of(number)) w.push_back(k);
    return w;
}

TEST(TriviaScoring, ARightAnswerEarnsLessAtEachTry) {
    struct Case {
        int wrong_first;
        const char* feedback_before;
        double points;
    };
    const Case cases[] = {
        {0, "For 5 Points", 5},
        {1, "Incorrect!  Try again for 3 points.", 3},
        {2, "Incorrect!  Try again for 1 point.", 1},
    };
    for (const Case& c : cases) {
        auto state = state_at(0, 0);
        TriviaQuestion q(state);
        for (int i = 0; i < c.wrong_first; ++i) EXPECT_EQ(q.choose(wrong_of(1)[i]), Click::incorrect);
        EXPECT_EQ(q.feedback, c.feedback_before);
        EXPECT_EQ(q.choose(right_of(1)), Click::correct);
        EXPECT_EQ(q.feedback, "Correct!");
        EXPECT_EQ(state.total_points(), c.points);
        EXPECT_TRUE(q.answered);
        EXPECT_FALSE(q.button_shown[right_of(1) - 1]);
        EXPECT_FALSE(q.choice_text[right_of(1) - 1].isEmpty());  // the right text stays
        // A second click is refused and changes nothing.
        EXPECT_EQ(q.choose(wrong_of(1)[2]), Click::refused);
        EXPECT_EQ(state.total_points(), c.points);
    }
}

TEST(TriviaScoring, ThreeWrongTriesLeaveAGimmeWorthNothing) {
    auto state = state_at(12, 41);
    TriviaQuestion q(state);
    EXPECT_EQ(q.number_shown, " 13");
    EXPECT_EQ(q.percent_shown, " 68.3");  // 41 of 60
    const auto wrong = wrong_of(13);
    q.choose(wrong[0]);
    q.choose(wrong[1]);
    q.choose(wrong[2]);
    EXPECT_EQ(q.feedback, "Incorrect!  Better luck next time.");
    EXPECT_EQ(q.attempt, 4);
    for (int k : wrong) {
        EXPECT_FALSE(q.button_shown[k - 1]);
        EXPECT_TRUE(q.choice_text[k - 1].isEmpty());
    }
    EXPECT_EQ(q.percent_shown, " 68.3");  // not yet recomputed
    EXPECT_EQ(q.choose(right_of(13)), Click::gimme);
    EXPECT_EQ(q.feedback, "Incorrect!  Better luck next time.");
    EXPECT_TRUE(q.choice_text[right_of(13) - 1].isEmpty());
    EXPECT_EQ(q.button_shown, (std::array<bool, 4>{false, false, false, false}));
    EXPECT_EQ(state.total_points(), 41);
    EXPECT_EQ(q.points_shown, " 41");
    EXPECT_EQ(q.percent_shown, " 63.1");  // 41 of 65
}

TEST(TriviaScoring, StandingsAfterASecondTryRight) {
    auto state = state_at(12, 41);
    TriviaQuestion q(state);
    q.choose(wrong_of(13)[0]);
    q.choose(right_of(13));
    EXPECT_EQ(q.points_shown, " 44");
    EXPECT_EQ(q.percent_shown, " 67.7");  // 44 of 65
}

TEST(TriviaScoring, ThePercentageIsRoundedAndNeverPastTheWhole) {
    struct Case {
        double points, maximum;
        const char* shown;
    };
    const Case cases[] = {
        {41, 60, " 68.3"}, {5, 5, " 100"}, {0, 5, " 0"},   {1, 3, " 33.3"},
        {2, 3, " 66.7"},   {50, 5, " 100"}, {1e9, 5, " 100"}, {3, 0, " 0"},
    };
    for (const Case& c : cases) EXPECT_EQ(trivia::percent_of_maximum(c.points, c.maximum), c.shown) << c.points;
}

TEST(TriviaScoring, StoredCountsOutsideTheSeriesStayInBounds) {
    // More points than the count allows: the share stops at 100.
    auto rich = state_at(0, 50);
    EXPECT_EQ(TriviaQuestion(rich).percent_shown, " 100");
    auto richer = state_at(10, 400);
    TriviaQuestion q(richer);
    q.choose(right_of(11));
    EXPECT_EQ(q.percent_shown, " 100");
    // A count past the series shows the end, however large.
    for (double done : {200.0, 250.0, 2147483647.0}) {
        auto state = state_at(done, 2000);
        TriviaQuestion end(state);
        EXPECT_TRUE(end.end_of_series()) << done;
        EXPECT_EQ(end.status, "FINAL STANDINGS");
        EXPECT_TRUE(end.answered);
        EXPECT_EQ(end.right_choice, 0);
        EXPECT_TRUE(end.question_text.isEmpty());
        EXPECT_EQ(end.points_shown, " 2000");
        EXPECT_EQ(end.choose(1), Click::refused);
    }
    auto big = state_at(2147483647.0, 0);
    EXPECT_EQ(TriviaQuestion(big).number_shown, " 2147483648");
}

TEST(TriviaScoring, QuestionsComeFromTheirPlaces) {
    // Each half's first and last place, typed out as the golfer reads them.
    struct Case {
        int number;
        const char* question;
        std::array<const char*, 4> choices;
        int right;
    };
    const Case cases[] = {
        {1, "Who won the first Open Championship, played in 1860?",
         {"Old Tom Morris", "Allan Robertson", "Young Tom Morris", "Willie Park Sr."}, 4},
        {100, "Which old club name matches today's 2-wood?", {"Spoon", "Cleek", "Jigger", "Brassie"}, 4},
        {101, "Which old club name matches today's 3-wood?", {"Brassie", "Spoon", "Mashie", "Niblick"}, 2},
        {139, "In 1971 Lee Trevino won the U.S. Open, the Canadian Open and...",
         {"The Masters", "The PGA Championship", "The Open Championship", "The Players Championship"}, 3},
        {200, "Who beat Costantino Rocca in a playoff for the 1995 Open at St Andrews?",
         {"John Daly", "Michael Campbell", "Steven Bottomley", "Mark Brooks"}, 1},
    };
    for (const Case& c : cases) {
        auto state = state_at(c.number - 1, 0);
        TriviaQuestion q(state);
        EXPECT_EQ(q.question_text, c.question) << c.number;
        for (int k = 0; k < 4; ++k) EXPECT_EQ(q.choice_text[k], c.choices[k]) << c.number;
        EXPECT_EQ(q.right_choice, c.right) << c.number;
        EXPECT_FALSE(q.end_of_series());
    }
    // Asked from the second half's routine itself, the first half is not served.
    auto state = state_at(49, 0);
    TriviaQuestion q(state);
    q.question_text.clear();
    q.Trivia_questions2();
    EXPECT_TRUE(q.question_text.isEmpty());
}

TEST(TriviaScoring, OkMovesTheSeriesOnOnlyAfterAnAnswer) {
    auto state = state_at(12, 41);
    TriviaQuestion unanswered(state);
    const auto nothing = unanswered.ok(46000);
    EXPECT_FALSE(nothing.write_tried);
    EXPECT_FALSE(nothing.last_question);
    EXPECT_EQ(state.questions_done(), 12);
    EXPECT_EQ(state.total_points(), 41);
}

}  // namespace
