#pragma once

#include "trivia_state.h"

#include <QString>
#include <array>
#include <cstdint>

namespace trivia {

// What the trivia window shows and does for the question of the day,
// without the window: the window shows these texts and the boxes that
// each step asks for.
class TriviaQuestion {
public:
    // The window's Load: the question due after the state's count, with
    // the standings of the series so far.
    explicit TriviaQuestion(TriviaState& state);

    enum class Click { refused, incorrect, correct, gimme };
    // A click on the button of choice k (1 = A .. 4 = D).
    Click choose(int k);

    struct Leaving {
        bool last_question = false;  // the series ended and begins again
        bool write_tried = false;    // finished, so a rewrite of trivia.dat was tried...
        bool written = false;        // ...and it succeeded
    };
    // "OK": moves the series on and stores it with `today` when the
    // question was finished.
    Leaving ok(double today);
    // "Start Over": a new series from question 1, stored with `today`;
    // false when the file cannot be written.
    bool start_over(double today);

    // True when the count was already past the last question: the window
    // opens finished, on the final standings.
    bool end_of_series() const { return question_number > kLastQuestion; }

    static constexpr int kLastQuestion = 200;

    // The window's fields.
    std::int64_t question_number = 0;
    std::int16_t right_choice = 0;
    std::int16_t attempt = 0;
    std::int64_t maximum_points = 0;
    bool answered = false;

    // What the labels show.
    QString question_text;                  // Label1
    std::array<QString, 4> choice_text;     // Label2 .. Label5
    std::array<bool, 4> button_shown{true, true, true, true};  // Command1 .. Command4
    QString feedback;                       // Label6
    QString number_shown;                   // Label7
    QString points_shown;                   // Label8
    QString percent_shown;                  // Label9
    QString status;                         // Label10

    // Fill the question and choices for question_number: places 1 to 100
    // here, 101 to 200 through Trivia_questions2, and the end of the series
    // past 200.
    void show_trivia_question();
    // Fill the question, the choices and right_choice from the table when
    // question_number is one of places 101 to 200; any other number leaves
    // them as they are. It has the name of the window's public operation
    // that it serves.
    void Trivia_questions2();

private:
    void fill_from_table();
    void show_standings(double divisor);

    TriviaState& state_;
};

// Points as a share of the most they could be, as the score box shows it:
// rounded to one decimal, a whole value without its decimal, a blank
// before it; never above 100 whatever the stored points claim.
QString percent_of_maximum(double points, double maximum);

}  // namespace trivia
