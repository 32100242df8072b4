#include "course/course_file.h"

#include "../support/damaged_copies.h"
#include "../support/reader_fuzz.h"
#include "../support/save_faults.h"
#include "../support/test_files.h"

#include <QFile>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>
#include <limits>
#include <gtest/gtest.h>

using namespace course;
using testing_support::data_file;
using testing_support::files_in;
using testing_support::read_bytes;
using testing_support::write_bytes;

namespace {

// Items per line of a complete file.
std::vector<int> line_items() {
    std::vector<int> n = {2, 6};
    for (int i = 0; i < 18; ++i) n.push_back(3);
    for (int x : {1, 3, 3, 4, 6, 6, 6, 6, 6, 6}) n.push_back(x);
    for (int i = 0; i < 9; ++i) n.push_back(8);
    for (int x : {2, 3, 3, 6, 8, 7, 9, 9, 4, 10, 10, 1}) n.push_back(x);
    for (int i = 0; i < 18; ++i) n.push_back(10);  // lines 52 to 69
    n.push_back(1);
    for (int i = 0; i < 42; ++i) n.push_back(10);  // lines 71 to 112
    return n;
}

// A complete file in which every item has a value of its own, as the
// given save would write it: fillers in lines 49 and 50, zeros in the
// reserved items.
QByteArray distinct_file(const char* filler49, const char* filler50) {
    const auto counts = line_items();
    QByteArray out;
    int value = 100;
    for (int line = 1; line <= 112; ++line) {
        QStringList items;
        for (int i = 1; i <= counts[line - 1]; ++i) {
            ++value;
            if (line == 2 && i <= 3) items << QStringLiteral("\"text %1, with blanks\"").arg(value);
            else if (line == 2 && i == 4) items << "71.3";
            else if (line == 44) items << QStringLiteral("%1.5").arg(value);
            else if (line == 49 && i == 1) items << "88";
            else if (line == 49) items << QString::fromLatin1(filler49).split(',')[i - 2];
            else if (line == 50) items << QString::fromLatin1(filler50).split(',')[i - 1];
            else if (line == 51 || line == 70) items << "20";
            else if ((line == 68 && i > 7) || line == 69) items << "0";
            else items << QString::number(value);
        }
        out += items.join(',').toUtf8() + "\r\n";
    }
    return out;
}

const char* const kEditFiller49 = "88,88,88,88,55,55,55,55,55";
const char* const kRoundsFiller50 = "77,77,77,77,77,44,44,44,44,44";

QByteArray first_lines(const QByteArray& file, int n) {
    const QList<QByteArray> lines = file.split('\n');
    QByteArray out;
    for (int i = 0; i < n; ++i) out += lines[i] + '\n';
    return out;
}

int count_items(const QByteArray& file) {
    int items = 0;
    for (const QByteArray& line : file.split('\n')) {
        if (line.trimmed().isEmpty()) continue;
        bool quoted = false;
        ++items;
        for (char c : line) {
            if (c == '"') quoted = !quoted;
            if (c == ',' && !quoted) ++items;
        }
    }
    return items;
}

QList<QByteArray> lines_of(const QByteArray& file) {
    QList<QByteArray> lines = file.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (auto& l : lines) l = l.trimmed();
    return lines;
}

class CourseFile : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

TEST_F(CourseFile, SectionAOnlyReadsAsAnOlderCourse) {
    const auto r = read_course_file(data_file("section_a_only.crs"));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->first_round_date, 35000);
    EXPECT_EQ(r->player_name, "Jack Hale");
    EXPECT_EQ(r->course_name, "Pine Valley, East");
    EXPECT_EQ(r->tee_name, " White tees ");
    EXPECT_EQ(r->course_rating, 71.3f);
    EXPECT_EQ(r->fairway_holes, 14);
    EXPECT_EQ(r->par_by_hole[18], 5);
    EXPECT_EQ(r->length_by_hole[18], 575);
    EXPECT_EQ(r->rounds_played, 2);
    EXPECT_EQ(r->total_fairways_hit, 15.5f);
    EXPECT_EQ(r->total_penalty_strokes, 3);
    EXPECT_EQ(r->highest_score, 86);
    EXPECT_EQ(r->most_over_par_holes, 7);
    EXPECT_EQ(r->course_options[1], 0);
    EXPECT_EQ(r->last20_count, 0);
    EXPECT_EQ(r->last20_card_count, 0);
    EXPECT_EQ(r->total_bunker_shots, 0);
    EXPECT_EQ(r->total_stableford_points, 0);
    EXPECT_EQ(r->course_handicap, 0);
}

TEST_F(CourseFile, EveryItemSurvivesARoundSave) {
    const QByteArray file = distinct_file(kEditFiller49, kRoundsFiller50);
    const auto r = parse_course_file(file);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->player_name, "text 103, with blanks");
    EXPECT_EQ(r->course_options[1], 88);
    EXPECT_EQ(r->last20_count, 20);
    EXPECT_EQ(course_file_bytes(*r, CourseWriterKind::round_save), file);
    EXPECT_EQ(course_file_bytes(*r, CourseWriterKind::course_edit), file);  // a course with rounds

    ASSERT_TRUE(write_course_file(path("c.crs"), *r, CourseWriterKind::round_save));
    const auto again = read_course_file(path("c.crs"));
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(*again, *r);
}

TEST_F(CourseFile, OlderSectionsReadWithTheMissingOnesEmpty) {
    const QByteArray file = distinct_file(kEditFiller49, kRoundsFiller50);
    const auto ab = parse_course_file(first_lines(file, 50));
    ASSERT_TRUE(ab.has_value());
    EXPECT_EQ(ab->course_options[1], 88);
    EXPECT_EQ(ab->last20_count, 0);
    EXPECT_EQ(ab->total_bunker_shots, 0);
    const auto abc = parse_course_file(first_lines(file, 69));
    ASSERT_TRUE(abc.has_value());
    EXPECT_EQ(abc->last20_count, 20);
    EXPECT_NE(abc->total_bunker_shots, 0);
    EXPECT_EQ(abc->last20_card_count, 0);
    EXPECT_EQ(abc->last20_card_putts[1], 0);
}

TEST_F(CourseFile, AFileCutShortInsideASectionFailsWhole) {
    const QByteArray file = distinct_file(kEditFiller49, kRoundsFiller50);
    for (int lines : {0, 1, 30, 47, 49, 51, 60, 68, 70, 90, 111}) {
        EXPECT_FALSE(parse_course_file(first_lines(file, lines)).has_value()) << lines;
    }
    // Cut in the middle of a line, and inside a quoted text.
    EXPECT_FALSE(parse_course_file(file.left(file.indexOf("\r\n", 2000) - 3)).has_value());
    EXPECT_FALSE(parse_course_file(file.left(15)).has_value());
    // A trailing blank line is no new section.
    EXPECT_TRUE(parse_course_file(file + "\r\n\r\n").has_value());
}

TEST_F(CourseFile, Int16FieldsHoldTheirRangeExactly) {
    QByteArray file = read_bytes(data_file("section_a_only.crs"));
    file.replace("84,86,170", "84,86,32767");
    auto r = parse_course_file(file);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->total_strokes, 32767);
    file.replace("84,86,32767", "84,86,32768");
    EXPECT_FALSE(parse_course_file(file).has_value());
    file.replace("84,86,32768", "84,\"86\",170");
    EXPECT_FALSE(parse_course_file(file).has_value());
}

TEST_F(CourseFile, Last20CountsBeyondTheListsAreRefused) {
    const QByteArray file = distinct_file(kEditFiller49, kRoundsFiller50);
    QList<QByteArray> lines = file.split('\n');
    for (const char* bad : {"21", "-1"}) {
        for (int line : {51, 70}) {
            QList<QByteArray> copy = lines;
            copy[line - 1] = QByteArray(bad) + "\r";
            EXPECT_FALSE(parse_course_file(copy.join('\n')).has_value()) << line << " " << bad;
        }
    }
}

TEST_F(CourseFile, FillersAndZerosByKind) {
    const auto r = parse_course_file(distinct_file(kEditFiller49, kRoundsFiller50));
    ASSERT_TRUE(r.has_value());
    CourseRecord no_rounds = *r;
    no_rounds.rounds_played = 0;  // the statistics still hold values

    struct Case {
        CourseWriterKind kind;
        const CourseRecord* record;
        const char* line49;
        const char* line50;
        bool zeros;
    } cases[] = {
        {CourseWriterKind::course_setup, &*r, "88,0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0,0", true},
        {CourseWriterKind::course_edit, &no_rounds, "88,88,88,88,88,55,55,55,55,55", "77,77,77,77,77,33,33,33,33,33", true},
        {CourseWriterKind::course_edit, &*r, "88,88,88,88,88,55,55,55,55,55", "77,77,77,77,77,44,44,44,44,44", false},
        {CourseWriterKind::round_save, &no_rounds, "88,88,88,88,88,55,55,55,55,55", "77,77,77,77,77,44,44,44,44,44", false},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = course_file_bytes(*c.record, c.kind);
        const auto lines = lines_of(bytes);
        ASSERT_EQ(lines.size(), kCourseFileLines);
        EXPECT_EQ(count_items(bytes), kCourseFileItems);
        EXPECT_EQ(lines[48], c.line49);
        EXPECT_EQ(lines[49], c.line50);
        const auto source = lines_of(distinct_file(kEditFiller49, kRoundsFiller50));
        for (int line = 1; line <= 112; ++line) {
            if (line == 49 || line == 50) continue;
            const bool statistics = (line >= 21 && line <= 45) || line == 47 || line == 48 || line >= 51;
            QByteArray expected = source[line - 1];
            if (c.zeros && statistics) {
                QStringList zeros;
                for (int i = 0; i < line_items()[line - 1]; ++i) zeros << "0";
                expected = zeros.join(',').toUtf8();
            }
            if (line == 21 && !c.zeros && c.record == &no_rounds) expected = "0";
            EXPECT_EQ(lines[line - 1], expected) << "line " << line;
        }
    }
}

TEST_F(CourseFile, TextsAndUnitSurviveAWriteAndARead) {
    CourseRecord r;
    r.player_name = "";
    r.course_name = "St Andrews, Old Course";
    r.tee_name = "  Medal,  back ";
    r.course_options[1] = 88;
    r.slope_rating = 113;
    ASSERT_TRUE(write_course_file(path("t.crs"), r, CourseWriterKind::course_setup));
    const QByteArray bytes = read_bytes(path("t.crs"));
    EXPECT_TRUE(bytes.startsWith("0,0\r\n\"\",\"St Andrews, Old Course\",\"  Medal,  back \",0,113,0\r\n"));
    const auto back = read_course_file(path("t.crs"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->player_name, "");
    EXPECT_EQ(back->course_name, r.course_name);
    EXPECT_EQ(back->tee_name, r.tee_name);
    EXPECT_EQ(back->course_options[1], 88);
    EXPECT_EQ(back->distance_unit(), course::DistanceUnit::yards);

    // A double quote can never reach the file and break it.
    r.player_name = "Tom \"Big\" Smith";
    ASSERT_TRUE(write_course_file(path("t.crs"), r, CourseWriterKind::course_setup));
    const auto quoted = read_course_file(path("t.crs"));
    ASSERT_TRUE(quoted.has_value());
    EXPECT_EQ(quoted->player_name, "Tom 'Big' Smith");
}

TEST_F(CourseFile, AFailedWriteLeavesTheOldFileWhole) {
    CourseRecord r;
    r.player_name = "old";
    ASSERT_TRUE(write_course_file(path("w.crs"), r, CourseWriterKind::course_setup));
    const QByteArray before = read_bytes(path("w.crs"));
    r.player_name = "new";
    EXPECT_FALSE(write_course_file(path("no/such/folder/w.crs"), r, CourseWriterKind::course_setup));
    QFile::setPermissions(path("w.crs"), QFile::ReadOwner);
    EXPECT_FALSE(write_course_file(path("w.crs"), r, CourseWriterKind::course_setup));
    QFile::setPermissions(path("w.crs"), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(read_bytes(path("w.crs")), before);
    EXPECT_FALSE(read_course_file(path("missing.crs")).has_value());
}

// A value no read takes is never written: the old file stays and still opens.
TEST_F(CourseFile, ANumberNoReadTakesIsNotWritten) {
    CourseRecord r;
    r.player_name = "old";
    ASSERT_TRUE(write_course_file(path("w.crs"), r, CourseWriterKind::course_setup));
    const QByteArray before = read_bytes(path("w.crs"));
    for (float bad : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
        CourseRecord changed = r;
        changed.course_rating = bad;
        EXPECT_FALSE(write_course_file(path("w.crs"), changed, CourseWriterKind::course_edit)) << bad;
        changed = r;
        changed.slope_rating = bad;
        EXPECT_FALSE(write_course_file(path("w.crs"), changed, CourseWriterKind::round_save)) << bad;
    }
    EXPECT_EQ(read_bytes(path("w.crs")), before);
    EXPECT_EQ(files_in(dir_.path()), QStringList{"w.crs"});
}

// Whatever the bytes, the reader answers without crashing.
TEST_F(CourseFile, ReaderSurvivesGarbageAndMutations) {
    QRandomGenerator rng(20261221);
    const QByteArray good = distinct_file(kEditFiller49, kRoundsFiller50);
    const QByteArray specials = ",\"#\r\n-.e0123456789 \xff\x00";
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes = good;
        const int edits = 1 + rng.bounded(8);
        for (int e = 0; e < edits; ++e) {
            const int at = rng.bounded(bytes.size());
            switch (rng.bounded(4)) {
                case 0: bytes[at] = specials[rng.bounded(specials.size())]; break;
                case 1: bytes.remove(at, 1 + rng.bounded(40)); break;
                case 2: bytes.insert(at, specials.mid(rng.bounded(specials.size()), 3)); break;
                default: bytes.truncate(at); break;
            }
            if (bytes.isEmpty()) break;
        }
        const auto r = parse_course_file(bytes);
        if (r) {
            EXPECT_GE(r->last20_count, 0);
            EXPECT_LE(r->last20_count, 20);
            EXPECT_LE(r->last20_card_count, 20);
        }
    }
    for (int round = 0; round < 200; ++round) {
        QByteArray noise(rng.bounded(5000), '\0');
        for (auto& b : noise) b = static_cast<char>(rng.bounded(256));
        (void)parse_course_file(noise);
    }
    EXPECT_FALSE(parse_course_file(QByteArray()).has_value());
    EXPECT_FALSE(parse_course_file(QByteArray(2'000'000, '7')).has_value());
    EXPECT_FALSE(parse_course_file(QByteArray(100'000, '"')).has_value());
}


// The reserved elements of lines 49 and 50 are fillers the writer fixes,
// so only the distance unit of them comes back.
testing_support::RecordFormat<CourseRecord> course_format() {
    testing_support::RecordFormat<CourseRecord> f;
    f.parse = parse_course_file;
    f.write = [](const CourseRecord& r) { return course_file_bytes(r, CourseWriterKind::round_save); };
    f.same = [](CourseRecord a, CourseRecord b) {
        for (int i = 2; i <= 20; ++i) a.course_options[i] = b.course_options[i] = 0;
        return a == b;
    };
    f.lines = kCourseFileLines;
    return f;
}

TEST_F(CourseFile, WhatTheReaderAcceptsReadsBackTheSameAfterAWrite) {
    std::vector<QByteArray> seeds = {distinct_file(kEditFiller49, kRoundsFiller50)};
    for (const char* name : {"section_a_only.crs", "round_before.crs", "round_after.crs", "edit_with_rounds.crs"})
        seeds.push_back(read_bytes(data_file(name)));
    seeds.push_back(first_lines(seeds[0], 50));
    seeds.push_back(first_lines(seeds[0], 69));
    testing_support::fuzz_reader(course_format(), seeds, 3000);
    testing_support::replay_fuzz_fixtures(course_format(), "course");
}

// An item more or less, anywhere, must not read as another course: not in
// section A, where a text may land on a number and go unnoticed, nor in
// the later sections, where an item too many could start another section.
TEST_F(CourseFile, ADamagedCopyIsRefusedOrReadAsTheSameCourse) {
    const QByteArray complete = distinct_file(kEditFiller49, kRoundsFiller50);
    const std::pair<const char*, QByteArray> goods[] = {
        {"a complete file", complete},
        {"a new course's file", read_bytes(data_file("new_course_expected.crs"))},
        {"section A only", read_bytes(data_file("section_a_only.crs"))},
        {"sections A and B", first_lines(complete, 50)},
        {"sections A, B and C", first_lines(complete, 69)},
    };
    for (const auto& [what, good] : goods) {
        SCOPED_TRACE(what);
        testing_support::expect_damage_never_misread(course_format(), good);
    }
    // Ten items more are a whole line, yet no section of that size.
    EXPECT_FALSE(parse_course_file(complete + "0,0,0,0,0,0,0,0,0,0\r\n").has_value());
    EXPECT_FALSE(parse_course_file(first_lines(complete, 50) + "0,0,0,0,0,0,0,0,0,0\r\n").has_value());
}

// A Ctrl-Z, the end mark of older editors and copy tools, ends the file
// after any section; any other trailer is refused, or begins a section
// that is not whole.
TEST_F(CourseFile, WhatFollowsAWholeCourseReadsAsItsTrailerRowSays) {
    QByteArray complete = distinct_file(kEditFiller49, kRoundsFiller50);
    complete.replace("\"text 103, with blanks\"", "\"text 103,\x1a with blanks\"");
    const auto record = parse_course_file(complete);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->player_name, QString::fromLatin1("text 103,\x1a with blanks"));
    const std::pair<const char*, QByteArray> goods[] = {
        {"a complete file", complete},
        {"section A only", read_bytes(data_file("section_a_only.crs"))},
        {"sections A and B", first_lines(complete, 50)},
        {"sections A, B and C", first_lines(complete, 69)},
    };
    for (const auto& [what, good] : goods) {
        SCOPED_TRACE(what);
        testing_support::expect_trailers_read_as_their_rows(course_format(), good);
    }
}

TEST_F(CourseFile, AFullDiskOrAWriteCutShortLeavesTheOldFileWhole) {
    const auto old_course = parse_course_file(distinct_file(kEditFiller49, kRoundsFiller50));
    ASSERT_TRUE(old_course.has_value());
    ASSERT_TRUE(write_course_file(path("c.crs"), *old_course, CourseWriterKind::round_save));
    const QByteArray before = read_bytes(path("c.crs"));
    CourseRecord new_course = *old_course;
    new_course.player_name = "someone else";
    const long size = course_file_bytes(new_course, CourseWriterKind::round_save).size();
    for (long limit : {0L, size / 2, size - 1}) {
        EXPECT_FALSE(testing_support::save_with_file_limit(
            limit, [&] { return write_course_file(path("c.crs"), new_course, CourseWriterKind::round_save); }))
            << limit;
        EXPECT_EQ(read_bytes(path("c.crs")), before) << limit;
        EXPECT_EQ(testing_support::files_in(dir_.path()), QStringList{"c.crs"}) << limit;
    }
}

TEST_F(CourseFile, AKilledSaveLeavesTheOldCourseOrTheNew) {
    const auto course = parse_course_file(distinct_file(kEditFiller49, kRoundsFiller50));
    ASSERT_TRUE(course.has_value());
    CourseRecord other = *course;
    other.player_name = "another player";
    const CourseRecord* records[] = {&*course, &other};
    ASSERT_TRUE(write_course_file(path("k.crs"), *course, CourseWriterKind::round_save));
    testing_support::kill_saves_at_random(
        path("k.crs"),
        [&](int which) { return write_course_file(path("k.crs"), *records[which], CourseWriterKind::round_save); },
        course_file_bytes(*course, CourseWriterKind::round_save),
        course_file_bytes(other, CourseWriterKind::round_save), 150);
    // The next save replaces whatever stray a kill left.
    ASSERT_TRUE(write_course_file(path("k.crs"), other, CourseWriterKind::round_save));
    EXPECT_EQ(testing_support::files_in(dir_.path()), QStringList{"k.crs"});
}

}  // namespace
