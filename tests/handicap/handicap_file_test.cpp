#include "handicap/handicap_record.h"

#include "../support/damaged_copies.h"
#include "../support/test_files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace handicap;
using testing_support::data_file;
using testing_support::read_bytes;
using testing_support::write_bytes;

namespace {

QByteArray new_file_text(const QByteArray& name, const QByteArray& slope) {
    QByteArray text = "\"" + name + "\"\r\n" + slope + "\r\n0\r\n";
    for (int r = 0; r < 20; ++r) text += "0,0,0,0,0,0,0\r\n";
    return text + "0,0\r\n";
}

TEST(HandicapFile, AFixtureReadsAndIsWrittenBackByteForByte) {
    const QByteArray bytes = read_bytes(data_file("twenty_rows.hcp"));
    auto record = parse_handicap_file(bytes);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->handicap_player_name, "Ada Marsh");
    EXPECT_EQ(record->home_slope_rating, 125);
    EXPECT_EQ(record->count_differentials, 20);
    EXPECT_EQ(record->adjusted_score_by_row[1], 88);
    EXPECT_EQ(record->date_by_row[1], 46354);
    EXPECT_FLOAT_EQ(record->preslope_differential_by_row[1], 16.7f);
    EXPECT_FLOAT_EQ(record->cutoff_by_row[1], 14.4f);
    EXPECT_FLOAT_EQ(record->tournament_differential_by_row[3], 14.7f);
    EXPECT_FLOAT_EQ(record->slope_differential_by_row[18], 9.67f);
    EXPECT_EQ(record->date_by_row[20], 46221);
    EXPECT_EQ(record->preslope_handicap, 13);
    EXPECT_FLOAT_EQ(record->handicap_index, 12.3f);
    EXPECT_EQ(handicap_file_bytes(*record), bytes);

    QTemporaryDir dir;
    const QString path = dir.filePath("copy.hcp");
    ASSERT_TRUE(write_handicap_file(path, *record));
    EXPECT_EQ(read_bytes(path), bytes);
}

TEST(HandicapFile, ItemsReadAlikeOnAnyLineBreaks) {
    const QByteArray bytes = read_bytes(data_file("twenty_rows.hcp"));
    const auto expected = parse_handicap_file(bytes);
    ASSERT_TRUE(expected.has_value());
    QByteArray one_line = bytes.chopped(2);
    one_line.replace("\r\n", ",");
    QByteArray one_per_line = bytes;
    one_per_line.replace(",", "\n");
    QByteArray blanks = bytes;
    blanks.replace(",", " , ");
    for (const QByteArray& variant : {one_line, one_per_line, blanks}) {
        SCOPED_TRACE(variant.left(40).toStdString());
        EXPECT_EQ(parse_handicap_file(variant), expected);
    }
}

// One empty line after the name once read every row one item late, and
// the next save wrote that reading back over the golfer's rows.
TEST(HandicapFile, ADamagedCopyIsRefusedOrReadAsTheSameRecord) {
    testing_support::RecordFormat<HandicapRecord> format;
    format.parse = parse_handicap_file;
    format.write = handicap_file_bytes;
    for (const QByteArray& good : {read_bytes(data_file("twenty_rows.hcp")), new_file_text("Ben Hale", "118")}) {
        SCOPED_TRACE(good.left(12).toStdString());
        testing_support::expect_damage_never_misread(format, good);
    }
}

TEST(HandicapFile, WhatFollowsAWholeRecordReadsAsItsTrailerRowSays) {
    testing_support::RecordFormat<HandicapRecord> format;
    format.parse = parse_handicap_file;
    format.write = handicap_file_bytes;
    // A Ctrl-Z inside the quoted name is a character of the name.
    const QByteArray good = new_file_text("Ben \x1a Hale", "118");
    const auto record = parse_handicap_file(good);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->handicap_player_name, QString::fromLatin1("Ben \x1a Hale"));
    testing_support::expect_trailers_read_as_their_rows(format, good);
    testing_support::expect_trailers_read_as_their_rows(format, read_bytes(data_file("twenty_rows.hcp")));
}

TEST(HandicapFile, FilesThatDoNotReadFail) {
    const QByteArray bytes = read_bytes(data_file("twenty_rows.hcp"));
    const qsizetype line24 = bytes.lastIndexOf("13,12.3");
    QByteArray text_for_number = bytes;
    text_for_number.replace("\r\n125\r\n", "\r\n\"125\"\r\n");
    QByteArray letters = bytes;
    letters.replace("88,46354", "88,4635x");
    QByteArray slope_too_big = bytes;
    slope_too_big.replace("\r\n125\r\n", "\r\n40000\r\n");
    // Items after the 145th: every item before may stand one place off.
    const QByteArray more = bytes + "1,2,3\r\n";
    const QByteArray comma = bytes.chopped(2) + ",";
    for (const QByteArray& bad : {bytes.left(line24), bytes.left(line24 + 3), text_for_number, letters,
                                  slope_too_big, QByteArray(), more, comma}) {
        SCOPED_TRACE(bad.right(30).toStdString());
        EXPECT_FALSE(parse_handicap_file(bad).has_value());
    }
    QTemporaryDir dir;
    platform::FileProblem problem = platform::FileProblem::none;
    EXPECT_FALSE(read_handicap_file(dir.filePath("gone.hcp"), &problem).has_value());
    EXPECT_EQ(problem, platform::FileProblem::not_found);
}

TEST(HandicapFile, ANewFileAndTheOverflowSlot) {
    const HandicapRecord fresh = new_handicap_record("Ada Marsh", 0);
    EXPECT_EQ(handicap_file_bytes(fresh), new_file_text("Ada Marsh", "0"));
    auto back = parse_handicap_file(new_file_text("", "118"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, new_handicap_record("", 118));

    // A file that says 21 holds twenty rows; the slot comes back empty and is never written.
    HandicapRecord full = *parse_handicap_file(read_bytes(data_file("twenty_rows.hcp")));
    full.count_differentials = 21;
    const QByteArray written = handicap_file_bytes(full);
    full.adjusted_score_by_row[kOverflowRow] = 95;
    full.date_by_row[kOverflowRow] = 46000;
    full.slope_differential_by_row[kOverflowRow] = 20.1f;
    EXPECT_EQ(handicap_file_bytes(full), written);
    auto reread = parse_handicap_file(written);
    ASSERT_TRUE(reread.has_value());
    EXPECT_EQ(reread->count_differentials, 21);
    EXPECT_EQ(reread->date_by_row[kOverflowRow], 0);
    EXPECT_EQ(reread->adjusted_score_by_row[kOverflowRow], 0);
    EXPECT_EQ(reread->slope_differential_by_row[kOverflowRow], 0);

    // Negative differentials keep their sign; a plus handicap is 99.
    HandicapRecord plus = fresh;
    plus.preslope_differential_by_row[1] = -1.5f;
    plus.preslope_handicap = kPlusHandicap;
    const QByteArray plus_bytes = handicap_file_bytes(plus);
    EXPECT_TRUE(plus_bytes.contains("\r\n0,0,-1.5,0,0,0,0\r\n"));
    EXPECT_TRUE(plus_bytes.endsWith("\r\n99,0\r\n"));
}

TEST(HandicapFile, ADoubleQuoteInTheNameNeverReachesTheFile) {
    QByteArray bare = new_file_text("x", "0");
    bare.replace("\"x\"", "Ada \"Ace\" Marsh");
    auto record = parse_handicap_file(bare);
    ASSERT_TRUE(record.has_value());
    EXPECT_FALSE(record->handicap_player_name.contains(u'"'));
    EXPECT_EQ(parse_handicap_file(handicap_file_bytes(*record)), record);
}

}  // namespace
