#include "stats/blank_scorecards.h"
#include "stats/report_commands.h"

#include "platform/dialogs.h"
#include "platform/printer.h"

#include "stats_fixtures.h"

#include "../support/report_text.h"

#include <gtest/gtest.h>
#include <optional>

using namespace stats;
using platform::RecordingPrinter;
using report_text::cols;
using report_text::page_of;

namespace {

constexpr int kCardLines = 29;
const char* const kNumbers = "1  2  3  4  5  6  7  8  9  10  11  12  13  14  15  16  17  18";

TEST(BlankScorecards, OneSheetOfTwoCards) {
    course::CourseRecord c = fixture::eight_rounds();
    c.fairway_holes = 9;  // the count comes from the pars: the fourteen above par 3
    RecordingPrinter rec;
    print_blank_scorecards(c, 1);
    const QStringList page = page_of(rec);
    auto hole = [](int k, const char* front_par, const char* back_par) {
        return cols({{8, QString("#%1: Par %2  Score:____ Putts:____  #%3: Par %4  Score:____ Putts:____")
                             .arg(k)
                             .arg(front_par)
                             .arg(k + 9)
                             .arg(back_par)}});
    };
    const QStringList card = {
        "",
        cols({{8, "Scorecard for Ann Reid"}}),
        cols({{8, "Course: Oak Hollow"}}),
        "",
        cols({{8, "Tee:_________  Date: ________________"}}),
        "",
        hole(1, " 4", " 4"), hole(2, " 4", " 3"), hole(3, " 3", " 4"), hole(4, " 5", " 5"), hole(5, " 4", " 4"),
        hole(6, " 4", " 4"), hole(7, " 3", " 3"), hole(8, " 4", " 4"), hole(9, " 5", " 5"),
        "",
        cols({{8, "Total Score Ft 9:____  Total Score Bk 9:____  Total Score:____"}}),
        cols({{8, "Total Putts Ft 9: ____  Total Putts Bk 9: ____  Total Putts: ____"}}),
        "",
        cols({{8, "Fairways in Reg:"}, {30, QString(kNumbers) + " (Max  14)"}}),
        cols({{8, "Penalty Shots:"}, {30, kNumbers}}),
        cols({{8, "Bunker Shots:"}, {30, kNumbers}}),
        cols({{8, "Sand Saves:"}, {30, kNumbers}}),
        cols({{8, "Sand Save Attempts:"}, {30, kNumbers}}),
        "",
        cols({{8, "Playing Partners:__________________  __________________  __________________"}}),
        "",
        cols({{8, "Weather:"}}),
        cols({{8, QString(118, u'-')}}),
    };
    ASSERT_EQ(card.size(), kCardLines);
    ASSERT_EQ(page.size(), 2 * kCardLines);
    EXPECT_EQ(page.mid(0, kCardLines), card);
    EXPECT_EQ(page.mid(kCardLines), card);

    // Bold for the names, 14 points for the totals, 12 for the rest.
    const auto lines = rec.lines();
    EXPECT_EQ(lines[0].font_size, platform::default_print_font_size);
    EXPECT_EQ(lines[kCardLines].font_size, 12);  // the second card opens at the size the first left
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(lines[i].bold) << i;
    for (int i = 4; i < kCardLines; ++i) EXPECT_FALSE(lines[i].bold) << i;
    for (int i = 1; i < kCardLines; ++i) EXPECT_EQ(lines[i].font_size, i >= 15 && i <= 18 ? 14 : 12) << i;
    EXPECT_EQ(rec.count(RecordingPrinter::Entry::page_break), 0);
    EXPECT_EQ(rec.count(RecordingPrinter::Entry::document_end), 1);
}

// Holes of par 2 or less, which the course counts among its fairways, have
// no box on the card.
TEST(BlankScorecards, TheFairwayMaximumLeavesOutHolesBelowPar3) {
    course::CourseRecord c = fixture::eight_rounds();
    c.par_by_hole[1] = 2;
    c.par_by_hole[2] = 0;
    c.fairway_holes = 14;
    RecordingPrinter rec;
    print_blank_scorecards(c, 1);
    EXPECT_TRUE(page_of(rec)[19].endsWith(" (Max  12)")) << page_of(rec)[19].toStdString();
}

TEST(BlankScorecards, HowManyTheAnswerAsksFor) {
    struct Case {
        std::optional<QString> answer;
        int sheets;  // 0: nothing printed
        bool refused;
    } cases[] = {
        {std::nullopt, 0, false},  // cancelled
        {"", 0, false},
        {"abc", 0, false},
        {"-3", 0, false},
        {"-3000000000", 0, false},  // beyond a whole number's range: still nothing
        {"-1e999", 0, false},
        {"0", 0, false},
        {"1", 1, false},
        {"2", 1, false},
        {"3", 2, false},
        {"2.9", 1, false},   // the whole part of the number
        {"5 cards", 3, false},
        {"100", 50, false},
        {"101", 0, true},   // a slip of the keyboard, not a print run
        {"1e6", 0, true},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.answer ? t.answer->toStdString() : "cancelled");
        RecordingPrinter rec;
        platform::ScriptedResponder script;
        script.answer_input(t.answer);
        blank_scorecards_command(nullptr, fixture::par3_course());
        ASSERT_GE(script.events.size(), 1u);
        EXPECT_EQ(script.events[0].kind, platform::ScriptedResponder::Event::input);
        EXPECT_EQ(script.events[0].text,
                  "How many scorecards do you need printed?  Two scorecards will be printed to every sheet");
        EXPECT_EQ(script.events[0].title, "Scorecards");
        if (t.refused) {
            ASSERT_EQ(script.events.size(), 3u);
            EXPECT_EQ(script.events[1].kind, platform::ScriptedResponder::Event::beep);
            EXPECT_EQ(script.events[2].kind, platform::ScriptedResponder::Event::box);
            EXPECT_EQ(script.events[2].title, "Scorecards");
        } else {
            EXPECT_EQ(script.events.size(), 1u);
        }
        if (t.sheets == 0) {
            EXPECT_TRUE(rec.entries.empty());
            continue;
        }
        // Two cards a sheet, a new page between sheets, one document.
        EXPECT_EQ(static_cast<int>(rec.lines().size()), t.sheets * 2 * kCardLines);
        EXPECT_EQ(rec.count(RecordingPrinter::Entry::page_break), t.sheets - 1);
        EXPECT_EQ(rec.count(RecordingPrinter::Entry::document_end), 1);
        int lines_since_break = 0;
        for (const auto& e : rec.entries) {
            if (e.kind == RecordingPrinter::Entry::line) ++lines_since_break;
            else {
                EXPECT_EQ(lines_since_break, 2 * kCardLines);
                lines_since_break = 0;
            }
        }
        // A course of par 3s offers no fairway; a course with no round prints all the same.
        EXPECT_TRUE(page_of(rec)[19].endsWith(" (Max  0)"));
    }
}

}  // namespace
