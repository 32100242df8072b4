// Reading, writing and recomputing the golfer's files, each on its own.
#include "course/course_file.h"
#include "scores/all_course_file.h"
#include "scores/round_save.h"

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

// A round of 77 with its putts and figures, as the scorecard hands it over.
scores::RoundEntry round_of_77() {
    scores::RoundEntry r;
    const int strokes[19] = {0, 5, 4, 3, 6, 4, 5, 3, 4, 5, 4, 3, 5, 5, 4, 4, 2, 5, 6};
    const int putts[19] = {0, 2, 2, 1, 2, 2, 3, 2, 2, 2, 2, 1, 2, 2, 2, 2, 0, 2, 3};
    for (int h = 1; h <= 18; ++h) {
        r.round_score_by_hole[h] = static_cast<scores::int16>(strokes[h]);
        r.round_putts_by_hole[h] = static_cast<scores::int16>(putts[h]);
    }
    r.round_front_nine_score = 39;
    r.round_back_nine_score = 38;
    r.round_front_nine_putts = 18;
    r.round_back_nine_putts = 16;
    r.round_fairways_hit = 9;
    r.round_sand_saves = 1;
    r.round_penalty_strokes = 1;
    r.round_sand_save_attempts = 2;
    r.round_bunker_shots = 3;
    return r;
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
    const scores::RoundEntry round = round_of_77();
    for (auto _ : state) {
        const auto result = scores::add_round(course_with_rounds(), round, 46377, QStringLiteral("12"));
        benchmark::DoNotOptimize(course::course_file_bytes(result.course, course::CourseWriterKind::round_save));
    }
}
BENCHMARK(RoundSaveComputation);

void AllCourseFileParseAndFormat(benchmark::State& state) {
    scores::AllCourseRecord all;
    all.player_name = QStringLiteral("Jack Hale");
    all.start_date = 46000;
    scores::add_round(all, round_of_77(), course_with_rounds(), 46377);
    const QByteArray bytes = scores::all_course_file_bytes(all);
    for (auto _ : state) {
        benchmark::DoNotOptimize(scores::parse_all_course_file(bytes));
        benchmark::DoNotOptimize(scores::all_course_file_bytes(all));
    }
}
BENCHMARK(AllCourseFileParseAndFormat);

}  // namespace

BENCHMARK_MAIN();
