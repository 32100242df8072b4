#pragma once

#include "trivia_question.h"
#include "trivia_state.h"

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

namespace trivia {

// "Golf Trivia Question of the Day": the question due today, answered in
// up to four tries, and the standings of the series. Built and prepared
// for the question when constructed; left only through "OK" and "Start
// Over", both of which close it.
class TriviaWindow : public QDialog {
    Q_OBJECT
public:
    explicit TriviaWindow(TriviaState& state, QWidget* parent = nullptr);

    // The buttons' commands.
    void choose(int k);     // Command1 .. Command4
    void ok_click();        // Command6
    void start_over_click();  // Command5

    // Fills the question and choices for question_number from places 101 to
    // 200 and shows them; any other number keeps the question it had.
    void Trivia_questions2();

    const TriviaQuestion& question() const { return question_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Escape does not close it.
    void reject() override {}

private:
    void build();
    void show_question();
    // trivia.dat could not be written: the standings are not kept.
    void report_standings_unwritable();

    TriviaState& state_;
    TriviaQuestion question_;
    QLabel* question_label_ = nullptr;             // Label1
    std::array<QPushButton*, 4> choice_buttons_{};  // Command1 .. Command4
    std::array<QLabel*, 4> choice_labels_{};        // Label2 .. Label5
    QLabel* feedback_ = nullptr;                   // Label6
    QLabel* number_ = nullptr;                     // Label7
    QLabel* points_ = nullptr;                     // Label8
    QLabel* percent_ = nullptr;                    // Label9
    QLabel* status_ = nullptr;                     // Label10
};

}  // namespace trivia
