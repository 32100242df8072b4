#include "platform/dates.h"
#include "platform/items.h"

#include "../support/test_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
