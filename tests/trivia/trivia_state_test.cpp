#include "trivia/trivia_state.h"

#include "platform/paths.h"

#include "../support/damaged_copies.h"
#include "../support/reader_fuzz.h"
#include "../support/test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::read_bytes;
using testing_support::write_bytes;

namespace {

class TriviaFile : public ::testing::Test {
protected:
    void SetUp() override { platform::set_program_dir_for_testing(dir_.path()); }
    void TearDown() override { platform::set_program_dir_for_testing(QString()); }
    QString path() const { return dir_.filePath("trivia.dat"); }

    QTemporaryDir dir_;
};

TEST_F(TriviaFile, StoredCountsOutsideTheirRangeMakeTheFileUnreadable) {
    const char* const refused[] = {
        "46000,-1,0,1\r\n",             // a negative count
        "46000,13,-5,1\r\n",            // negative points
        "46000,1e308,41,1\r\n",         // far past any whole number
        "46000,13,1e308,1\r\n",
        "46000,2147483648,41,1\r\n",    // one past the largest
        "46000,13,2147483648,1\r\n",
        "46000,-0.6,0,1\r\n",           // rounds to -1
        "46000,13,41,40000\r\n",        // the switch is 16-bit
        "46000,NaN,41,1\r\n",
        "46000,13,inf,1\r\n",
    };
    for (const char* bytes : refused) {
        write_bytes(path(), bytes);
        trivia::TriviaState state;
        state.trivia_questions_done = 7;
        state.trivia_total_points = 9;
        state.trivia_enabled = 1;
        EXPECT_FALSE(trivia::read_trivia_state(state)) << bytes;
        EXPECT_EQ(state.questions_done(), 7) << bytes;  // nothing changed
        EXPECT_EQ(state.total_points(), 9) << bytes;
    }
}

TEST_F(TriviaFile, CountsAtTheEdgesReadAsWholeNumbers) {
    struct Case {
        const char* bytes;
        std::int64_t done, points;
    };
    const Case cases[] = {
        {"46000,2147483647,2147483647,1\r\n", 2147483647, 2147483647},
        {"46000,12.5,41.5,1\r\n", 12, 42},  // halves to even, as every stored whole number
        {"46000,-0.4,0,1\r\n", 0, 0},
        {"46000,250,2000,1\r\n", 250, 2000},  // past the series: the window ends it
    };
    for (const Case& c : cases) {
        write_bytes(path(), c.bytes);
        trivia::TriviaState state;
        ASSERT_TRUE(trivia::read_trivia_state(state)) << c.bytes;
        EXPECT_EQ(state.questions_done(), c.done) << c.bytes;
        EXPECT_EQ(state.total_points(), c.points) << c.bytes;
    }
    // A count read from "-0.4" is written back as a plain 0.
    trivia::TriviaState state;
    write_bytes(path(), "46000,-0.4,0,1\r\n");
    ASSERT_TRUE(trivia::read_trivia_state(state));
    ASSERT_TRUE(trivia::write_trivia_state(state, {46000, false}, state.trivia_questions_done,
                                           state.trivia_total_points, 1));
    EXPECT_EQ(read_bytes(path()), "46000,0,0,1\r\n");
}

TEST_F(TriviaFile, WhatIsWrittenReadsBackTheSame) {
    trivia::TriviaState state;
    ASSERT_TRUE(trivia::write_trivia_state(state, {46376, false}, 2147483647.0, 0.0, 0));
    trivia::TriviaState back;
    const auto date = trivia::read_trivia_state(back);
    ASSERT_TRUE(date);
    EXPECT_EQ(date->day, 46376);
    EXPECT_FALSE(date->literal);
    EXPECT_EQ(back.questions_done(), 2147483647);
    EXPECT_EQ(back.total_points(), 0);
    EXPECT_EQ(back.trivia_enabled, 0);
}

TEST_F(TriviaFile, TheSwitchOverAFileThatCannotBeWrittenSaysSoAndKeepsMemory) {
    // A folder in the way: the file neither reads nor can be written.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("trivia.dat"));
    trivia::TriviaState state;
    state.trivia_questions_done = 13;
    state.trivia_enabled = 1;
    const trivia::TriviaToggle off = trivia::toggle_trivia_switch(state, false, 46376);
    EXPECT_FALSE(off.written);
    EXPECT_EQ(off.menu, (trivia::TriviaMenuItem{false, "Trivia Disabled"}));
    EXPECT_EQ(state.questions_done(), 13);
    EXPECT_EQ(state.trivia_enabled, 1);

    const trivia::TriviaStartUp start = trivia::trivia_at_start_up(state, 46376);
    EXPECT_FALSE(start.written);
    EXPECT_EQ(start.stored, (trivia::TriviaDate{46375, false}));
    EXPECT_EQ(start.menu, trivia::trivia_menu_item(true));
    EXPECT_TRUE(start.due);
}

// Found unreadable, the file is kept beside it before the switch writes
// it afresh; when the copy cannot be made it is not written at all.
TEST_F(TriviaFile, TheSwitchKeepsAnUnreadableFileBeforeWritingAfresh) {
    const QByteArray unreadable = "46000,13,forty-one,1\r\n";
    write_bytes(path(), unreadable);
    trivia::TriviaState state;
    const trivia::TriviaToggle off = trivia::toggle_trivia_switch(state, false, 46376);
    EXPECT_TRUE(off.written);
    EXPECT_EQ(read_bytes(path()), "#2026-12-20#,0,0,0\r\n");
    EXPECT_EQ(read_bytes(path() + ".unreadable"), unreadable);

    write_bytes(path(), unreadable);
    QFile::remove(path() + ".unreadable");
    ASSERT_TRUE(QDir(dir_.path()).mkdir("trivia.dat.unreadable"));
    const trivia::TriviaToggle on = trivia::toggle_trivia_switch(state, true, 46376);
    EXPECT_FALSE(on.written);
    EXPECT_EQ(on.menu, trivia::trivia_menu_item(true));
    EXPECT_EQ(read_bytes(path()), unreadable);
}

// The question's own write, after a start-up that could not keep an
// unreadable file: it keeps the file first, or writes nothing at all.
TEST_F(TriviaFile, AWriteOverAnUnreadableFileKeepsItFirstOrWritesNothing) {
    const QByteArray unreadable = "46000,13,forty-one,1\r\n";
    write_bytes(path(), unreadable);
    ASSERT_TRUE(QDir(dir_.path()).mkdir("trivia.dat.unreadable"));
    trivia::TriviaState state;
    const trivia::TriviaStartUp start = trivia::trivia_at_start_up(state, 46376);
    EXPECT_TRUE(start.due);
    EXPECT_FALSE(trivia::write_trivia_state(state, {46376, false}, 1.0, 5.0, 1));
    EXPECT_EQ(read_bytes(path()), unreadable);

    ASSERT_TRUE(QDir(dir_.path()).rmdir("trivia.dat.unreadable"));
    EXPECT_TRUE(trivia::write_trivia_state(state, {46376, false}, 1.0, 5.0, 1));
    EXPECT_EQ(read_bytes(path()), "46376,1,5,1\r\n");
    EXPECT_EQ(read_bytes(path() + ".unreadable"), unreadable);
    // A file that reads is written over as it always was, and no copy made.
    ASSERT_TRUE(QFile::remove(path() + ".unreadable"));
    EXPECT_TRUE(trivia::write_trivia_state(state, {46377, false}, 2.0, 10.0, 1));
    EXPECT_EQ(read_bytes(path()), "46377,2,10,1\r\n");
    EXPECT_FALSE(QFile::exists(path() + ".unreadable"));
}

testing_support::RecordFormat<trivia::TriviaFileItems> trivia_format() {
    testing_support::RecordFormat<trivia::TriviaFileItems> f;
    f.parse = trivia::parse_trivia_state;
    f.write = [](const trivia::TriviaFileItems& r) {
        return trivia::trivia_state_bytes(r.date, r.questions_done, r.total_points, r.enabled);
    };
    f.lines = 1;
    f.reads_only_its_items = true;
    return f;
}

TEST(TriviaFileFuzz, WhatTheReaderAcceptsReadsBackTheSameAfterAWrite) {
    const std::vector<QByteArray> seeds = {
        "46376,13,41,1\r\n",       "46375,0,0,1\r\n",         "#1997-07-15#,,,1\r\n",
        "#2026-12-21#,0,0,0\r\n", "46376,199,995,1\r\n",     "46376\r\n13\r\n41\r\n1\r\n",
    };
    testing_support::fuzz_reader(trivia_format(), seeds, 3000);
    testing_support::replay_fuzz_fixtures(trivia_format(), "trivia");
}

TEST(TriviaFileFuzz, ADamagedCopyIsRefusedOrReadAsTheSameItems) {
    for (const QByteArray good : {"46376,13,41,1\r\n", "#1997-07-15#,,,1\r\n"}) {
        SCOPED_TRACE(good.toStdString());
        testing_support::expect_damage_never_misread(trivia_format(), good);
    }
}

// The file holds no text; a run of line ends between its items is still
// one line end, and a Ctrl-Z inside a date literal is no end of the file.
TEST_F(TriviaFile, WhatFollowsTheFourItemsIsNotRead) {
    for (const QByteArray good : {"35482,13,41,0\r\n", "#1997-07-15#,,,1\r\n"}) {
        SCOPED_TRACE(good.toStdString());
        testing_support::expect_trailers_read_as_their_rows(trivia_format(), good);
    }
    EXPECT_EQ(trivia::parse_trivia_state("35482\r\n\r\n13\r\n\r\n\r\n41\r\n0\r\n1\r\n"),
              trivia::parse_trivia_state("35482,13,41,0\r\n"));
    EXPECT_FALSE(trivia::parse_trivia_state("#1997-07\x1a-15#,13,41,0\r\n"));
}

TEST(TriviaStateValues, AnyValueSetInMemoryConvertsSafely) {
    trivia::TriviaState state;
    EXPECT_EQ(state.questions_done(), 0);  // never set
    state.trivia_questions_done = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(state.questions_done(), 0);
    state.trivia_total_points = 1e308;
    EXPECT_GT(state.total_points(), 0);
    state.trivia_total_points = -1e308;
    EXPECT_LT(state.total_points(), 0);
}

}  // namespace
