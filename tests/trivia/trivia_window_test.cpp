/*
 * Drives the trivia question window through its labels and buttons and checks what it shows, what
 * it says in message boxes and what it leaves in trivia.dat. Each test builds a state from a count
 * of finished questions and a points total, and the window poses the question after that count.
 * Clicks on the Command buttons then change the labels, and leaving through "OK" or "Start Over"
 * is what reaches the file. The window works on the caller's state by reference, so tests declare
 * the state first and can read the stored result from it afterwards. Message boxes and beeps go to
 * the fixture's scripted responder.
 */
#include "trivia/trivia_window.h"
#include "trivia/trivia_table.h"

#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/paths.h"

#include "../support/test_support.h"

#include <QDir>
#include <QFontMetrics>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using testing_support::child;
using testing_support::read_bytes;
using testing_support::write_bytes;

namespace {

const QDate kToday = testing_support::kProgramToday;
// The date item that opens a stored line. Tests append the other three items to it, so the
// expected bytes follow the program's day instead of a fixed number.
const QByteArray kTodayNumber = testing_support::program_day_item(0);
const QByteArray kYesterday = testing_support::program_day_item(-1);

// Every window in these tests is built while script_ exists, so a box raised as early as the
// constructor is recorded instead of waiting for a user.
class TriviaWindowTest : public testing_support::ProgramFolderTest {
protected:
    QString file() const { return dir_.filePath("trivia.dat"); }

    // Takes the count of finished questions, not the number of the question to be asked:
    // state_at(12, 41) brings up question 13. The switch is set to 1, and tests that need another
    // value change it before building the window.
    trivia::TriviaState state_at(double done, double points) {
        trivia::TriviaState s;
        s.trivia_questions_done = done;
        s.trivia_total_points = points;
        s.trivia_enabled = 1;
        return s;
    }

    static QString text(const trivia::TriviaWindow& w, const char* label) { return child<QLabel>(&w, label)->text(); }
    // Buttons Command1 to Command4 answer choices 1 to 4, whose texts stand in Label2 to Label5,
    // so the label of button k is number k + 1.
    static QPushButton* button(const trivia::TriviaWindow& w, int k) {
        return child<QPushButton>(&w, QStringLiteral("Command%1").arg(k).toLatin1().constData());
    }
    static int right_of(int number) { return trivia::trivia_entry(number)->right_choice; }
    // Gives the wrong choice at zero-based place i, counted in rising order. The right choice is
    // skipped before i is decremented, so it uses up no place: with 2 as the right choice and i =
    // 1, choice 1 lowers i to 0 and choice 3 is returned. There are three wrong choices, so i must
    // be 0 to 2; a larger i returns 0, which names no button.
    static int wrong_of(int number, int i) {
        int k = 0;
        for (int c = 1; c <= 4; ++c)
            if (c != right_of(number) && i-- == 0) k = c;
        return k;
    }

    platform::ScriptedResponder script_;
};

TEST_F(TriviaWindowTest, FirstQuestionOfAll) {
    auto state = state_at(0, 0);
    trivia::TriviaWindow w(state);
    EXPECT_EQ(w.windowTitle(), "Golf Trivia Question of the Day");
    EXPECT_EQ(text(w, "Label7"), " 1");
    EXPECT_EQ(text(w, "Label8"), " 0");
    // With no question finished the highest possible total is 0, and the percentage is shown as 0.
    EXPECT_EQ(text(w, "Label9"), " 0");
    EXPECT_EQ(text(w, "Label6"), "For 5 Points");
    EXPECT_EQ(text(w, "Label10"), "");
    EXPECT_EQ(text(w, "Label1"), "Who won the first Open Championship, played in 1860?");
    EXPECT_EQ(text(w, "Label11"), "Question #");
    EXPECT_EQ(text(w, "Label12"), "Total Points");
    EXPECT_EQ(text(w, "Label13"), "% of Maximum");
    // A child widget counts as visible only once its window is shown, so the button checks need
    // this call first.
    w.show();
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(button(w, k)->isVisible());

    const int right = right_of(1);
    const int other = wrong_of(1, 0);
    button(w, right)->click();
    EXPECT_EQ(text(w, "Label6"), "Correct!");
    EXPECT_EQ(text(w, "Label8"), " 5");
    EXPECT_EQ(text(w, "Label9"), " 100");
    EXPECT_FALSE(button(w, right)->isVisible());  // only the clicked button goes
    EXPECT_TRUE(button(w, other)->isVisible());
    EXPECT_TRUE(script_.boxes.empty());

    // A right answer closes the question. A further click on a remaining button brings the box and
    // a beep, and changes neither the button nor the points.
    button(w, other)->click();
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].text, "Only one question per day!");
    EXPECT_EQ(script_.boxes[0].title, "");
    EXPECT_EQ(script_.boxes[0].style, platform::style::ok_only);
    EXPECT_EQ(script_.beeps, 1);
    EXPECT_TRUE(button(w, other)->isVisible());
    EXPECT_EQ(text(w, "Label8"), " 5");
}

// Three wrong answers use up the 5, 3 and 1 point tries, and the one choice left then earns
// nothing. This click gets a different box from the one that follows an already answered question,
// and no beep.
TEST_F(TriviaWindowTest, FourClicksEndInTheGimme) {
    auto state = state_at(12, 41);
    trivia::TriviaWindow w(state);
    w.show();
    // The percentage is taken of five points for each finished question: 41 of 12 * 5 = 60 is
    // 68.3.
    EXPECT_EQ(text(w, "Label9"), " 68.3");
    const char* feedback[] = {"Incorrect!  Try again for 3 points.", "Incorrect!  Try again for 1 point.",
                              "Incorrect!  Better luck next time."};
    for (int i = 0; i < 3; ++i) {
        const int k = wrong_of(13, i);
        button(w, k)->click();
        EXPECT_EQ(text(w, "Label6"), feedback[i]);
        EXPECT_FALSE(button(w, k)->isVisible());
        // A wrong choice loses its text along with its button.
        EXPECT_EQ(text(w, QStringLiteral("Label%1").arg(k + 1).toLatin1().constData()), "");
    }
    const int last = right_of(13);
    EXPECT_TRUE(button(w, last)->isVisible());
    button(w, last)->click();
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].text, "That's a Gimmie!. No Points");
    EXPECT_EQ(script_.boxes[0].title, "");
    EXPECT_EQ(script_.beeps, 0);
    EXPECT_FALSE(button(w, last)->isVisible());
    EXPECT_EQ(text(w, QStringLiteral("Label%1").arg(last + 1).toLatin1().constData()), "");
    EXPECT_EQ(text(w, "Label6"), "Incorrect!  Better luck next time.");
    EXPECT_EQ(text(w, "Label8"), " 41");
    // The question now counts as finished although it earned nothing, so the maximum grows to 13 *
    // 5 = 65 and 41 points fall to 63.1 percent.
    EXPECT_EQ(text(w, "Label9"), " 63.1");

    // Stored as a finished question.
    child<QPushButton>(&w, "Command6")->click();
    EXPECT_EQ(read_bytes(file()), kTodayNumber + ",13,41,1\r\n");
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(TriviaWindowTest, OkStoresOnlyAnAnsweredQuestion) {
    // Yesterday's line is put in the file first, so that a write by the unanswered window would
    // show as a changed date.
    write_bytes(file(), kYesterday + ",12,41,1\r\n");
    {
        auto state = state_at(12, 41);
        trivia::TriviaWindow w(state);
        child<QPushButton>(&w, "Command6")->click();
        EXPECT_EQ(read_bytes(file()), kYesterday + ",12,41,1\r\n");
        EXPECT_EQ(state.questions_done(), 12);
        EXPECT_TRUE(script_.boxes.empty());
    }
    auto state = state_at(12, 41);
    state.trivia_enabled = 2;  // stored as it stands
    trivia::TriviaWindow w(state);
    w.show();
    // One wrong answer lowers the prize to 3 points, so the total becomes 41 + 3 = 44.
    button(w, wrong_of(13, 0))->click();
    button(w, right_of(13))->click();
    child<QPushButton>(&w, "Command6")->click();
    EXPECT_EQ(read_bytes(file()), kTodayNumber + ",13,44,2\r\n");
    EXPECT_EQ(state.questions_done(), 13);
    EXPECT_EQ(state.total_points(), 44);
}

TEST_F(TriviaWindowTest, StartOverStoresANewSeries) {
    auto state = state_at(57, 180);
    // Start Over also turns the switch back on: it goes in as 0 and is stored as 1, unlike "OK",
    // which keeps the value it finds.
    state.trivia_enabled = 0;
    trivia::TriviaWindow w(state);
    w.show();
    child<QPushButton>(&w, "Command5")->click();
    EXPECT_EQ(read_bytes(file()), kTodayNumber + ",0,0,1\r\n");
    EXPECT_EQ(state.questions_done(), 0);
    EXPECT_EQ(state.total_points(), 0);
    EXPECT_EQ(state.trivia_enabled, 1);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(TriviaWindowTest, TheLastQuestionEndsTheSeries) {
    {
        // Unanswered: nothing is stored, so nothing is said of a new series.
        write_bytes(file(), kYesterday + ",199,700,1\r\n");
        auto state = state_at(199, 700);
        trivia::TriviaWindow w(state);
        EXPECT_EQ(text(w, "Label1"), "Who beat Costantino Rocca in a playoff for the 1995 Open at St Andrews?");
        child<QPushButton>(&w, "Command6")->click();
        EXPECT_TRUE(script_.boxes.empty());
        EXPECT_EQ(read_bytes(file()), kYesterday + ",199,700,1\r\n");
        EXPECT_EQ(state.questions_done(), 199);
    }
    // Once question 200 is answered, "OK" stores no count of 200. It announces the end of the
    // series and writes a fresh line with 0 questions and 0 points.
    auto state = state_at(199, 700);
    trivia::TriviaWindow w(state);
    w.show();
    button(w, right_of(200))->click();
    child<QPushButton>(&w, "Command6")->click();
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].text, "This was the last question in the series");
    EXPECT_EQ(script_.boxes[0].title, "");
    EXPECT_EQ(script_.beeps, 1);
    EXPECT_EQ(read_bytes(file()), kTodayNumber + ",0,0,1\r\n");
}

// With 200 questions finished there is none left to ask. The number label still shows the count
// plus one, 201, and the percentage is 820 of 200 * 5 = 1000, which is 82.
TEST_F(TriviaWindowTest, PastTheLastQuestionShowsTheFinalStandings) {
    auto state = state_at(200, 820);
    trivia::TriviaWindow w(state);
    // Said while the window is prepared, before it shows.
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].title, "End of Trivia File");
    EXPECT_EQ(script_.boxes[0].text,
              "You have successfully completed all Trivia Questions. Click START OVER if you wish to begin again. ");
    EXPECT_EQ(script_.boxes[0].style, platform::style::information);
    EXPECT_EQ(script_.beeps, 1);
    EXPECT_EQ(text(w, "Label10"), "FINAL STANDINGS");
    EXPECT_EQ(text(w, "Label7"), " 201");
    EXPECT_EQ(text(w, "Label8"), " 820");
    EXPECT_EQ(text(w, "Label9"), " 82");
    EXPECT_EQ(text(w, "Label1"), "");
    for (const char* l : {"Label2", "Label3", "Label4", "Label5"}) EXPECT_EQ(text(w, l), "");
    w.show();
    button(w, 2)->click();
    // The box from the opening is still in the list, so the newest one is read from its end.
    EXPECT_EQ(script_.boxes.back().text, "Only one question per day!");
    child<QPushButton>(&w, "Command6")->click();
    EXPECT_EQ(script_.boxes.back().text, "This was the last question in the series");
    // No answer is needed here for "OK" to begin a new series, while an unanswered question 200
    // leaves the file as it was.
    EXPECT_EQ(read_bytes(file()), kTodayNumber + ",0,0,1\r\n");
}

TEST_F(TriviaWindowTest, Question139HasAQuestionOfItsOwn) {
    auto state = state_at(138, 400);
    trivia::TriviaWindow w(state);
    EXPECT_FALSE(text(w, "Label1").isEmpty());
    for (const char* l : {"Label2", "Label3", "Label4", "Label5"}) EXPECT_FALSE(text(w, l).isEmpty());
    w.show();
    button(w, right_of(139))->click();
    EXPECT_EQ(text(w, "Label8"), " 405");
    EXPECT_EQ(text(w, "Label9"), " 58.3");  // 405 of 695
}

TEST_F(TriviaWindowTest, EveryQuestionAndChoiceFitsItsLabel) {
    // The question wraps within its three lines, each choice stays on one.
    auto state = state_at(0, 0);
    trivia::TriviaWindow w(state);
    const QLabel* question = child<QLabel>(&w, "Label1");
    const QRect room = question->contentsRect();
    const QFontMetrics question_metrics(question->font());
    ASSERT_GE(room.height(), 3 * question_metrics.height());
    for (int n = 1; n <= trivia::kTriviaPlaces; ++n) {
        const trivia::TriviaEntry* e = trivia::trivia_entry(n);
        // The rectangle has the label's width but ten times its height, so the measured height
        // shows how many lines the wrapping at that width needs.
        const QRect wrapped = question_metrics.boundingRect(QRect(0, 0, room.width(), 10 * room.height()),
                                                            Qt::TextWordWrap, QString::fromUtf8(e->question_text));
        EXPECT_LE(wrapped.height(), 3 * question_metrics.lineSpacing()) << n;
        for (int k = 0; k < 4; ++k) {
            const QLabel* choice = child<QLabel>(&w, QStringLiteral("Label%1").arg(k + 2).toLatin1().constData());
            const int width = QFontMetrics(choice->font()).horizontalAdvance(QString::fromUtf8(e->choice_text[k]));
            // The indent takes room from the text inside the label, so it is added to the text's
            // width before comparing.
            EXPECT_LE(width + choice->indent(), choice->contentsRect().width()) << n << ": " << e->choice_text[k];
        }
    }
}

TEST_F(TriviaWindowTest, PublicSecondHalfFillsTheWindow) {
    auto state = state_at(150, 0);
    trivia::TriviaWindow w(state);
    // Emptied first, so that the text found afterwards can only come from the direct call. With
    // 150 questions finished it is the text of question 151.
    child<QLabel>(&w, "Label1")->clear();
    w.Trivia_questions2();
    EXPECT_EQ(text(w, "Label1"), "Who was the first American woman to win an Olympic event, in golf in 1900?");
}

TEST_F(TriviaWindowTest, EscapeAndEnterDoNotCloseIt) {
    auto state = state_at(3, 15);
    trivia::TriviaWindow w(state);
    w.show();
    QTest::keyClick(&w, Qt::Key_Escape);
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_TRUE(w.isVisible());
    // Neither key may store anything either, so the file must not have come into being.
    EXPECT_FALSE(QFile::exists(file()));
}

TEST_F(TriviaWindowTest, AFileThatCannotBeWrittenIsReported) {
    // A folder with the file's name makes every write to that path fail.
    QDir(dir_.path()).mkdir("trivia.dat");
    // "Start Over" writes at any moment, "OK" once the question is answered.
    const std::pair<const char*, bool> cases[] = {{"Command5", false}, {"Command6", true}};
    for (auto [leave_with, answer_first] : cases) {
        SCOPED_TRACE(leave_with);
        // Both rounds share one responder, so the box of the first round has to go before the
        // second is counted.
        script_.boxes.clear();
        auto state = state_at(0, 0);
        trivia::TriviaWindow w(state);
        w.show();
        if (answer_first) button(w, right_of(1))->click();
        child<QPushButton>(&w, leave_with)->click();
        ASSERT_EQ(script_.boxes.size(), 1u);
        EXPECT_EQ(script_.boxes[0].title, "File Error");
        EXPECT_TRUE(script_.boxes[0].text.contains("trivia.dat"));
        // The window closes even when the write fails; the box is the only sign of it.
        EXPECT_FALSE(w.isVisible());
    }
}

}  // namespace
