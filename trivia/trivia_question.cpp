#include "trivia_question.h"

#include "trivia_table.h"

#include "platform/numbers.h"

#include <algorithm>

namespace trivia {

namespace {

// Points for a right answer at tries 1 to 3; the first try's are what a
// question is worth at most.
constexpr std::array<int, 3> kPoints{5, 3, 1};
constexpr int kMostPerQuestion = kPoints[0];

const char* const kIncorrect[3] = {
    "Incorrect!  Try again for 3 points.",
    "Incorrect!  Try again for 1 point.",
    "Incorrect!  Better luck next time.",
};

QString whole_shown(std::int64_t value) { return platform::blank_led(static_cast<double>(value)); }

}  // namespace

QString percent_of_maximum(double points, double maximum) {
    // An edited file may claim more points than its count allows; the
    // share still stops at the whole.
    const double share = maximum > 0 ? std::min(points / maximum * 100, 100.0) : 0;
    const QString rounded = platform::format_number(share, QStringLiteral("##0.0"));
    return platform::blank_led(platform::leading_value(rounded));
}

TriviaQuestion::TriviaQuestion(TriviaState& state) : state_(state) {
    const std::int64_t done = state_.questions_done();
    question_number = done + 1;
    // Before the first answer the share is of one question's worth.
    const double divisor = kMostPerQuestion * static_cast<double>(done == 0 ? 1 : done);
    maximum_points = kMostPerQuestion * question_number;
    attempt = 1;
    answered = false;
    feedback = QStringLiteral("For %1 Points").arg(kMostPerQuestion);
    number_shown = whole_shown(question_number);
    show_standings(divisor);
    show_trivia_question();
}

void TriviaQuestion::show_standings(double divisor) {
    points_shown = whole_shown(state_.total_points());
    percent_shown = percent_of_maximum(static_cast<double>(state_.total_points()), divisor);
}

void TriviaQuestion::show_trivia_question() {
    if (question_number > kLastQuestion) {
        status = QStringLiteral("FINAL STANDINGS");
        answered = true;
        return;
    }
    if (question_number > 100) {
        Trivia_questions2();
        return;
    }
    if (question_number >= 1) fill_from_table();
}

void TriviaQuestion::Trivia_questions2() {
    if (question_number > 100 && question_number <= kLastQuestion) fill_from_table();
}

void TriviaQuestion::fill_from_table() {
    const TriviaEntry* entry = trivia_entry(question_number);
    if (!entry) return;
    question_text = QString::fromUtf8(entry->question_text);
    for (int i = 0; i < 4; ++i) choice_text[i] = QString::fromUtf8(entry->choice_text[i]);
    right_choice = entry->right_choice;
}

TriviaQuestion::Click TriviaQuestion::choose(int k) {
    if (answered) return Click::refused;
    if (k < 1 || k > 4) return Click::refused;
    Click result;
    if (attempt >= 4) {
        // Whatever is left is a gimme, worth nothing.
        answered = true;
        choice_text[k - 1].clear();
        result = Click::gimme;
    } else if (k == right_choice) {
        feedback = QStringLiteral("Correct!");
        state_.trivia_total_points = static_cast<double>(state_.total_points() + kPoints[attempt - 1]);
        answered = true;
        result = Click::correct;
    } else {
        feedback = QString::fromLatin1(kIncorrect[attempt - 1]);
        ++attempt;
        choice_text[k - 1].clear();
        result = Click::incorrect;
    }
    button_shown[k - 1] = false;
    if (answered) show_standings(static_cast<double>(maximum_points));
    return result;
}

TriviaQuestion::Leaving TriviaQuestion::ok(double today) {
    Leaving leaving;
    // Without an answer the series stays where it was, in memory as in
    // the file, so nothing is claimed that is not done.
    if (!answered) return leaving;
    state_.trivia_questions_done = static_cast<double>(state_.questions_done() + 1);
    attempt = 1;
    if (state_.questions_done() >= kLastQuestion) {
        leaving.last_question = true;
        state_.trivia_questions_done = 0.0;
        state_.trivia_total_points = 0.0;
    }
    leaving.written = write_trivia_state(state_, TriviaDate{today, false}, state_.trivia_questions_done,
                                         state_.trivia_total_points, state_.trivia_enabled);
    leaving.write_tried = true;
    return leaving;
}

bool TriviaQuestion::start_over(double today) {
    state_.trivia_questions_done = 0.0;
    state_.trivia_enabled = 1;
    state_.trivia_total_points = 0.0;
    attempt = 1;
    return write_trivia_state(state_, TriviaDate{today, false}, 0.0, 0.0, 1);
}

}  // namespace trivia
