#include "stats/statistics_reports.h"
#include "stats/report_commands.h"

#include "platform/dialogs.h"
#include "platform/printer.h"

#include "../support/report_text.h"
#include "../support/test_support.h"
#include "stats_fixtures.h"

#include <gtest/gtest.h>

using namespace stats;
using platform::RecordingPrinter;
using report_text::cols;
using report_text::page_of;

namespace {

void expect_page(const QStringList& page, const QStringList& expected) {
    for (qsizetype i = 0; i < std::min(page.size(), expected.size()); ++i)
        EXPECT_EQ(page[i], expected[i]) << "line " << i + 1;
    EXPECT_EQ(page.size(), expected.size());
}

// The heading's lines after its leading blanks: title, names and dates.
QStringList heading(const char* title, const char* from) {
    return {cols({{10, title}}), "", cols({{10, "Statistics for: Ann Reid"}}), cols({{10, "Course: Oak Hollow"}}),
            cols({{10, "Tee: Blue"}}), "", cols({{10, QString(from) + "March 14, 2026 to November 02, 2026"}})};
}

// Five lines in the printer's own font, then the heading bold at 12
// points, then everything else plain at 12 points.
void expect_fonts(const RecordingPrinter& rec, int blanks_before) {
    const auto lines = rec.lines();
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const bool before = i < blanks_before, in_heading = !before && i < blanks_before + 7;
        EXPECT_EQ(lines[i].font_size, before ? platform::default_print_font_size : 12) << "line " << i + 1;
        EXPECT_EQ(lines[i].bold, in_heading) << "line " << i + 1;
    }
    EXPECT_EQ(rec.count(RecordingPrinter::Entry::document_end), 1);
    EXPECT_EQ(rec.count(RecordingPrinter::Entry::page_break), 0);
}

TEST(StatisticsReports, GeneralStatisticsPage) {
    RecordingPrinter rec;
    print_general_statistics_report(fixture::eight_rounds());
    // Shares of 144 holes and of 8 rounds; the percentage in the print zone
    // after the value (column 57).
    QStringList expected = {"", "", "", "", ""};
    expected << heading("GENERAL STATISTICS", "From ");
    expected << ""
             << ""
             << cols({{10, "Number of Rounds Played:"}, {45, "8"}})
             << cols({{10, "Best Score for 18 Holes:"}, {45, "84"}})
             << cols({{10, "Best Front 9 score:"}, {45, "41"}})
             << cols({{10, "Best Back 9 score:"}, {45, "40"}})
             << ""
             << cols({{10, "Total # of Bogeys:"}, {45, "61"}, {57, "      42.36%"}})
             << cols({{10, "Total # of Pars:"}, {45, "50"}, {57, "      34.72%"}})
             << cols({{10, "Total # of Birdies:"}, {45, "8"}, {57, "      05.56%"}})
             << cols({{10, "Total # of Eagles:"}, {45, "0"}, {57, "      00.00%"}})
             << cols({{10, "Total # of Double Eagles:"}, {45, "0"}, {57, "      00.00%"}})
             << cols({{10, "Total # of Others:"}, {45, "25"}, {57, "      17.36%"}})
             << ""
             << cols({{10, "Stroke Average Front 9:"}, {45, "45.25"}})
             << cols({{10, "Stroke Average Back 9:"}, {45, "44.75"}})
             << cols({{10, "Stroke Average 18 Holes:"}, {45, "90.00"}})
             << ""
             << cols({{10, "Fairways in Regulation:"}, {45, "70"}, {57, "      62.50%"}})
             << ""
             << cols({{10, "Times Broke 40 (Front 9):"}, {45, "0"}, {57, "      00.00%"}})
             << cols({{10, "Times Broke 40 (Back 9):"}, {45, "1"}, {57, "      12.50%"}})
             << ""
             << cols({{10, "Times Broke 100:"}, {45, "8"}, {57, "      100.00%"}})
             << cols({{10, "Times Broke 90:"}, {45, "4"}, {57, "      50.00%"}})
             << cols({{10, "Times Broke 80:"}, {45, "0"}, {57, "      00.00%"}})
             << cols({{10, "Times Broke 70:"}, {45, "0"}, {57, "      00.00%"}})
             << ""
             << cols({{10, "# of Penalty Strokes:"}, {45, "10"}})
             << cols({{10, "Avg. Penalties per Round:"}, {45, "1.25"}})
             << ""
             << cols({{10, "Avg. Stableford Pts\\Round:"}, {45, "31.00"}})
             << cols({{10, "Highest Stableford Points:"}, {45, "36"}})
             << cols({{10, "Lowest Stableford Points:"}, {45, "27"}});
    expect_page(page_of(rec), expected);
    expect_fonts(rec, 5);
}

TEST(StatisticsReports, AroundTheGreenPage) {
    RecordingPrinter rec;
    print_around_the_green_report(fixture::eight_rounds());
    QStringList expected = {"", "", "", ""};
    expected << heading("AROUND THE GREEN", "From: ");
    expected << ""
             << ""
             << cols({{10, "Putting Average Front 9: "}, {45, "18.75"}})
             << cols({{10, "Putting Average Back 9:  "}, {45, "18.25"}})
             << cols({{10, "Putting Average 18 Holes:"}, {45, "37.00"}})
             << cols({{10, "Putting Avg. (Greens in Reg):"}, {45, "1.90"}})
             << cols({{10, "Avg. # of Putts per Hole:"}, {45, "2.056"}})
             << ""
             << cols({{10, "Lowest # of Putts (Front 9):"}, {45, "15"}})
             << cols({{10, "Lowest # of Putts (Back 9):"}, {45, "14"}})
             << cols({{10, "Lowest # of Putts (18 Holes):"}, {45, "31"}})
             << ""
             << cols({{10, "# of One Putt Greens:"}, {45, "20"}, {60, "13.89%"}})
             << cols({{10, "# of Two Putt Greens:"}, {45, "98"}, {60, "68.06%"}})
             << cols({{10, "# of Three or More Putt Greens:"}, {45, "24"}, {60, "16.67%"}})
             << cols({{10, "# of Chip In's:"}, {45, "2"}, {60, "01.39%"}})
             << ""
             << cols({{10, "# of shots taken from bunkers:"}, {45, "30"}})
             << cols({{10, "# of Sand Saves:"}, {45, "6"}, {60, "37.50%"}})
             << cols({{10, "Greens in Regulation:"}, {45, "40"}, {60, "27.78%"}})
             << ""
             << cols({{10, "Highest score (18 Holes):"}, {45, "97"}})
             << cols({{10, "Most # Sub-Par holes (1 game):"}, {45, "2"}})
             << cols({{10, "Most Pars (1 game):"}, {45, "10"}})
             << cols({{10, "Most Above Par holes (1 game):"}, {45, "9"}});
    expect_page(page_of(rec), expected);
    expect_fonts(rec, 4);
}

TEST(StatisticsReports, AveragesPageInYardsAndMetres) {
    const char* yards[9] = {"Short Par 3's (up to 120 yards):",  "Medium Par 3's (121 to 185 yards):",
                            "Long Par 3's (186 to 250 yards):",  "Short Par 4's (251 to 350 yards):",
                            "Medium Par 4's (351 to 410 yards):", "Long Par 4's (411 to 470 yards):",
                            "Short Par 5's (471 to 520 yards):",  "Medium Par 5's (521 to 570 yards):",
                            "Long Par 5's (570 yards and up):"};
    const char* metres[9] = {"Short Par 3's (up to 110 metres):",  "Medium Par 3's (111 to 169 metres):",
                             "Long Par 3's (170 to 228 metres):",  "Short Par 4's (229 to 320 metres):",
                             "Medium Par 4's (321 to 375 metres):", "Long Par 4's (376 to 430 metres):",
                             "Short Par 5's (431 to 475 metres):",  "Medium Par 5's (476 to 521 metres):",
                             "Long Par 5's (522 metres and up):"};
    const char* values[9] = {"3.00", "3.31", "3.50", "5.21", "5.45", "6.06", "----", "5.46", "5.50"};
    // As on the screen: metres only for 1.
    for (int unit : {0, 88, 1, 2}) {
        SCOPED_TRACE(unit);
        course::CourseRecord c = fixture::eight_rounds();
        c.course_options[1] = static_cast<course::int16>(unit);
        const char* const* captions = unit == 1 ? metres : yards;
        RecordingPrinter rec;
        print_averages_report(c);
        QStringList expected = {"", "", "", ""};
        expected << heading("HOLE AVERAGES & MISC. STATS", "From: ");
        expected << "" << "" << ""
                 << cols({{10, "Average Score Par 3's:"}, {50, "3.28"}})
                 << cols({{10, "Average Score Par 4's:"}, {50, "5.50"}})
                 << cols({{10, "Average Score Par 5's:"}, {50, "5.47"}}) << "";
        for (int i = 0; i < 9; ++i) {
            if (i == 3 || i == 6) expected << "";
            expected << cols({{10, captions[i]}, {50, values[i]}});
        }
        expected << "" << ""
                 << cols({{10, "# of holes played per bogey"}, {50, "2.36"}})
                 << cols({{10, "# of holes played per par"}, {50, "2.88"}})
                 << cols({{10, "# of holes played per birdie"}, {50, "18.00"}})
                 << cols({{10, "# of holes played per eagle"}, {50, "N/A"}});
        expect_page(page_of(rec), expected);
        expect_fonts(rec, 4);
    }
}

// The par-3 course: no fairways, no par 4 or 5, no penalty, no Stableford
// round, no sand-save attempt, no green in regulation, no lowest putts.
TEST(StatisticsReports, GuardsAndZeroTexts) {
    const course::CourseRecord c = fixture::par3_course();
    {
        RecordingPrinter rec;
        print_general_statistics_report(c);
        const QStringList page = page_of(rec);
        ASSERT_GE(page.size(), 4);
        EXPECT_TRUE(page.contains(cols({{10, "Fairways in Regulation:"}, {45, "   0"}})));
        EXPECT_TRUE(page.contains(cols({{10, "Total # of Bogeys:"}, {45, "99"}, {57, "      05.50%"}})));
        // Both penalty lines print 0, a blank follows, and the Stableford block is left out.
        EXPECT_EQ(page.mid(page.size() - 3), QStringList({cols({{10, "# of Penalty Strokes:"}, {45, "0"}}),
                                                          cols({{10, "Avg. Penalties per Round:"}, {45, "0"}}), ""}));
    }
    {
        RecordingPrinter rec;
        print_around_the_green_report(c);
        const QStringList page = page_of(rec);
        for (const QString& line :
             {cols({{10, "Putting Avg. (Greens in Reg):"}, {45, "0.00"}}),
              cols({{10, "Avg. # of Putts per Hole:"}, {45, "1.900"}}),
              cols({{10, "Lowest # of Putts (Front 9):"}, {45, "0"}}),
              cols({{10, "Lowest # of Putts (18 Holes):"}, {45, "0"}}),
              cols({{10, "# of One Putt Greens:"}, {45, "99"}, {60, "05.50%"}}),
              cols({{10, "# of Two Putt Greens:"}, {45, "9"}, {60, "00.50%"}}),
              cols({{10, "# of Sand Saves:"}, {45, "0"}}),  // no attempt, no percentage
              cols({{10, "Greens in Regulation:"}, {45, "0"}, {60, "00.00%"}})})
            EXPECT_TRUE(page.contains(line)) << line.toStdString();
    }
    {
        RecordingPrinter rec;
        print_averages_report(c);
        const QStringList page = page_of(rec);
        const QStringList body = page.mid(page.indexOf(cols({{10, "Average Score Par 3's:"}, {50, "3.39"}})));
        QStringList expected = {cols({{10, "Average Score Par 3's:"}, {50, "3.39"}}),
                                cols({{10, "Average Score Par 4's:"}, {50, "N\\A"}}),
                                cols({{10, "Average Score Par 5's:"}, {50, "N\\A"}}),
                                "",
                                cols({{10, "Short Par 3's (up to 120 yards):"}, {50, "3.10"}}),
                                cols({{10, "Medium Par 3's (121 to 185 yards):"}, {50, "3.75"}}),
                                cols({{10, "Long Par 3's (186 to 250 yards):"}, {50, "----"}}),
                                "",
                                cols({{10, "Short Par 4's (251 to 350 yards):"}, {50, "----"}}),
                                cols({{10, "Medium Par 4's (351 to 410 yards):"}, {50, "----"}}),
                                cols({{10, "Long Par 4's (411 to 470 yards):"}, {50, "----"}}),
                                "",
                                cols({{10, "Short Par 5's (471 to 520 yards):"}, {50, "----"}}),
                                cols({{10, "Medium Par 5's (521 to 570 yards):"}, {50, "----"}}),
                                cols({{10, "Long Par 5's (570 yards and up):"}, {50, "----"}}),
                                "",
                                "",
                                cols({{10, "# of holes played per bogey"}, {50, "18.18"}}),
                                cols({{10, "# of holes played per par"}, {50, "2.00"}}),
                                cols({{10, "# of holes played per birdie"}, {50, "N/A"}}),
                                cols({{10, "# of holes played per eagle"}, {50, "N/A"}})};
        expect_page(body, expected);
    }
}

TEST(StatisticsReports, TimesBrokeAreSharesOfTheRounds) {
    course::CourseRecord c = fixture::eight_rounds();
    c.rounds_played = 10;
    RecordingPrinter rec;
    print_general_statistics_report(c);
    EXPECT_TRUE(page_of(rec).contains(cols({{10, "Times Broke 90:"}, {45, "4"}, {57, "      40.00%"}})));
}

TEST(StatisticsReports, NoRoundsNoPage) {
    course::CourseRecord c = fixture::eight_rounds();
    c.rounds_played = 0;
    for (StatisticsReport report :
         {StatisticsReport::general, StatisticsReport::around_the_green, StatisticsReport::averages}) {
        RecordingPrinter rec;
        platform::ScriptedResponder script;
        EXPECT_FALSE(statistics_report_command(nullptr, c, report));
        ASSERT_EQ(script.events.size(), 2u);
        EXPECT_EQ(script.events[0].kind, platform::ScriptedResponder::Event::beep);
        EXPECT_EQ(script.events[1].text, "Nothing to report. You have no scores entered in this file.");
        EXPECT_EQ(script.events[1].title, "Access Denied");
        EXPECT_EQ(script.events[1].style, platform::style::information);
        EXPECT_TRUE(rec.entries.empty());
        EXPECT_TRUE(rec.documents.isEmpty());
    }
    RecordingPrinter rec;
    platform::ScriptedResponder script;
    EXPECT_TRUE(statistics_report_command(nullptr, fixture::eight_rounds(), StatisticsReport::averages));
    EXPECT_TRUE(script.events.empty());
    EXPECT_EQ(rec.count(RecordingPrinter::Entry::document_end), 1);
}

// Once through a real PDF, read back as text.
TEST(StatisticsReports, GeneralReportAsAPdf) {
    platform::ScriptedResponder script;
    const auto pdf = testing_support::print_through_pdf([] { print_general_statistics_report(fixture::eight_rounds()); });
    ASSERT_EQ(pdf.file_names.size(), 1);
    const QString& text = pdf.texts[0];
    for (const char* expected : {"GENERAL STATISTICS", "Statistics for: Ann Reid", "From March 14, 2026 to November 02, 2026",
                                 "Total # of Bogeys:", "42.36%", "Times Broke 100:", "100.00%", "Lowest Stableford Points:"})
        EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
}

}  // namespace
