#include "scores/all_course_file.h"
#include "scores/all_stats_settings.h"

#include "platform/dates.h"
#include "platform/paths.h"

#include "../support/damaged_copies.h"
#include "../support/reader_fuzz.h"
#include "../support/save_faults.h"
#include "../support/test_files.h"
#include "sample_round.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace scores;
using testing_support::files_in;
using testing_support::read_bytes;

namespace {

AllCourseRecord after_two_rounds() {
    AllCourseRecord all;
    all.player_name = "Jack Hale, Jr.";
    add_round_to_all_course_record(all, sample::round_of_77(), sample::pine_valley(), 46377);
    add_round_to_all_course_record(all, sample::round_of_77(), sample::pine_valley(), 46378);
    all.total_par5_strokes = 1234.5f;
    return all;
}

TEST(AllCourseSaves, AFullDiskOrAWriteCutShortLeavesEachFileWhole) {
    QTemporaryDir dir;
    platform::set_program_dir_for_testing(dir.path());
    const QString hty = dir.filePath("all.hty");
    ASSERT_TRUE(write_all_course_file(hty, after_two_rounds()));
    ASSERT_TRUE(write_all_stats_settings({1, hty}));
    const QByteArray old_hty = read_bytes(hty);
    const QByteArray old_settings = read_bytes(all_stats_settings_path());
    AllCourseRecord more = after_two_rounds();
    add_round_to_all_course_record(more, sample::round_of_77(), sample::pine_valley(), 46379);

    struct Save {
        const char* what;
        QString path;
        std::function<bool(platform::FileProblem*)> save;
        qsizetype size;
    } saves[] = {
        {"the all-course file", hty, [&](platform::FileProblem* p) { return write_all_course_file(hty, more, p); },
         all_course_file_bytes(more).size()},
        {"a new all-course file", hty,
         [&](platform::FileProblem* p) { return create_all_course_file(hty, "Jack", 46379, p); }, 60},
        {"allstats.dat", all_stats_settings_path(),
         [&](platform::FileProblem* p) { return write_all_stats_settings({0, dir.filePath("elsewhere.hty")}, p); },
         all_stats_settings_bytes({0, dir.filePath("elsewhere.hty")}).size()},
    };
    for (const auto& s : saves) {
        for (long limit : {0L, static_cast<long>(s.size / 2)}) {
            // The child answers true for a success or for a problem other than a full disk.
            const bool wrong = testing_support::save_with_file_limit(limit, [&] {
                platform::FileProblem problem = platform::FileProblem::none;
                return s.save(&problem) || problem != platform::FileProblem::disk_full;
            });
            EXPECT_FALSE(wrong) << s.what << " into " << limit << " bytes";
            EXPECT_EQ(read_bytes(hty), old_hty) << s.what << " " << limit;
            EXPECT_EQ(read_bytes(all_stats_settings_path()), old_settings) << s.what << " " << limit;
            EXPECT_EQ(files_in(dir.path()), (QStringList{"all.hty", "allstats.dat"})) << s.what << " " << limit;
        }
    }
    platform::set_program_dir_for_testing(QString());
}

testing_support::RecordFormat<AllCourseRecord> all_course_format() {
    testing_support::RecordFormat<AllCourseRecord> f;
    f.parse = parse_all_course_file;
    f.write = all_course_file_bytes;
    f.lines = 15;
    return f;
}

// A later save of the settings, after a start-up that could not keep an
// unreadable file: it keeps the file first, or writes nothing at all.
TEST(AllCourseSaves, ASettingsSaveOverAnUnreadableFileKeepsItFirstOrWritesNothing) {
    QTemporaryDir dir;
    platform::set_program_dir_for_testing(dir.path());
    const QByteArray unreadable = "\"x\"";
    testing_support::write_bytes(all_stats_settings_path(), unreadable);
    ASSERT_TRUE(QDir(dir.path()).mkdir("allstats.dat.unreadable"));
    AllStatsSettings settings;
    EXPECT_TRUE(all_stats_at_start_up(settings));
    EXPECT_EQ(read_bytes(all_stats_settings_path()), unreadable);

    platform::FileProblem problem = platform::FileProblem::none;
    EXPECT_FALSE(write_all_stats_settings({1, dir.filePath("all.hty")}, &problem));
    EXPECT_NE(problem, platform::FileProblem::none);
    EXPECT_EQ(read_bytes(all_stats_settings_path()), unreadable);

    ASSERT_TRUE(QDir(dir.path()).rmdir("allstats.dat.unreadable"));
    EXPECT_TRUE(write_all_stats_settings({1, dir.filePath("all.hty")}));
    EXPECT_EQ(read_bytes(all_stats_settings_path()), all_stats_settings_bytes({1, dir.filePath("all.hty")}));
    EXPECT_EQ(read_bytes(all_stats_settings_path() + ".unreadable"), unreadable);
    platform::set_program_dir_for_testing(QString());
}

testing_support::RecordFormat<AllStatsSettings> settings_format() {
    testing_support::RecordFormat<AllStatsSettings> f;
    f.parse = parse_all_stats_settings;
    f.write = all_stats_settings_bytes;
    f.lines = 1;
    f.reads_only_its_items = true;
    return f;
}

// One empty line after the name once read as an empty history, and ADD
// wrote every total into the wrong field.
TEST(AllCourseReaders, ADamagedCopyIsRefusedOrReadAsTheSameRecord) {
    QTemporaryDir dir;
    ASSERT_TRUE(create_all_course_file(dir.filePath("new.hty"), "N/A", platform::day_number(QDate(1997, 2, 21))));
    for (const QByteArray& good : {read_bytes(dir.filePath("new.hty")), all_course_file_bytes(after_two_rounds())}) {
        SCOPED_TRACE(good.left(12).toStdString());
        testing_support::expect_damage_never_misread(all_course_format(), good);
    }
    for (const QByteArray good : {"1,\"\"\r\n", "0,\"/home/jack/golf/all courses, 2026.hty\"\r\n"}) {
        SCOPED_TRACE(good.toStdString());
        testing_support::expect_damage_never_misread(settings_format(), good);
    }
}

// The all-course file refuses what a shifted reading leaves behind;
// allstats.dat reads its two items and nothing after them. A Ctrl-Z ends
// both, but not inside a quoted text.
TEST(AllCourseReaders, WhatFollowsAWholeRecordReadsAsItsTrailerRowSays) {
    AllCourseRecord all = after_two_rounds();
    all.player_name = QString::fromLatin1("Jack \x1a Hale");
    const QByteArray good = all_course_file_bytes(all);
    const auto read = parse_all_course_file(good);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->player_name, all.player_name);
    testing_support::expect_trailers_read_as_their_rows(all_course_format(), good);

    const QByteArray settings = "0,\"/home/jack/golf\x1a/all courses, 2026.hty\"\r\n";
    const auto stored = parse_all_stats_settings(settings);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->all_course_file_path, QString::fromLatin1("/home/jack/golf\x1a/all courses, 2026.hty"));
    testing_support::expect_trailers_read_as_their_rows(settings_format(), settings);
    testing_support::expect_trailers_read_as_their_rows(settings_format(), "1,\"\"\r\n");
}

TEST(AllCourseReaders, WhatTheyAcceptReadsBackTheSameAfterAWrite) {
    QTemporaryDir dir;
    ASSERT_TRUE(create_all_course_file(dir.filePath("new.hty"), "N/A", platform::day_number(QDate(1997, 2, 21))));
    const std::vector<QByteArray> all_course_seeds = {read_bytes(dir.filePath("new.hty")),
                                                      all_course_file_bytes(after_two_rounds())};
    testing_support::fuzz_reader(all_course_format(), all_course_seeds, 3000);
    testing_support::replay_fuzz_fixtures(all_course_format(), "all_course");

    const std::vector<QByteArray> settings_seeds = {"1,\"\"\r\n", "0,\"/home/jack/golf/all courses, 2026.hty\"\r\n"};
    testing_support::fuzz_reader(settings_format(), settings_seeds, 3000);
    testing_support::replay_fuzz_fixtures(settings_format(), "allstats");
}

}  // namespace
