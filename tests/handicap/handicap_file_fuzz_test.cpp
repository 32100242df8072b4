#include "handicap/handicap_record.h"

#include "../support/reader_fuzz.h"
#include "../support/test_files.h"

#include <gtest/gtest.h>

using namespace handicap;
using testing_support::data_file;
using testing_support::read_bytes;

namespace {

// Whatever a file holds, the reader never crashes, and what it accepts is
// written back so that it reads again as the very same record, field by field.
testing_support::RecordFormat<HandicapRecord> handicap_format() {
    testing_support::RecordFormat<HandicapRecord> f;
    f.parse = parse_handicap_file;
    f.write = handicap_file_bytes;
    f.lines = kHandicapFileLines;
    return f;
}

TEST(HandicapFileFuzz, WhatTheReaderAcceptsReadsBackTheSameAfterAWrite) {
    const QByteArray twenty = read_bytes(data_file("twenty_rows.hcp"));
    QByteArray one_line = twenty.chopped(2);
    one_line.replace("\r\n", ",");
    const std::vector<QByteArray> seeds = {
        twenty,
        handicap_file_bytes(new_handicap_record("Ben Hale", 0)),
        QByteArray(twenty).replace("\r\n20\r\n", "\r\n21\r\n"),
        one_line,
    };
    testing_support::fuzz_reader(handicap_format(), seeds, 3000);
    testing_support::replay_fuzz_fixtures(handicap_format(), "handicap");
}

}  // namespace
