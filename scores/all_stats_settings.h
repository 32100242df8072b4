#pragma once

#include "platform/items.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace scores {

// The all-course switch and the all-course statistics file's path, kept
// in "allstats.dat" beside the program. As built, what a new file holds:
// the switch on and no file chosen.
struct AllStatsSettings {
    std::int16_t all_course_stats_enabled = 1;
    QString all_course_file_path;

    bool operator==(const AllStatsSettings&) const = default;
};

// The file's one line: the switch, then the path in double quotes.
std::optional<AllStatsSettings> parse_all_stats_settings(const QByteArray& bytes);
QByteArray all_stats_settings_bytes(const AllStatsSettings& settings);

QString all_stats_settings_path();

// False, changing nothing, when the file is missing or unreadable.
bool read_all_stats_settings(AllStatsSettings& settings);
// Fails, leaving the file as it was, when it cannot be written; `problem` says why.
// A file there that does not read is first kept beside it as
// "allstats.dat.unreadable"; when that cannot be done nothing is written.
bool write_all_stats_settings(const AllStatsSettings& settings, platform::FileProblem* problem = nullptr);

// The start-up's step: `settings` takes the stored ones, or a missing
// file's (1 and no path), which are then written. A file that exists but
// cannot be read is first kept beside it as "allstats.dat.unreadable";
// when that copy cannot be made it is left as it is, untold. False only
// when the fresh file could not be written.
bool all_stats_at_start_up(AllStatsSettings& settings);

}  // namespace scores
