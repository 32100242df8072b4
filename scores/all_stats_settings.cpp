#include "all_stats_settings.h"

#include "platform/items.h"
#include "platform/paths.h"

namespace scores {

QString all_stats_settings_path() { return platform::program_file(QStringLiteral("allstats.dat")); }

std::optional<AllStatsSettings> parse_all_stats_settings(const QByteArray& bytes) {
    platform::ItemReader items(bytes);
    AllStatsSettings read;
    // The two items; whatever follows them is not read.
    if (!items.read_int16(read.all_course_stats_enabled) || !items.read_text(read.all_course_file_path))
        return std::nullopt;
    return read;
}

QByteArray all_stats_settings_bytes(const AllStatsSettings& settings) {
    platform::ItemWriter line;
    line.int16(settings.all_course_stats_enabled);
    line.text(settings.all_course_file_path);
    line.end_line();
    return line.bytes();
}

bool read_all_stats_settings(AllStatsSettings& settings) {
    QByteArray bytes;
    if (!platform::read_text_file(all_stats_settings_path(), bytes)) return false;
    const auto read = parse_all_stats_settings(bytes);
    if (!read) return false;
    settings = *read;
    return true;
}

namespace {

bool save_all_stats_settings(const AllStatsSettings& settings, platform::FileProblem* problem) {
    return platform::save_file_atomically(all_stats_settings_path(), all_stats_settings_bytes(settings), problem);
}

}  // namespace

bool write_all_stats_settings(const AllStatsSettings& settings, platform::FileProblem* problem) {
    // A file that is there but does not read is never written over before
    // its bytes are kept beside it: the start-up may have left it so when it
    // could not keep them.
    AllStatsSettings probe;
    if (!read_all_stats_settings(probe) && !platform::keep_unreadable_file(all_stats_settings_path())) {
        if (problem) *problem = platform::FileProblem::io_error;
        return false;
    }
    return save_all_stats_settings(settings, problem);
}

bool all_stats_at_start_up(AllStatsSettings& settings) {
    if (read_all_stats_settings(settings)) return true;
    settings = AllStatsSettings{};
    if (!platform::keep_unreadable_file(all_stats_settings_path())) return true;
    return save_all_stats_settings(settings, nullptr);
}

}  // namespace scores
