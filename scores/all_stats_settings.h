#pragma once

#include <QString>
#include <cstdint>

namespace scores {

// The all-course switch and the all-course statistics file's path, kept
// in "allstats.dat" beside the program.
struct AllStatsSettings {
    std::int16_t all_course_stats_enabled = 1;
    QString all_course_file_path;
};

QString all_stats_settings_path();

// False, changing nothing, when the file is missing or unreadable.
bool read_all_stats_settings(AllStatsSettings& settings);
bool write_all_stats_settings(const AllStatsSettings& settings);

}  // namespace scores
