#pragma once

#include "handicap_record.h"

#include <QString>

namespace handicap {

// The open handicap file: the record, its path in the session, and the
// bytes it held when the program last read or wrote it. Every save checks
// the disk against those bytes first, so that it never replaces a change it
// has not read (another copy of the program, a file copied over it).

// Reads `path` and makes it the open file. On failure nothing changes.
bool open_handicap_file(const QString& path, platform::FileProblem* problem = nullptr);

// Writes `record` as a new file at `path` and makes it the open file. On
// failure nothing changes.
bool create_handicap_file(const QString& path, const HandicapRecord& record, platform::FileProblem* problem = nullptr);

// Whether the open file now holds something other than it held when last
// read or written. A file that is gone has no change to lose: a save writes
// it afresh.
bool open_handicap_file_changed();

// Reads the open file again, as it now stands. On failure nothing changes.
bool reread_open_handicap_file(platform::FileProblem* problem = nullptr);

// Writes `record` as the open file and makes it the record. On failure
// nothing changes.
bool save_open_handicap_file(const HandicapRecord& record, platform::FileProblem* problem = nullptr);

}  // namespace handicap
