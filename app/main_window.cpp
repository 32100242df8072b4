#include "main_window.h"

#include "course/course_editor.h"
#include "course/open_course.h"
#include "course/session.h"
#include "course/new_course_window.h"
#include "handicap/handicap_commands.h"
#include "scores/all_course_dialog.h"
#include "scores/scorecard_info_dialog.h"
#include "scores/scorecard_window.h"
#include "stats/general_stats.h"
#include "platform/canvas.h"
#include "platform/dates.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/twips.h"
#include "ui/path_label.h"
#include "ui/window_services.h"
#include "ui/window_style.h"
#include "ui/drawing3d.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

#include <algorithm>
#include <future>

namespace app {

namespace {

const QColor kDarkGreen(0x00, 0x40, 0x00);
constexpr int kBarHeight = 855;     // twips
constexpr int kStatusHeight = 375;  // twips

// The green ground with its picture, under the bar and the status bar.
// Decoding the picture is the longest step of the start-up, so it runs on
// a thread of its own while the window is built and shown; the first
// paint takes the picture over, or decodes it itself when no thread could
// be started.
class Ground : public QWidget {
public:
    explicit Ground(QWidget* parent)
        : QWidget(parent),
          decoding_(std::async(std::launch::async | std::launch::deferred,
                               [path = platform::program_file(QStringLiteral("background.png"))] { return QImage(path); })) {}

protected:
    void paintEvent(QPaintEvent*) override {
        if (decoding_.valid()) picture_ = QPixmap::fromImage(decoding_.get());
        QPainter p(this);
        p.fillRect(rect(), kDarkGreen);
        if (!picture_.isNull()) p.drawTiledPixmap(rect(), picture_);
    }

private:
    std::future<QImage> decoding_;
    QPixmap picture_;
};

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tarnwick"));
    // The ground first, so that its picture decodes while the rest is built.
    central_ = new Ground(this);
    central_->setObjectName(QStringLiteral("Ground"));
    setCentralWidget(central_);
    setFont(ui::window_font());
    build_menus();
    // By now the ground's thread has loaded Qt's image plugins, which the
    // first picture read would otherwise wait for.
    setWindowIcon(QIcon(platform::program_file(QStringLiteral("tarnwick.png"))));
    build_button_bar();
    build_status_bar();

    // The fourteen commands that need an open course.
    for (const char* name : {"AddScoreCmd", "EditCrs", "Gen_cmd", "Greens_cmd", "Avg_cmd", "Hole_cmd", "Last20_cmd"})
        course_commands_.push_back(action(name));
    for (const char* name : {"SSCommand2", "SSCommand6", "SSCommand9"}) course_commands_.push_back(button(name));
    for (const char* name : {"Gen_stats", "Hole_stats", "Bar_stats", "Blank_Cmd"})
        course_commands_.push_back(action(name));

    show_trivia_window = [this] { trivia_question_of_the_day(); };
    ui::set_main_window(this);
    install_statistics_windows();
    resize(640, 480);
}

QAction* MainWindow::action(const char* name) const {
    const auto it = actions_.find(QString::fromLatin1(name));
    return it == actions_.end() ? nullptr : it->second;
}

QToolButton* MainWindow::button(const char* name) const {
    const auto it = buttons_.find(QString::fromLatin1(name));
    return it == buttons_.end() ? nullptr : it->second;
}

void MainWindow::build_menus() {
    auto add = [this](QMenu* menu, const char* name, const QString& caption, auto&& handler) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        actions_[a->objectName()] = a;
        connect(a, &QAction::triggered, this, handler);
        return a;
    };

    QMenu* course_menu = menuBar()->addMenu(QStringLiteral("&Course"));
    course_menu->setObjectName(QStringLiteral("CourseMenu"));
    add(course_menu, "NewCourseCmd", QStringLiteral("&New Course SetUp"), [this] { new_course(); });
    course_menu->addSeparator();
    add(course_menu, "Open_cmd", QStringLiteral("&Open a Course File"), [this] { open_course_from_menu(); });
    add(course_menu, "EditCrs", QStringLiteral("Edit Course Speci&fications"), [this] { edit_course(); });
    course_menu->addSeparator();
    QAction* all_course = add(course_menu, "AllCourse", QStringLiteral("All Course Stats Enabled"), [this] { toggle_all_course(); });
    all_course->setCheckable(true);
    all_course->setChecked(true);
    QAction* trivia_item = add(course_menu, "Trv_cmd", QStringLiteral("Trivia Enabled"), [this] { toggle_trivia(); });
    trivia_item->setCheckable(true);
    trivia_item->setChecked(true);
    course_menu->addSeparator();
    add(course_menu, "QuitCmd", QStringLiteral("&Quit"), [this] { quit(); });

    QMenu* handicap = menuBar()->addMenu(QStringLiteral("Han&dicap"));
    add(handicap, "New_Hdcp", QStringLiteral("Crea&te Handicap File"), [this] { new_handicap_file(); });
    add(handicap, "Open_Hdcp", QStringLiteral("Open Handi&cap File"), [this] { open_handicap_file_from_menu(); });
    add(handicap, "Hdcp_Calc", QStringLiteral("Slope &Index Converter"), [this] { slope_index_converter(); });

    QMenu* statistics = menuBar()->addMenu(QStringLiteral("&Statistics"));
    add(statistics, "AddScoreCmd", QStringLiteral("&Enter Scores"), [this] { enter_scores(); });
    statistics->addSeparator();
    add(statistics, "Gen_stats", QStringLiteral("General Statistics"), [this] { general_statistics(); });
    add(statistics, "Hole_stats", QStringLiteral("Hole by Hole Statistics"), [this] { hole_statistics(); });
    add(statistics, "Bar_stats", QStringLiteral("Charts and Graphs"), [this] { charts_and_graphs(); });
    add(statistics, "Last20_cmd", QStringLiteral("Last 20 Games"), [this] { last20_games(); });
    statistics->addSeparator();
    add(statistics, "AllOpen", QStringLiteral("Open Statistics (All Courses) File"), [this] { open_all_course_file(); });
    statistics->addSeparator();
    add(statistics, "Awardscmd", QStringLiteral("P&GA Awards"), [this] { awards(); });
    add(statistics, "MajorCmd", QStringLiteral("The &Majors"), [this] { majors(); });
    add(statistics, "Match_cmd", QStringLiteral("International Cup Matches"), [this] { cup_matches(); });

    QMenu* reports = menuBar()->addMenu(QStringLiteral("Print &Reports"));
    add(reports, "Gen_cmd", QStringLiteral("General Statistics Report"), [this] { general_statistics_report(); });
    add(reports, "Greens_cmd", QStringLiteral("Around the Greens Report"), [this] { greens_report(); });
    add(reports, "Avg_cmd", QStringLiteral("Averages\\Misc. Stats Report"), [this] { averages_report(); });
    add(reports, "Hole_cmd", QStringLiteral("Hole By Hole Report"), [this] { hole_report(); });
    reports->addSeparator();
    add(reports, "Blank_Cmd", QStringLiteral("Print Blank Scorecards"), [this] { blank_scorecards(); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    add(help, "Cont_cmd", QStringLiteral("Contents"), [this] { ui::show_help_contents(this, help_file_path); });
    help->addSeparator();
    add(help, "AboutCmd", QStringLiteral("&About"), [this] {
        ui::show_about_box(this,
                           QStringLiteral("Tarnwick Version 4.0a\rYour golf record: courses, rounds, statistics and handicap"),
                           QStringLiteral("Windows 95 & Tarnwick"));
    });
}

void MainWindow::build_button_bar() {
    struct ButtonLayout {
        const char* name;
        const char* caption;
        const char* picture;
        int left, width;
    };
    const ButtonLayout layouts[] = {
        {"SSCommand10", "New Course", "new_course.png", 0, 1215},
        {"SSCommand1", "Open Course", "open_course.png", 1200, 1215},
        {"SSCommand2", "Edit Specs", "edit_specs.png", 2400, 1095},
        {"SSCommand3", "New Hdcp", "new_hdcp.png", 3480, 1095},
        {"SSCommand4", "Open Hdcp", "open_hdcp.png", 4560, 1215},
        {"SSCommand5", "Slope Index", "slope_index.png", 5760, 1215},
        {"SSCommand9", "View Stats", "view_stats.png", 6960, 1215},
        {"SSCommand6", "New Score", "new_score.png", 8160, 1215},
    };
    const QFont caption_font = ui::window_font(false);
    for (const ButtonLayout& s : layouts) {
        auto* b = new QToolButton(central_);
        b->setObjectName(QString::fromLatin1(s.name));
        b->setText(QString::fromLatin1(s.caption));
        b->setIcon(QIcon(platform::program_file(QString::fromLatin1(s.picture))));
        b->setIconSize(QSize(32, 32));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setFont(caption_font);
        b->setGeometry(platform::px_rect(s.left, 0, s.width, kBarHeight));
        b->setFocusPolicy(Qt::TabFocus);
        buttons_[b->objectName()] = b;
    }
    connect(button("SSCommand10"), &QToolButton::clicked, this, [this] { new_course(); });
    connect(button("SSCommand1"), &QToolButton::clicked, this, [this] { open_course_from_button(); });
    connect(button("SSCommand2"), &QToolButton::clicked, this, [this] { edit_course(); });
    connect(button("SSCommand6"), &QToolButton::clicked, this, [this] { enter_scores(); });
    connect(button("SSCommand9"), &QToolButton::clicked, this, [this] { general_statistics(); });
    connect(button("SSCommand3"), &QToolButton::clicked, this, [this] { new_handicap_file(); });
    connect(button("SSCommand4"), &QToolButton::clicked, this, [this] { open_handicap_file_from_button(); });
    connect(button("SSCommand5"), &QToolButton::clicked, this, [this] { slope_index_converter(); });

    bar_picture_ = new platform::PictureBox(central_);
    bar_picture_->setObjectName(QStringLiteral("Picture1"));
    bar_picture_->set_background(palette().color(QPalette::Button));
    bar_picture_->setGeometry(platform::px_rect(9360, 15, 9600, 825));
    // The strip is alike in every column and a little taller than the bar:
    // fitted to the bar's height, its shadowed bottom edge shows too.
    const QImage strip(platform::program_file(QStringLiteral("bar.png")));
    bar_picture_->set_picture(strip.isNull() ? strip
                                             : strip.scaled(strip.width(), bar_picture_->height(),
                                                            Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void MainWindow::build_status_bar() {
    status_panel_ = new QFrame(central_);
    status_panel_->setObjectName(QStringLiteral("SSPanel1"));
    status_panel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    status_panel_->setAutoFillBackground(true);
    QPalette pal = status_panel_->palette();
    pal.setColor(QPalette::Window, ui::kWindowGrey);
    pal.setColor(QPalette::WindowText, Qt::black);
    status_panel_->setPalette(pal);
    auto* caption = new QLabel(QStringLiteral("  Current Course File:"), status_panel_);
    caption->setObjectName(QStringLiteral("SSPanel1Caption"));
    caption->adjustSize();
    // The path panel stands after the caption, however wide this system's font draws it.
    const int path_left = std::max(platform::px(1530), caption->width() + 4);
    caption->setGeometry(0, platform::px(45), path_left, platform::px(285));
    path_panel_ = new ui::PathLabel(status_panel_);
    path_panel_->setObjectName(QStringLiteral("SSPanel2"));
    path_panel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    path_panel_->setGeometry(path_left, platform::px(45), platform::px(5595), platform::px(285));
    path_panel_->setFont(ui::window_font(false));
    path_panel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The status bar stays at the bottom edge.
    status_panel_->setGeometry(0, central_->height() - platform::px(kStatusHeight), status_panel_->width(),
                               platform::px(kStatusHeight));
}

void MainWindow::start() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect s = screen->geometry();
    resize(640, 480);
    bar_picture_->resize(s.width(), bar_picture_->height());
    status_panel_->resize(s.width(), status_panel_->height());
    const auto position = start_position(size(), s);
    const bool maximise = !position;
    if (position) move(*position);
    QDir::setCurrent(platform::program_dir());
    set_course_commands(false, false);
    if (ui::sound_device_present()) ui::play_wave_file(QStringLiteral("teeshot.wav"));

    const trivia::TriviaStartUp trivia = trivia::trivia_at_start_up(trivia_state, platform::today_day_number());
    if (!trivia.written) report_setting_unwritable(trivia::trivia_file_path(trivia_state));
    if (trivia.menu) show_trivia_item(*trivia.menu);
    if (maximise) showMaximized();
    else show();
    if (trivia.due && show_trivia_window) show_trivia_window();

    if (!scores::all_stats_at_start_up(all_stats)) report_setting_unwritable(scores::all_stats_settings_path());
    // A golfer who turned the feature off finds it off.
    action("AllCourse")->setChecked(all_stats.all_course_stats_enabled != 0);
}

std::optional<QPoint> MainWindow::start_position(const QSize& window, const QRect& screen) {
    if (platform::twips(window.width()) + 100 > platform::twips(screen.width())) return std::nullopt;
    auto half = [](double d) { return static_cast<int>(platform::round_half_even(d) / 2); };
    const int top = half(platform::twips(screen.height()) - platform::twips(window.height()));
    const int left = half(platform::twips(screen.width()) - platform::twips(window.width()));
    return QPoint(screen.x() + platform::px(left), screen.y() + platform::px(top));
}

void MainWindow::report_setting_unwritable(const QString& path) {
    if (write_failure_reported_) return;
    write_failure_reported_ = true;
    platform::msg_box(this,
                      QStringLiteral("Tarnwick could not write the file\r\n%1\r\n\r\nCheck that the program's folder "
                                     "may be written to. Tarnwick goes on, but this setting will not be kept.")
                          .arg(platform::echo(QDir::toNativeSeparators(path))),
                      platform::style::exclamation, QStringLiteral("File Error"));
}

void MainWindow::set_course_commands(bool enabled, bool except_last20) {
    for (QObject* c : course_commands_) {
        if (except_last20 && c == action("Last20_cmd")) continue;
        if (auto* a = qobject_cast<QAction*>(c)) a->setEnabled(enabled);
        else if (auto* w = qobject_cast<QWidget*>(c)) w->setEnabled(enabled);
    }
}

void MainWindow::enable_course_commands() { set_course_commands(true, false); }
void MainWindow::disable_course_commands_but_last20() { set_course_commands(false, true); }
void MainWindow::set_caption(const QString& caption) { setWindowTitle(caption); }
void MainWindow::show_course_file_path(const QString& path) { path_panel_->set_path(path); }

void MainWindow::new_course() {
    course::NewCourseWindow window(*this, this);
    window.exec();
}

void MainWindow::edit_course() {
    course::CourseEditor window(this);
    if (window.load()) window.exec();
}

void MainWindow::enter_scores() {
    scores::ScorecardWindow window(all_stats, this);
    window.print_scorecard = [this](scores::ScorecardWindow& w) {
        scores::print_scorecard_command(&w, course::current_course(), w.round(), course::session().round_date,
                                        scorecard_info_);
    };
    window.add_round_to_all_course_file = [this](scores::ScorecardWindow& w) {
        scores::AllCourseStep step(all_stats, file_dialog_, [this] { action("AllCourse")->setChecked(false); });
        step.run(&w, w.round(), course::current_course());
    };
    window.update_handicap_command = [](scores::ScorecardWindow& w) { handicap::hand_round_over(w); };
    window.exec();
}

void MainWindow::open_course_from_menu() { course::open_course_command(this, *this, course::OpenedFrom::menu); }
void MainWindow::open_course_from_button() { course::open_course_command(this, *this, course::OpenedFrom::button); }

void MainWindow::toggle_all_course() {
    QAction* item = action("AllCourse");
    // The action has already flipped its check mark when triggered from the menu.
    all_stats.all_course_stats_enabled = item->isChecked() ? 1 : 0;
}

void MainWindow::toggle_trivia() {
    // The action has already flipped its check mark when triggered from the menu.
    const trivia::TriviaToggle toggle =
        trivia::toggle_trivia_switch(trivia_state, action("Trv_cmd")->isChecked(), platform::today_day_number());
    if (!toggle.written) report_setting_unwritable(trivia::trivia_file_path(trivia_state));
    show_trivia_item(toggle.menu);
}

void MainWindow::show_trivia_item(const trivia::TriviaMenuItem& item) {
    QAction* trivia_item = action("Trv_cmd");
    trivia_item->setChecked(item.checked);
    trivia_item->setText(item.caption);
}

bool MainWindow::statistics_gate() {
    if (!stats::has_rounds(course::current_course())) {
        platform::beep();
        platform::msg_box(this, QStringLiteral("You have no scores entered in this file."), platform::style::information,
                          QStringLiteral("Access Denied"));
        return false;
    }
    return true;
}

bool MainWindow::last20_gate() {
    const course::CourseRecord& c = course::current_course();
    if (!stats::has_rounds(c)) return statistics_gate();
    if (c.rounds_played == 1) {
        platform::msg_box(this, QStringLiteral("Graph not available with only one score"), platform::style::information,
                          QString());
        return false;
    }
    if (c.last20_count == 0) {
        platform::beep();
        platform::msg_box(this,
                          QStringLiteral("You have no data for your Last 20 scores entered in this file. This is due to "
                                         "a file created by an older version. Once you have entered at least 2 NEW "
                                         "scores using this version then this option will beome available to you."),
                          platform::style::information, QStringLiteral("Access Denied"));
        return false;
    }
    return true;
}

void MainWindow::open_all_course_file() {
    bool ok = scores::ask_for_all_course_file(this, file_dialog_);
    if (ok) {
        all_stats.all_course_file_path = file_dialog_.file_name;
        ok = !show_all_course_statistics || show_all_course_statistics();
    }
    if (!ok) {
        platform::beep();
        platform::msg_box(this, QStringLiteral("Input File ERROR!. Missing File, wrong format, incomplete or corrupted"),
                          platform::style::critical, QStringLiteral("File Error"));
    }
}

void MainWindow::quit() { close(); }

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!quitting_) {
        quitting_ = true;
        if (ui::sound_device_present()) ui::play_wave_file(QStringLiteral("putt.wav"));
    }
    event->accept();
    QApplication::quit();
}

}  // namespace app
