#include "stats/hole_report.h"
#include "stats/report_commands.h"

#include "hole_fixture.h"

#include "platform/dialogs.h"
#include "platform/printer.h"

#include "../support/report_text.h"

#include <gtest/gtest.h>

using namespace stats;
using platform::RecordingPrinter;
using report_text::cols;
using report_text::page_of;

namespace {

QString hole_line(const char* label, const char* counts[6], const char* average) {
    return cols({{10, label}, {25, counts[0]}, {32, counts[1]}, {39, counts[2]}, {46, counts[3]}, {53, counts[4]},
                 {60, counts[5]}, {67, QString("    ") + average}});
}

QStringList expected_report() {
    QStringList out = {
        "", "",
        cols({{10, "HOLE BY HOLE"}}),
        cols({{10, "Statistics for: Jack Hale"}}),
        cols({{10, "Course: Pine Valley, East"}}),
        cols({{10, "Tee: White"}}),
        "",
        cols({{10, "From March 01, 2026 to November 15, 2026"}}),
        "", "",
        cols({{22, "DblEag"}, {31, "Eag"}, {38, "Brd"}, {45, "Par"}, {52, "Bgy"}, {59, "Oth"}, {70, "Avg"}}),
        "",
    };
    const char* one[6] = {"0", "0", "1", "1", "1", "1"};
    const char* none[6] = {"0", "0", "0", "0", "0", "4"};
    const char* seven[6] = {"0", "0", "1", "3", "0", "0"};
    const char* thirteen[6] = {"0", "0", "0", "0", "2", "2"};
    const char* eighteen[6] = {"0", "1", "0", "1", "2", "0"};
    const char* averages[19] = {"",     "4.50", "4.25", "3.50", "5.50", "4.00", "5.00", "3.75", "3.00", "5.75",
                                "4.25", "3.25", "4.00", "6.50", "4.75", "4.50", "3.75", "5.25", "5.00"};
    for (int h = 1; h <= 18; ++h) {
        const char** counts = h == 1 ? one : h == 7 ? seven : h == 13 ? thirteen : h == 18 ? eighteen : none;
        const QString label = h < 10 ? QString("Hole # %1 ").arg(h) : QString("Hole #%1 ").arg(h);
        out << hole_line(label.toLatin1().constData(), counts, averages[h]);
    }
    out << "" << "" << cols({{10, "HOLES BEST TO WORST"}}) << "" << cols({{10, "Hole   Hdcp  Plus/Minus"}});
    struct Rank {
        const char* hole;
        const char* handicap;
        const char* over_par;
    } ranks[18] = {{"7", "13", "-0.25"}, {"5", "9", "0.00"},  {"8", "", "0.00"},   {"12", "12", "0.00"},
                   {"18", "10", "0.00"}, {"2", "11", "0.25"}, {"10", "8", "0.25"}, {"11", "16", "0.25"},
                   {"1", "7", "0.50"},   {"3", "15", "0.50"}, {"4", "3", "0.50"},  {"15", "14", "0.50"},
                   {"9", "5", "0.75"},   {"14", "6", "0.75"}, {"16", "18", "0.75"}, {"6", "1", "1.00"},
                   {"17", "4", "1.25"},  {"13", "2", "1.50"}};
    for (const Rank& r : ranks) {
        if (*r.handicap) out << cols({{12, r.hole}, {19, r.handicap}, {28, r.over_par}});
        else out << cols({{12, r.hole}, {28, r.over_par}});  // no handicap entered: nothing in its column
    }
    return out;
}

TEST(HoleReport, TheWholeDocument) {
    RecordingPrinter rec;
    print_hole_by_hole_report(fixture::four_rounds());
    EXPECT_EQ(page_of(rec), expected_report());
    EXPECT_EQ(rec.count(RecordingPrinter::Entry::page_break), 0);
    EXPECT_EQ(rec.count(RecordingPrinter::Entry::document_end), 1);

    // Two blank lines at the printer's size, then 51 lines at 12 points;
    // bold for the heading block and the two ranking headings only.
    const auto lines = rec.lines();
    ASSERT_EQ(lines.size(), 53u);
    EXPECT_EQ(lines[0].font_size, platform::default_print_font_size);
    EXPECT_EQ(lines[1].font_size, platform::default_print_font_size);
    for (std::size_t i = 2; i < lines.size(); ++i) EXPECT_EQ(lines[i].font_size, 12) << i;
    std::vector<std::size_t> bold;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].bold) bold.push_back(i);
    EXPECT_EQ(bold, (std::vector<std::size_t>{2, 3, 4, 5, 6, 7, 32, 33, 34}));
}

TEST(HoleReport, FromTheMenuACourseWithNoRoundsGetsOnlyTheMessage) {
    platform::ScriptedResponder script;
    RecordingPrinter rec;
    hole_report_command(nullptr, course::CourseRecord{});
    EXPECT_TRUE(rec.entries.empty());
    EXPECT_TRUE(rec.documents.isEmpty());
    ASSERT_EQ(script.events.size(), 2u);
    EXPECT_EQ(script.events[0].kind, platform::ScriptedResponder::Event::beep);
    EXPECT_EQ(script.events[1].text, "Nothing to report. You have no scores entered in this file.");
    EXPECT_EQ(script.events[1].title, "Access Denied");
    EXPECT_EQ(script.events[1].style, platform::style::information);

    hole_report_command(nullptr, fixture::four_rounds());
    EXPECT_EQ(page_of(rec), expected_report());
    EXPECT_EQ(script.events.size(), 2u);
}

}  // namespace
