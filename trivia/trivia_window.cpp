#include "trivia_window.h"

#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/twips.h"
#include "platform/text.h"
#include "ui/controls.h"
#include "ui/drawing3d.h"
#include "ui/window_services.h"
#include "ui/window_style.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

using platform::px_rect;

namespace trivia {

namespace {

const QColor kCyan(0x00, 0xFF, 0xFF);

// Places in twips.
constexpr int kWidth = 8400;
constexpr int kHeight = 4440;
const QRect kQuestionFrame(180, 150, 5520, 1050);
const QRect kFeedbackFrame(180, 3540, 5520, 540);
const QRect kScoreFrame(5940, 1380, 2280, 1380);
constexpr int kChoiceTop = 1440;
constexpr int kChoiceStep = 495;

// A label with a single border.
QLabel* boxed(QLabel* label) {
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    return label;
}

}  // namespace

TriviaWindow::TriviaWindow(TriviaState& state, QWidget* parent) : QDialog(parent), state_(state), question_(state) {
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Golf Trivia Question of the Day"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFont(ui::window_font(true));
    setFixedSize(platform::px(kWidth), platform::px(kHeight));
    ui::set_background_colour(this, ui::kWindowGrey);
    build();
    ui::center_form(this);
    show_question();
    if (question_.end_of_series()) {
        platform::beep();
        platform::msg_box(this,
                          QStringLiteral("You have successfully completed all Trivia Questions.") +
                              QStringLiteral(" Click START OVER if you wish to begin again. "),
                          platform::style::information, QStringLiteral("End of Trivia File"));
    }
}

void TriviaWindow::build() {
    const QFont regular = ui::window_font(false);

    question_label_ = ui::make_label(this, QStringLiteral("Label1"), QString(), px_rect(300, 240, 5280, 870),
                                     Qt::AlignLeft | Qt::AlignVCenter);
    question_label_->setWordWrap(true);

    static const char* const kLetters[4] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        const int top = kChoiceTop + i * kChoiceStep;
        auto* button = ui::make_button(this, QStringLiteral("Command%1").arg(i + 1), QString::fromLatin1(kLetters[i]),
                                       px_rect(300, top, 540, 390));
        button->setFont(regular);
        connect(button, &QPushButton::clicked, this, [this, i] { choose(i + 1); });
        choice_buttons_[i] = button;

        auto* label = boxed(ui::make_label(this, QStringLiteral("Label%1").arg(i + 2), QString(),
                                           px_rect(960, top + 30, 4620, 330)));
        label->setFont(regular);
        label->setIndent(4);
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, kCyan);
        pal.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(pal);
        label->setAutoFillBackground(true);
        choice_labels_[i] = label;
    }

    feedback_ = ui::make_label(this, QStringLiteral("Label6"), QString(), px_rect(300, 3645, 5280, 330));

    auto* ok = ui::make_button(this, QStringLiteral("Command6"), QStringLiteral("OK"), px_rect(6180, 180, 1800, 420));
    auto* again =
        ui::make_button(this, QStringLiteral("Command5"), QStringLiteral("Start Over"), px_rect(6180, 720, 1800, 420));
    ok->setFont(regular);
    again->setFont(regular);
    connect(ok, &QPushButton::clicked, this, &TriviaWindow::ok_click);
    connect(again, &QPushButton::clicked, this, &TriviaWindow::start_over_click);

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    auto caption = [&](const char* name, const char* text, int top) {
        ui::make_label(this, QString::fromLatin1(name), QString::fromLatin1(text), px_rect(6000, top, 1260, 300), right)
            ->setFont(regular);
    };
    auto value = [&](const char* name, int top) {
        QLabel* l = boxed(ui::make_label(this, QString::fromLatin1(name), QString(), px_rect(7320, top, 780, 300), right));
        l->setFont(regular);
        l->setIndent(3);
        return l;
    };
    caption("Label11", "Question #", 1500);
    caption("Label12", "Total Points", 1920);
    caption("Label13", "% of Maximum", 2340);
    number_ = value("Label7", 1500);
    points_ = value("Label8", 1920);
    percent_ = value("Label9", 2340);

    status_ = ui::make_label(this, QStringLiteral("Label10"), QString(), px_rect(5940, 2880, 2280, 300),
                             Qt::AlignHCenter | Qt::AlignVCenter);
    status_->setFont(regular);
}

void TriviaWindow::show_question() {
    question_label_->setText(question_.question_text);
    for (int i = 0; i < 4; ++i) {
        choice_labels_[i]->setText(question_.choice_text[i]);
        choice_buttons_[i]->setVisible(question_.button_shown[i]);
    }
    feedback_->setText(question_.feedback);
    number_->setText(question_.number_shown);
    points_->setText(question_.points_shown);
    percent_->setText(question_.percent_shown);
    status_->setText(question_.status);
}

void TriviaWindow::Trivia_questions2() {
    question_.Trivia_questions2();
    show_question();
}

void TriviaWindow::choose(int k) {
    const TriviaQuestion::Click click = question_.choose(k);
    if (click == TriviaQuestion::Click::refused) {
        platform::beep();
        platform::msg_box(this, QStringLiteral("Only one question per day!"), platform::style::ok_only, QString());
        return;
    }
    if (click == TriviaQuestion::Click::gimme)
        platform::msg_box(this, QStringLiteral("That's a Gimmie!. No Points"), platform::style::ok_only, QString());
    show_question();
}

void TriviaWindow::ok_click() {
    const TriviaQuestion::Leaving leaving = question_.ok(platform::today_day_number());
    if (leaving.last_question) {
        platform::beep();
        platform::msg_box(this, QStringLiteral("This was the last question in the series"), platform::style::ok_only,
                          QString());
    }
    if (leaving.write_tried && !leaving.written) report_standings_unwritable();
    accept();
}

void TriviaWindow::start_over_click() {
    if (!question_.start_over(platform::today_day_number())) report_standings_unwritable();
    accept();
}

void TriviaWindow::report_standings_unwritable() {
    platform::msg_box(this,
                      QStringLiteral("Tarnwick could not write the file") + platform::kCrLf +
                          platform::echo(QDir::toNativeSeparators(trivia_file_path(state_))) + platform::kCrLf +
                          platform::kCrLf +
                          QStringLiteral("Check that the program's folder may be written to. Your trivia standings "
                                         "will not be kept."),
                      platform::style::exclamation, QStringLiteral("File Error"));
}

void TriviaWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // The raised frames round the question, the feedback line and the
    // score box: light above and left, dark below and right.
    QPainter p(this);
    for (const QRect& twips : {kQuestionFrame, kFeedbackFrame, kScoreFrame}) {
        const QRect r = px_rect(twips.x(), twips.y(), twips.width(), twips.height());
        p.setPen(ui::kWhite);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(ui::kDarkGrey);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
}

}  // namespace trivia
