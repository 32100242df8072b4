#include "main_window.h"

#include "trivia/trivia_window.h"

// The question of the day, which only the start-up shows.

namespace app {

void Form1::trivia_question_of_the_day() {
    trivia::Form7 window(trivia_state, this);
    window.exec();
}

}  // namespace app
