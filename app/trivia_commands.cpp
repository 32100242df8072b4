#include "main_window.h"

#include "trivia/trivia_window.h"

// The question of the day, which only the start-up shows.

namespace app {

void MainWindow::trivia_question_of_the_day() {
    trivia::TriviaWindow window(trivia_state, this);
    window.exec();
}

}  // namespace app
