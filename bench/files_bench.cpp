// Reading, writing and recomputing the golfer's files, each on its own,
// and the cells of every statistics screen.
#include "course/course_file.h"
#include "handicap/handicap_record.h"
#include "handicap/handicap_rules.h"
#include "scores/all_course_file.h"
#include "scores/round_save.h"
#include "stats/all_course_stats.h"
#include "stats/chart_data.h"
#include "stats/general_stats.h"
#include "stats/hole_stats.h"
#include "stats/last20_data.h"
#include "tests/support/round_of_77.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QByteArray fixture(const char* name) {
    QFile f(QStringLiteral(TARNWICK_BENCH_DATA "/") + QString::fromLatin1(name));
    if (!f.open(QIODevice::ReadOnly)) std::abort();
    return f.readAll();
}

const course::CourseRecord& course_with_rounds() {
    static const course::CourseRecord c = *course::parse_course_file(fixture("round_after.crs"));
    return c;
}

void CourseFileParse(benchmark::State& state) {
    const QByteArray bytes = fixture("round_after.crs");
    for (auto _ : state) benchmark::DoNotOptimize(course::parse_course_file(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(CourseFileParse);

void CourseFileFormat(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(course::course_file_bytes(course_with_rounds(), course::CourseWriterKind::round_save));
}
BENCHMARK(CourseFileFormat);

void CourseFileRead(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("course.crs");
    course::write_course_file(path, course_with_rounds(), course::CourseWriterKind::round_save);
    for (auto _ : state) benchmark::DoNotOptimize(course::read_course_file(path));
}
BENCHMARK(CourseFileRead);

// Flushed to disk and renamed into place: most of it is the disk's time.
void CourseFileSave(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("course.crs");
    for (auto _ : state)
        benchmark::DoNotOptimize(
            course::write_course_file(path, course_with_rounds(), course::CourseWriterKind::round_save));
}
BENCHMARK(CourseFileSave)->Unit(benchmark::kMillisecond);

// Adding a round and formatting the file it is saved in, without the disk.
void RoundSaveComputation(benchmark::State& state) {
    const scores::RoundEntry round = sample::round_of_77_as_entered();
    for (auto _ : state) {
        const auto result = scores::add_round(course_with_rounds(), round, 46377, QStringLiteral("12"));
        benchmark::DoNotOptimize(course::course_file_bytes(result.course, course::CourseWriterKind::round_save));
    }
}
BENCHMARK(RoundSaveComputation);

// A golfer with 24 rounds at the course: every last-20 list is full.
const course::CourseRecord& course_with_full_last20() {
    static const course::CourseRecord c = [] {
        course::CourseRecord r = course_with_rounds();
        scores::RoundEntry round = sample::round_of_77_as_entered();
        for (int i = 0; i < 20; ++i) {
            round.round_score_by_hole[1 + i % 18] = static_cast<scores::int16>(3 + i % 4);
            r = scores::add_round(r, round, 46300 + i, QStringLiteral("12")).course;
        }
        return r;
    }();
    return c;
}

const scores::AllCourseRecord& all_courses_with_rounds() {
    static const scores::AllCourseRecord all = [] {
        scores::AllCourseRecord r;
        r.player_name = QStringLiteral("Jack Hale");
        r.start_date = 46000;
        // The file takes a round as its save left it.
        const scores::RoundEntry saved =
            scores::add_round(course_with_rounds(), sample::round_of_77_as_entered(), 46377, QStringLiteral("12")).round;
        for (int i = 0; i < 20; ++i)
            scores::add_round_to_all_course_record(r, saved, course_with_rounds(), 46300 + i);
        return r;
    }();
    return all;
}

void AllCourseFileParse(benchmark::State& state) {
    const QByteArray bytes = scores::all_course_file_bytes(all_courses_with_rounds());
    for (auto _ : state) benchmark::DoNotOptimize(scores::parse_all_course_file(bytes));
}
BENCHMARK(AllCourseFileParse);

void AllCourseFileFormat(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(scores::all_course_file_bytes(all_courses_with_rounds()));
}
BENCHMARK(AllCourseFileFormat);

void AllCourseFileSave(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("all.hty");
    for (auto _ : state) benchmark::DoNotOptimize(scores::write_all_course_file(path, all_courses_with_rounds()));
}
BENCHMARK(AllCourseFileSave)->Unit(benchmark::kMillisecond);

const handicap::HandicapRecord& handicap_with_twenty_rows() {
    static const handicap::HandicapRecord r = *handicap::parse_handicap_file(fixture("twenty_rows.hcp"));
    return r;
}

void HandicapFileParse(benchmark::State& state) {
    const QByteArray bytes = fixture("twenty_rows.hcp");
    for (auto _ : state) benchmark::DoNotOptimize(handicap::parse_handicap_file(bytes));
}
BENCHMARK(HandicapFileParse);

void HandicapFileFormat(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(handicap::handicap_file_bytes(handicap_with_twenty_rows()));
}
BENCHMARK(HandicapFileFormat);

// Flushed to disk and renamed into place, as every change of a row does.
void HandicapFileSave(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("golfer.hcp");
    for (auto _ : state) benchmark::DoNotOptimize(handicap::write_handicap_file(path, handicap_with_twenty_rows()));
}
BENCHMARK(HandicapFileSave)->Unit(benchmark::kMillisecond);

// The sort, the selection, the index and the pre-slope handicap over 20 rows.
void HandicapRecompute(benchmark::State& state) {
    for (auto _ : state) {
        handicap::HandicapRecord r = handicap_with_twenty_rows();
        benchmark::DoNotOptimize(handicap::recompute_after_row_change(r, false));
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(HandicapRecompute);

// The cells of each statistics screen, as its window fills them.
void GeneralStatisticsScreens(benchmark::State& state) {
    const course::CourseRecord& c = course_with_full_last20();
    for (auto _ : state) {
        for (auto screen : {stats::GeneralStatsScreen::general1, stats::GeneralStatsScreen::general2,
                            stats::GeneralStatsScreen::around_the_green, stats::GeneralStatsScreen::averages})
            benchmark::DoNotOptimize(stats::general_stats_screen(c, screen));
        benchmark::DoNotOptimize(stats::general_stats_caption(c));
        benchmark::DoNotOptimize(stats::general_stats_date_lines(c, 46377));
    }
}
BENCHMARK(GeneralStatisticsScreens);

void HoleByHoleScreen(benchmark::State& state) {
    const course::CourseRecord& c = course_with_full_last20();
    for (auto _ : state) {
        const auto ranking = stats::rank_holes_best_to_worst(c);
        for (int row = 0; row < stats::kHoleRows; ++row) {
            benchmark::DoNotOptimize(stats::hole_row_caption(static_cast<stats::HoleRow>(row)));
            for (int h = 1; h <= course::kHoles; ++h)
                benchmark::DoNotOptimize(stats::hole_table_cell(c, static_cast<stats::HoleRow>(row), h));
        }
        for (int position = 1; position <= course::kHoles; ++position)
            benchmark::DoNotOptimize(stats::ranking_cells(*ranking, position));
        for (int h = 1; h <= course::kHoles; ++h) benchmark::DoNotOptimize(stats::hole_percentages(c, h));
    }
}
BENCHMARK(HoleByHoleScreen);

void AllCourseScreens(benchmark::State& state) {
    for (auto _ : state)
        for (auto screen : {stats::AllCourseScreen::general_1, stats::AllCourseScreen::general_2,
                            stats::AllCourseScreen::around_the_green})
            benchmark::DoNotOptimize(stats::all_course_screen(all_courses_with_rounds(), screen));
}
BENCHMARK(AllCourseScreens);

void ChartsScreen(benchmark::State& state) {
    const course::CourseRecord& c = course_with_full_last20();
    for (auto _ : state) {
        for (int par = 3; par <= 6; ++par) benchmark::DoNotOptimize(stats::par_occurs(c, par));
        for (int par : {0, 3, 4, 5}) benchmark::DoNotOptimize(stats::hole_average_bars(c, par));
        for (auto which : {stats::Distribution::by_score, stats::Distribution::hole_scores,
                           stats::Distribution::around_the_green})
            benchmark::DoNotOptimize(stats::distribution_pie(c, which));
    }
}
BENCHMARK(ChartsScreen);

void Last20Screen(benchmark::State& state) {
    const course::CourseRecord& c = course_with_full_last20();
    for (auto _ : state) {
        for (auto which : {stats::Last20Series::scores, stats::Last20Series::front_nine_scores,
                           stats::Last20Series::back_nine_scores, stats::Last20Series::putts,
                           stats::Last20Series::front_nine_putts, stats::Last20Series::back_nine_putts})
            benchmark::DoNotOptimize(stats::last20_series(c, which));
        benchmark::DoNotOptimize(stats::last20_default_graph(c));
        benchmark::DoNotOptimize(stats::last20_fairways_and_greens(c));
        benchmark::DoNotOptimize(stats::last20_grid(c));
    }
}
BENCHMARK(Last20Screen);

}  // namespace

BENCHMARK_MAIN();
