#include "platform/dates.h"
#include "platform/items.h"

#include "../support/save_faults.h"
#include "../support/test_files.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

#include <fcntl.h>
#include <unistd.h>

using namespace platform;

TEST(ItemReader, TakesItemsInOrderAcrossLines) {
    ItemReader r("\"Smith, John\",\"\",71.5,-3\r\n#1997-02-21#,35482\n  7 ,\"a b\"");
    QString t;
    double d;
    float f;
    std::int16_t i;
    ASSERT_TRUE(r.read_text(t));
    EXPECT_EQ(t, "Smith, John");
    ASSERT_TRUE(r.read_text(t));
    EXPECT_EQ(t, "");
    ASSERT_TRUE(r.read_single(f));
    EXPECT_EQ(f, 71.5f);
    ASSERT_TRUE(r.read_int16(i));
    EXPECT_EQ(i, -3);
    ASSERT_TRUE(r.read_date(d));
    EXPECT_EQ(d, day_number(QDate(1997, 2, 21)));
    ASSERT_TRUE(r.read_date(d));
    EXPECT_EQ(d, 35482);
    ASSERT_TRUE(r.read_int16(i));
    EXPECT_EQ(i, 7);
    ASSERT_TRUE(r.read_text(t));
    EXPECT_EQ(t, "a b");
    EXPECT_TRUE(r.at_end());
    EXPECT_FALSE(r.read_int16(i));
}

namespace {

// Bytes that hold numbers: the items they read as, and whether the data
// ends after them.
struct NumbersCase {
    QByteArray data;
    std::vector<double> items;
    bool at_end;  // after the items
};

// Reads the case's numbers; gives the reader, after them.
ItemReader expect_numbers(const NumbersCase& c) {
    ItemReader r(c.data);
    for (double expected : c.items) {
        double d = -1;
        EXPECT_TRUE(r.read_number(d));
        EXPECT_EQ(d, expected);
    }
    EXPECT_EQ(r.at_end(), c.at_end);
    return r;
}

}  // namespace

// Line breaks carry no item: however a line ends, and however many empty
// lines follow it, the items read the same; only commas make empty items.
TEST(ItemReader, ARunOfLineEndsIsOneLineEnd) {
    const NumbersCase cases[] = {
        {"1,2\r\n3\r\n", {1, 2, 3}, true},
        {"1,2\n3\n", {1, 2, 3}, true},
        {"1,2\r3\r", {1, 2, 3}, true},
        {"1,2\r\n\r\n3", {1, 2, 3}, true},
        {"1,2\n\r3\n\r", {1, 2, 3}, true},
        {"1,2\r\r\n3", {1, 2, 3}, true},
        {"1,2\r\n  \t \r\n3 \r\n \r\n", {1, 2, 3}, true},  // lines of blanks
        {"\r\n\r\n1,2,3", {1, 2, 3}, true},
        // Empty items: between two commas, or a comma and a line end or the end.
        {"1,,3", {1, 0, 3}, true},
        {"1,\r\n3", {1, 0, 3}, true},
        {"1\r\n,3", {1, 0, 3}, true},
        {"1, \r\n\r\n3", {1, 0, 3}, true},
        {"1,2,\r\n", {1, 2, 0}, true},
        // Something left after the items, a comma at the very end too: it
        // ends a line cut short.
        {"1,2,", {1, 2}, false},
        {"1,2,3,", {1, 2, 3}, false},
        {"1,2,3\r\n4", {1, 2, 3}, false},
        {"1,2,3\r\n,", {1, 2, 3}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.data.toStdString()));
        expect_numbers(c);
    }
    // A text keeps a line break inside its quotes, as before.
    ItemReader quoted("\"a\r\n\r\nb\"\r\n\r\n5");
    QString t;
    double d = 0;
    ASSERT_TRUE(quoted.read_text(t));
    EXPECT_EQ(t, "a    b");
    ASSERT_TRUE(quoted.read_number(d));
    EXPECT_EQ(d, 5);
    EXPECT_TRUE(quoted.at_end());
    // An empty line after a byte-order mark, before the first item.
    ItemReader marked("\xef\xbb\xbf\r\n\"\xc3\xa9\",2");
    ASSERT_TRUE(marked.read_text(t));
    EXPECT_EQ(t, QString::fromUtf8("\xc3\xa9"));
    ASSERT_TRUE(marked.read_number(d));
    EXPECT_EQ(d, 2);
    EXPECT_TRUE(marked.at_end());
}

// Ctrl-Z, the end mark that older editors and copy tools add: outside a
// text's quotes or a date literal it ends the data, and nothing after it
// is read.
TEST(ItemReader, ACtrlZOutsideQuotesEndsTheData) {
    const NumbersCase cases[] = {
        {"1,2\r\n\x1a", {1, 2}, true},
        {"1,2\x1a", {1, 2}, true},
        {"1,2 \x1a\r\n", {1, 2}, true},
        {"1,2\x1a" "3,4\r\n", {1, 2}, true},
        {"1,2\r\n \r\n\x1a\r\n3,\"x", {1, 2}, true},
        {"1\x1a" "2,3", {1}, true},  // it ends a bare item too
        {"\r\n\x1a" "1", {}, true},
        {"1,\x1a", {1}, false},  // after a comma: a line cut short
        {"1, \x1a" "2", {1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.data.toStdString()));
        ItemReader r = expect_numbers(c);
        double d = -1;
        EXPECT_FALSE(r.read_number(d));
    }
    // Inside the quotes it is a character of the text; a text or a date
    // left open at it is not whole.
    ItemReader quoted("\"a\x1a b\",5\x1a\"");
    QString t;
    double d = 0;
    ASSERT_TRUE(quoted.read_text(t));
    EXPECT_EQ(t, QString::fromLatin1("a\x1a b"));
    ASSERT_TRUE(quoted.read_number(d));
    EXPECT_TRUE(quoted.at_end());
    EXPECT_FALSE(ItemReader("\"a\x1a").read_text(t));
    EXPECT_FALSE(ItemReader("#1997-02\x1a-21#").read_date(d));
    // The bytes after it play no part in the file's encoding.
    ItemReader utf8("\"Cr\xc3\xa9" "cy\"\x1a\xe9");
    ASSERT_TRUE(utf8.read_text(t));
    EXPECT_EQ(t, QString::fromUtf8("Crécy"));
    ItemReader marked("\xef\xbb\xbf\"\xc3\xa9\"\x1a\xff");
    ASSERT_TRUE(marked.read_text(t));
    EXPECT_EQ(t, QString::fromUtf8("\xc3\xa9"));
    EXPECT_TRUE(marked.at_end());
}

TEST(ItemReader, RefusesWhatDoesNotFitTheField) {
    struct Case {
        const char* data;
        bool ok;
    } cases[] = {
        {"32767", true}, {"32768", false}, {"-32768", true}, {"-32769", false}, {"\"12\"", false},
        {"abc", false},  {"12abc", false}, {"", false},       {",", true},        {"1e3", true},
    };
    for (const auto& c : cases) {
        ItemReader r(c.data);
        std::int16_t v = 99;
        EXPECT_EQ(r.read_int16(v), c.ok) << c.data;
    }
    ItemReader unclosed("\"no end");
    QString t;
    EXPECT_FALSE(unclosed.read_text(t));
    ItemReader bad_date("#1997-02-30#");
    double d;
    EXPECT_FALSE(bad_date.read_date(d));
    ItemReader huge("1e39");
    float f;
    EXPECT_FALSE(huge.read_single(f));
}

TEST(ItemReader, ReadsLatin1WhenBytesAreNotUtf8) {
    ItemReader latin("\"Cr\xe9" "cy\"");
    QString t;
    ASSERT_TRUE(latin.read_text(t));
    EXPECT_EQ(t, QString::fromUtf8("Crécy"));
    ItemReader utf8("\"Cr\xc3\xa9" "cy\"");
    ASSERT_TRUE(utf8.read_text(t));
    EXPECT_EQ(t, QString::fromUtf8("Crécy"));
}

TEST(ItemReader, AByteOrderMarkIsDroppedOnlyAtTheStartOfTheFile) {
    ItemReader r("\xef\xbb\xbf\"\xef\xbb\xbf" "a\",\xef\xbb\xbf" "5,\xef\xbb\xbf");
    QString t;
    double d = 7;
    ASSERT_TRUE(r.read_text(t));
    EXPECT_EQ(t, QString(QChar(0xFEFF)) + u'a');
    EXPECT_FALSE(r.read_number(d));
    EXPECT_EQ(d, 7);
    ASSERT_TRUE(r.read_text(t));
    EXPECT_EQ(t, QString(QChar(0xFEFF)));
}

TEST(ItemReader, ReadsNumbersInEveryFormAFileMayHold) {
    struct Case {
        QByteArray data;
        bool ok;
        double value;
    } cases[] = {
        {"1D2", true, 100},
        {"-2.5e-1", true, -0.25},
        {"+.5", true, 0.5},
        {"5.", true, 5},
        {" \t7\x0b ", true, 7},
        {"123456789", true, 123456789},
        {"9007199254740993", true, 9007199254740992.0},
        {"0." + QByteArray(80, '0') + "1e81", true, 1},
        {"4.9406564584124654E-324", true, 4.9406564584124654E-324},
        {"0e99999", true, 0},
        {"1e-400", false, 0},  // too small to be anything but 0
        {"1e309", false, 0},
        {"1.5.5", false, 0},
        {"1e+", false, 0},
        {"--1", false, 0},
        {"1 2", false, 0},
        // Spaces of other scripts around a number, in Latin-1 and in UTF-8.
        {"\xa0" "8\xa0", true, 8},
        {"\xc2\xa0" "9\xe3\x80\x80", true, 9},
        {"\xc3\xa9" "9", false, 0},
    };
    for (const auto& c : cases) {
        ItemReader r(c.data);
        double d = -1;
        ASSERT_EQ(r.read_number(d), c.ok) << c.data.toStdString();
        if (c.ok) EXPECT_EQ(d, c.value) << c.data.toStdString();
        else EXPECT_EQ(d, -1) << c.data.toStdString();
    }
    // A whole number keeps the sign of a negative zero.
    ItemReader zero("-0");
    double d = 0;
    ASSERT_TRUE(zero.read_number(d));
    EXPECT_TRUE(std::signbit(d));
}

TEST(ItemWriter, WritesShortestFormsAndQuotedTexts) {
    ItemWriter w;
    w.text("Pine Valley, East");
    w.text("");
    w.single(71.3f);
    w.int16(-5);
    w.number(35482);
    w.end_line();
    w.date_literal(day_number(QDate(1997, 2, 21)));
    w.text("say \"hi\"");
    w.end_line();
    EXPECT_EQ(w.bytes(), QByteArray("\"Pine Valley, East\",\"\",71.3,-5,35482\r\n#1997-02-21#,\"say 'hi'\"\r\n"));
    EXPECT_EQ(w.lines(), 2);
}

TEST(SaveFileAtomically, FailsWithoutTouchingTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    ASSERT_TRUE(save_file_atomically(path, "old"));
    EXPECT_EQ(testing_support::read_bytes(path), "old");

    EXPECT_FALSE(save_file_atomically(dir.filePath("missing/a.txt"), "new"));

    QFile::setPermissions(path, QFile::ReadOwner);
    EXPECT_FALSE(save_file_atomically(path, "new"));
    EXPECT_EQ(testing_support::read_bytes(path), "old");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);

    EXPECT_TRUE(save_file_atomically(path, "new"));
    EXPECT_EQ(testing_support::read_bytes(path), "new");
    EXPECT_FALSE(save_file_atomically(dir.path(), "a folder is not a file"));
}

TEST(ItemTexts, NeverCarryALineBreakOrAQuote) {
    ItemWriter w;
    w.text("two\r\nlines");
    w.text("a\rb\nc");
    w.int16(1);
    w.end_line();
    EXPECT_EQ(w.bytes(), QByteArray("\"two  lines\",\"a b c\",1\r\n"));

    // A hand-edited file: what the writer could not write back is read as
    // it would be written, and the items after it stay in place.
    ItemReader r("\"Jack\r\nHale\",#a\"b#,ab\"c,5");
    QString t;
    std::int16_t i = 0;
    ASSERT_TRUE(r.read_text(t));
    EXPECT_EQ(t, "Jack  Hale");
    ASSERT_TRUE(r.read_text(t));
    EXPECT_EQ(t, "#a'b#");
    ASSERT_TRUE(r.read_text(t));
    EXPECT_EQ(t, "ab'c");
    ASSERT_TRUE(r.read_int16(i));
    EXPECT_EQ(i, 5);
}

TEST(SaveFileAtomically, OneTemporaryNameWhichTheNextSaveReplaces) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.crs");
    const QString temp = save_temporary_path(path);
    EXPECT_EQ(QFileInfo(temp).absolutePath(), QFileInfo(path).absolutePath());

    // The stray of a killed save, and one that is a link to another file.
    testing_support::write_bytes(temp, "half a fi");
    ASSERT_TRUE(save_file_atomically(path, "one"));
    EXPECT_EQ(testing_support::read_bytes(path), "one");
    EXPECT_EQ(testing_support::files_in(dir.path()), QStringList{"a.crs"});

    testing_support::write_bytes(dir.filePath("other"), "other");
    ASSERT_TRUE(QFile::link(dir.filePath("other"), temp));
    ASSERT_TRUE(save_file_atomically(path, "two"));
    EXPECT_EQ(testing_support::read_bytes(path), "two");
    EXPECT_EQ(testing_support::read_bytes(dir.filePath("other")), "other");
    EXPECT_EQ(testing_support::files_in(dir.path()), (QStringList{"a.crs", "other"}));
}

TEST(SaveFileAtomically, KeepsPermissionsAndLinks) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.crs");
    ASSERT_TRUE(save_file_atomically(path, "old"));
    const auto mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path, mode));
    ASSERT_TRUE(save_file_atomically(path, "new"));
    EXPECT_EQ(QFile::permissions(path) & 0x7077, mode & 0x7077);  // owner, group, others

    // Saving through a link replaces the file it points at; the link stays.
    const QString link = dir.filePath("link.crs");
    ASSERT_TRUE(QFile::link(path, link));
    const QString link_to_link = dir.filePath("link2.crs");
    ASSERT_TRUE(QFile::link(link, link_to_link));
    ASSERT_TRUE(save_file_atomically(link_to_link, "through the links"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo(link_to_link).isSymLink());
    EXPECT_EQ(testing_support::read_bytes(path), "through the links");
}

TEST(SaveFileAtomically, AFullDiskOrAWriteCutShortFailsAndChangesNothing) {
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    EXPECT_EQ(write_whole(full, "no room"), FileProblem::disk_full);
    ::close(full);

    QTemporaryDir dir;
    const QString path = dir.filePath("a.crs");
    const QByteArray old_bytes(3000, 'o');
    ASSERT_TRUE(save_file_atomically(path, old_bytes));
    const QByteArray new_bytes(5000, 'n');
    for (long limit : {0L, 1L, 2500L, 4999L}) {
        FileProblem why = FileProblem::none;
        const bool saved = testing_support::save_with_file_limit(limit, [&] {
            return save_file_atomically(path, new_bytes, &why) || why != FileProblem::disk_full;
        });
        EXPECT_FALSE(saved) << "a save into " << limit << " bytes reported success or another problem";
        EXPECT_EQ(testing_support::read_bytes(path), old_bytes) << limit;
        EXPECT_EQ(testing_support::files_in(dir.path()), QStringList{"a.crs"}) << limit;
    }
    EXPECT_TRUE(testing_support::save_with_file_limit(5000, [&] { return save_file_atomically(path, new_bytes); }));
    EXPECT_EQ(testing_support::read_bytes(path), new_bytes);
}

TEST(SaveFileAtomically, AKilledSaveLeavesTheOldFileOrTheNew) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.crs");
    // Large enough that some kills land inside the writing.
    const QByteArray first(256 * 1024, 'a');
    const QByteArray second(200 * 1024, 'b');
    ASSERT_TRUE(save_file_atomically(path, first));
    const int strays = testing_support::kill_saves_at_random(
        path, [&](int which) { return save_file_atomically(path, which == 0 ? first : second); }, first, second, 200);
    EXPECT_GT(strays, 0) << "no kill landed inside a save";
    ASSERT_TRUE(save_file_atomically(path, second));
    EXPECT_EQ(testing_support::files_in(dir.path()), QStringList{"a.crs"});
}
