#include "scores/all_course_file.h"
#include "scores/all_stats_settings.h"
#include "scores/all_course_dialog.h"

#include "course/course_file.h"
#include "course/session.h"
#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/paths.h"

#include "../support/test_support.h"
#include "sample_round.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <deque>
#include <gtest/gtest.h>

using namespace scores;
using testing_support::read_bytes;
using testing_support::write_bytes;
using sample::pine_valley;
using sample::round_of_77;

namespace {

const QDate kToday(2026, 12, 21);
const double kTodayNumber = 46377;

TEST(AllCourseFile, ANewFileAndItsDateInBothForms) {
    QTemporaryDir dir;
    const QString path = dir.filePath("all.hty");
    ASSERT_TRUE(create_all_course_file(path, "N/A", platform::day_number(QDate(1997, 2, 21))));
    EXPECT_EQ(read_bytes(path),
              "#1997-02-21#\r\n\"N/A\"\r\n0\r\n0,0,0\r\n0,0,0\r\n0,0,0,0,0,0\r\n0,0,0,0,0\r\n0,0\r\n0,0,0,0\r\n"
              "0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0\r\n");
    auto from_literal = read_all_course_file(path);
    ASSERT_TRUE(from_literal.has_value());
    EXPECT_EQ(from_literal->start_date, 35482);
    // Written back, the date is a day number; both read to the same 46 values.
    from_literal->total_par5_strokes = 1234.5f;
    from_literal->highest_score = 101;
    ASSERT_TRUE(write_all_course_file(path, *from_literal));
    EXPECT_TRUE(read_bytes(path).startsWith("35482\r\n\"N/A\"\r\n"));
    EXPECT_EQ(read_all_course_file(path), from_literal);

    platform::FileProblem problem;
    EXPECT_FALSE(read_all_course_file(dir.filePath("gone.hty"), &problem));
    EXPECT_EQ(problem, platform::FileProblem::not_found);
    EXPECT_FALSE(read_all_course_file(dir.filePath("no/such/folder/x.hty"), &problem));
    EXPECT_EQ(problem, platform::FileProblem::no_folder);
    write_bytes(dir.filePath("short.hty"), "0\r\n\"x\"\r\n1,2,3\r\n");
    EXPECT_FALSE(read_all_course_file(dir.filePath("short.hty"), &problem));
    EXPECT_EQ(problem, platform::FileProblem::none);  // read, but not an all-course file
}

TEST(AllCourseFile, AddingARound) {
    AllCourseRecord all;
    all.best_score = 80;
    all.best_front_nine_score = 38;
    all.highest_score = 90;
    all.most_pars = 4;
    add_round_to_all_course_record(all, round_of_77(), pine_valley(), kTodayNumber);
    EXPECT_EQ(all.start_date, kTodayNumber);  // 0 becomes today
    EXPECT_EQ(all.rounds_played, 1);
    EXPECT_EQ(all.total_strokes, 77);
    EXPECT_EQ(all.best_score, 77);
    EXPECT_EQ(all.best_front_nine_score, 38);  // kept: 39 is not lower
    EXPECT_EQ(all.best_back_nine_score, 38);   // 0 means none yet
    EXPECT_EQ(all.count_under_100, 1);
    EXPECT_EQ(all.count_under_80, 1);
    EXPECT_EQ(all.count_under_70, 0);
    EXPECT_EQ(all.count_front_nine_under_40, 1);
    EXPECT_EQ(all.count_back_nine_under_40, 1);
    EXPECT_EQ(all.total_chip_ins, 1);
    EXPECT_EQ(all.total_one_putt_greens, 2);
    EXPECT_EQ(all.total_two_putt_greens, 13);
    EXPECT_EQ(all.total_three_putt_greens, 2);
    EXPECT_EQ(all.total_putts, 34);
    EXPECT_EQ(all.highest_score, 90);
    EXPECT_EQ(all.most_pars, 11);
    EXPECT_EQ(all.most_under_par_holes, 1);
    EXPECT_EQ(all.most_over_par_holes, 6);
    EXPECT_EQ(all.total_par3_strokes, 11);
    EXPECT_EQ(all.total_par4_strokes, 44);
    EXPECT_EQ(all.total_par5_strokes, 22);
    EXPECT_EQ(all.count_par3_holes_played, 4);
    EXPECT_EQ(all.count_par4_holes_played, 10);
    EXPECT_EQ(all.count_par5_holes_played, 4);
    EXPECT_EQ(all.total_fairway_holes, 14);
    EXPECT_EQ(all.total_sand_save_attempts, 2);
    EXPECT_EQ(all.total_bunker_shots, 3);
    EXPECT_EQ(all.total_putts_on_greens_in_regulation, 24);
    all.start_date = 35000;
    add_round_to_all_course_record(all, round_of_77(), pine_valley(), kTodayNumber);
    EXPECT_EQ(all.start_date, 35000);
    EXPECT_EQ(all.rounds_played, 2);
}

// The all-course step with the window's buttons pressed by script.
class AllCourseStepTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::set_program_dir_for_testing(dir_.filePath("prog"));
        QDir().mkpath(dir_.filePath("prog"));
        platform::set_today_for_testing(kToday);
        course::reset_session();
        write_bytes(platform::program_file("allstats.dat"), "1,\"\"\r\n");
        step_.show_window = [this](AllCourseDialog& w) {
            ++shown_;
            ASSERT_FALSE(actions_.empty()) << "the window came back once more than the script knows";
            auto action = actions_.front();
            actions_.pop_front();
            action(w);
        };
    }
    void TearDown() override {
        platform::set_program_dir_for_testing(QString());
        platform::set_today_for_testing(QDate());
        course::reset_session();
    }
    static void click(AllCourseDialog& w, const char* name) { w.findChild<QAbstractButton*>(QString::fromLatin1(name))->click(); }
    QString label4(AllCourseDialog& w) { return w.findChild<QLabel*>("Label4")->text(); }
    AllCourseChoice run() { return step_.run(nullptr, round_of_77(), pine_valley()); }

    QTemporaryDir dir_;
    platform::ScriptedResponder script_;
    AllStatsSettings settings_{1, QString()};
    platform::CommonDialog dialog_;
    int unchecked_ = 0;
    AllCourseStep step_{settings_, dialog_, [this] { ++unchecked_; }};
    std::deque<std::function<void(AllCourseDialog&)>> actions_;
    int shown_ = 0;
};

TEST_F(AllCourseStepTest, CreateNewThenAdd) {
    const QString path = dir_.filePath("all");
    script_.answer_file(path);
    actions_.push_back([&](AllCourseDialog& w) {
        EXPECT_EQ(label4(w), "");
        click(w, "SSCommand1");  // ADD with no file yet
        ASSERT_EQ(script_.boxes.size(), 1u);
        EXPECT_EQ(script_.boxes[0].text,
                  "Unable to find an All Stats File (.hty). Click NEW to create one or CHANGE FILE to select an "
                  "existing file");
        EXPECT_EQ(script_.boxes[0].style, platform::style::information);
        EXPECT_NE(w.result(), QDialog::Accepted);
        click(w, "SSCommand4");
        EXPECT_EQ(label4(w), path + ".hty");
        click(w, "SSCommand1");
        EXPECT_EQ(w.result(), QDialog::Accepted);
    });
    const AllCourseChoice choice = run();
    EXPECT_EQ(shown_, 1);
    EXPECT_EQ(script_.file_requests[0].title, "Create a NEW ALLSTATS File");
    EXPECT_EQ(script_.file_requests[0].default_ext, "hty");
    EXPECT_EQ(script_.file_requests[0].filter, "Course Files (*.hty)|*.hty|");
    const auto all = read_all_course_file(path + ".hty");
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(all->rounds_played, 1);
    EXPECT_EQ(all->best_score, 77);
    EXPECT_EQ(all->best_front_nine_score, 39);
    EXPECT_EQ(all->start_date, kTodayNumber);
    EXPECT_EQ(all->player_name, "Jack Hale");
    EXPECT_TRUE(read_bytes(path + ".hty").startsWith("46377\r\n"));  // a day number once rewritten
    EXPECT_EQ(read_bytes(platform::program_file("allstats.dat")), "1,\"" + (path + ".hty").toUtf8() + "\"\r\n");
    EXPECT_EQ(choice, AllCourseChoice::add);
}

TEST_F(AllCourseStepTest, CreateNewThenNo) {
    write_bytes(platform::program_file("allstats.dat"), "1,\"/old/place.hty\"\r\n");
    script_.answer_file(dir_.filePath("new.hty"));
    actions_.push_back([&](AllCourseDialog& w) {
        EXPECT_EQ(label4(w), "/old/place.hty");  // the stored path, not the one in memory
        click(w, "SSCommand4");
        click(w, "SSCommand2");
    });
    settings_.all_course_file_path = "/viewed/meanwhile.hty";
    EXPECT_EQ(run(), AllCourseChoice::decline);
    EXPECT_EQ(read_all_course_file(dir_.filePath("new.hty"))->rounds_played, 0);
    EXPECT_EQ(read_bytes(platform::program_file("allstats.dat")), "1,\"/old/place.hty\"\r\n");
    EXPECT_EQ(settings_.all_course_stats_enabled, 1);
}

TEST_F(AllCourseStepTest, AMissingFileIsToldAndTheWindowComesBack) {
    const QString gone = dir_.filePath("gone.hty");
    write_bytes(platform::program_file("allstats.dat"), "1,\"" + gone.toUtf8() + "\"\r\n");
    write_bytes(dir_.filePath("zero.hty"), "0\r\n\"Jack\"\r\n0\r\n0,0,0\r\n0,0,0\r\n0,0,0,0,0,0\r\n0,0,0,0,0\r\n0,0\r\n"
                                           "0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0\r\n");
    write_bytes(dir_.filePath("other.txt"), "not an all-course file");
    actions_.push_back([&](AllCourseDialog& w) { click(w, "SSCommand1"); });
    actions_.push_back([&](AllCourseDialog& w) {
        ASSERT_EQ(script_.boxes.size(), 1u);
        EXPECT_EQ(script_.boxes[0].text, "Cannot find file. Click CHANGE button to select a file.");
        EXPECT_EQ(script_.boxes[0].title, "File Error");
        EXPECT_EQ(script_.boxes[0].style, platform::style::exclamation);
        script_.answer_file(dir_.filePath("other.txt"));
        click(w, "SSCommand3");
        click(w, "SSCommand1");
    });
    actions_.push_back([&](AllCourseDialog& w) {
        EXPECT_EQ(script_.boxes.size(), 1u);  // not an all-course file: no box, only the window again
        script_.answer_file(dir_.filePath("zero.hty"));
        click(w, "SSCommand3");
        EXPECT_EQ(label4(w), dir_.filePath("zero.hty"));
        click(w, "SSCommand1");
    });
    run();
    EXPECT_EQ(shown_, 3);
    const auto all = read_all_course_file(dir_.filePath("zero.hty"));
    EXPECT_EQ(all->start_date, kTodayNumber);  // a start date of 0 becomes today
    EXPECT_EQ(all->rounds_played, 1);
}

// A hand-edited file: an empty line after the name reads as the file it
// was, so ADD adds to the golfer's own totals; an item too many makes it no
// all-course file, the window comes back and nothing is written.
TEST_F(AllCourseStepTest, AHandEditedFileIsReadWholeOrLeftAsItIs) {
    AllCourseRecord three;
    three.player_name = "Jack";
    for (double day : {46370, 46371, 46372})
        add_round_to_all_course_record(three, round_of_77(), pine_valley(), day);
    const QByteArray good = all_course_file_bytes(three);
    AllCourseRecord four = three;
    add_round_to_all_course_record(four, round_of_77(), pine_valley(), kTodayNumber);

    const QString path = dir_.filePath("all.hty");
    write_bytes(path, QByteArray(good).replace("\"Jack\"\r\n", "\"Jack\"\r\n\r\n"));
    write_bytes(platform::program_file("allstats.dat"), "1,\"" + path.toUtf8() + "\"\r\n");
    actions_.push_back([&](AllCourseDialog& w) { click(w, "SSCommand1"); });
    run();
    EXPECT_EQ(shown_, 1);
    EXPECT_TRUE(script_.boxes.empty());
    EXPECT_EQ(read_bytes(path), all_course_file_bytes(four));

    const QByteArray longer = QByteArray(good).replace("\"Jack\"\r\n3\r\n", "\"Jack\"\r\n3,0\r\n");
    ASSERT_NE(longer, good);
    write_bytes(path, longer);
    const QByteArray settings = read_bytes(platform::program_file("allstats.dat"));
    shown_ = 0;
    actions_.push_back([&](AllCourseDialog& w) { click(w, "SSCommand1"); });
    actions_.push_back([&](AllCourseDialog& w) { click(w, "SSCommand2"); });
    run();
    EXPECT_EQ(shown_, 2);
    EXPECT_TRUE(script_.boxes.empty());
    EXPECT_EQ(read_bytes(path), longer);
    EXPECT_EQ(read_bytes(platform::program_file("allstats.dat")), settings);
}

TEST_F(AllCourseStepTest, TheCheckBoxAndNo) {
    actions_.push_back([&](AllCourseDialog& w) {
        auto* box = w.findChild<QCheckBox*>("SSCheck1");
        box->click();
        box->click();
        EXPECT_FALSE(box->isChecked());
        click(w, "SSCommand2");
    });
    run();
    EXPECT_EQ(unchecked_, 2);  // the menu item loses its mark on every click
    EXPECT_EQ(settings_.all_course_stats_enabled, 1);

    actions_.push_back([&](AllCourseDialog& w) {
        w.findChild<QCheckBox*>("SSCheck1")->click();
        click(w, "SSCommand2");
    });
    run();
    EXPECT_EQ(settings_.all_course_stats_enabled, 0);
    EXPECT_EQ(read_bytes(platform::program_file("allstats.dat")), "1,\"\"\r\n");  // memory only
}

TEST_F(AllCourseStepTest, AnUnwritableSettingsFileNeverAddsTheRoundTwice) {
    const QString path = dir_.filePath("all.hty");
    ASSERT_TRUE(create_all_course_file(path, "Jack", kTodayNumber));
    write_bytes(platform::program_file("allstats.dat"), "1,\"" + path.toUtf8() + "\"\r\n");
    QFile::setPermissions(platform::program_file("allstats.dat"), QFile::ReadOwner);
    actions_.push_back([&](AllCourseDialog& w) { click(w, "SSCommand1"); });
    run();
    QFile::setPermissions(platform::program_file("allstats.dat"), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(shown_, 1);
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_TRUE(script_.boxes[0].text.contains("allstats.dat"));
    EXPECT_EQ(read_all_course_file(path)->rounds_played, 1);

    // A file that cannot be rewritten keeps its contents, and is told.
    QFile::setPermissions(path, QFile::ReadOwner);
    actions_.push_back([&](AllCourseDialog& w) { click(w, "SSCommand1"); });
    actions_.push_back([&](AllCourseDialog& w) { click(w, "SSCommand2"); });
    run();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(script_.boxes.back().text, "Can not open your file for that type of access.");
    EXPECT_EQ(read_all_course_file(path)->rounds_played, 1);
}

TEST(AllCourseProblems, EachFailureIsToldInItsOwnWords) {
    using platform::FileProblem;
    const struct {
        FileProblem problem;
        const char* text;
        const char* title;
    } cases[] = {
        {FileProblem::none, "", ""},
        {FileProblem::bad_name, "Invalid file name.", "File Error"},
        {FileProblem::not_found, "Cannot find file. Click CHANGE button to select a file.", "File Error"},
        {FileProblem::no_access, "Can not open your file for that type of access.", "File Error"},
        {FileProblem::no_folder, "The path specified does not exist.", "File Error"},
        {FileProblem::io_error, "Invalid disk error.", "Disk Error"},
        {FileProblem::disk_full, "Your disk is full.", "Disk Error"},
    };
    for (const auto& c : cases) {
        const ProblemMessage m = all_course_problem_message(c.problem);
        EXPECT_EQ(m.text, c.text);
        EXPECT_EQ(m.title, c.title);
    }
}

TEST_F(AllCourseStepTest, AnInvalidFileNameIsToldAndTheWindowComesBack) {
    write_bytes(platform::program_file("allstats.dat"), "1,\"   \"\r\n");  // a name of blanks only
    actions_.push_back([&](AllCourseDialog& w) { click(w, "SSCommand1"); });
    actions_.push_back([&](AllCourseDialog& w) { click(w, "SSCommand2"); });
    run();
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].text, "Invalid file name.");
    EXPECT_EQ(script_.boxes[0].style, platform::style::exclamation);
}

TEST_F(AllCourseStepTest, EscapeAndEnterPressNothing) {
    actions_.push_back([&](AllCourseDialog& w) {
        w.show();
        QWidget* create = w.findChild<QWidget*>("SSCommand4");
        create->setFocus();
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(&w, key);
        EXPECT_TRUE(script_.file_requests.empty());  // Enter pressed no "Create NEW"
        EXPECT_EQ(w.result(), 0);
        click(w, "SSCommand2");
    });
    run();
    EXPECT_EQ(shown_, 1);
}

}  // namespace
