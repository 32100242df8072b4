#include "handicap/handicap_report.h"

#include "platform/dialogs.h"
#include "platform/printer.h"

#include "../support/report_text.h"
#include "../support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace handicap;
using platform::RecordingPrinter;
using report_text::cols;
using report_text::page_of;

namespace {

// Four dated rows (a tournament round, a score of 0, a differential of 100
// or more) and an undated row that prints nothing.
HandicapRecord four_rows() {
    HandicapRecord r = new_handicap_record("Ada Marsh", 125);
    r.count_differentials = 4;
    r.handicap_index = 12.4f;
    r.preslope_handicap = 13;
    const struct {
        double date;
        int16 score;
        float preslope, slope, tournament;
    } rows[] = {{46354, 85, 13.7f, 12.3f, 0}, {46347, 91, 19, 16.5f, 14.7f}, {46340, 0, -2.5f, -2.2f, 0},
                {46333, 199, 127.7f, 114.1f, 0}, {0, 90, 5, 5, 0}};
    for (int i = 0; i < 5; ++i) {
        r.date_by_row[i + 1] = rows[i].date;
        r.adjusted_score_by_row[i + 1] = rows[i].score;
        r.preslope_differential_by_row[i + 1] = rows[i].preslope;
        r.slope_differential_by_row[i + 1] = rows[i].slope;
        r.tournament_differential_by_row[i + 1] = rows[i].tournament;
    }
    return r;
}

TEST(HandicapReport, TheWholePageLineByLine) {
    RecordingPrinter rec;
    print_handicap_report(four_rows());
    const QStringList expected = {
        "", "", "", "", "",
        cols({{10, "HANDICAP STATISTICS for Ada Marsh"}}),
        "", "",
        cols({{10, "Handicap Index:  12.4"}}),
        cols({{10, "Home Course Handicap:  14"}}),  // 12.4 x 125 / 113 = 13.7
        "",
        cols({{10, "Pre-Slope Handicap:  13"}}),
        "", "",
        cols({{22, "Adj Gross"}, {36, "Differentials"}}),
        cols({{10, "Date"}, {24, "Score"}, {34, "PreSlp"}, {44, "Slope"}}),
        cols({{10, "11/28/2026"}, {24, "  85"}, {35, "13.7"}, {44, "12.3"}}),
        cols({{10, "11/21/2026"}, {24, "  91"}, {35, "19.0"}, {44, "16.5"}, {50, "T"}}),
        cols({{10, "11/14/2026"}, {24, "   0"}, {35, "-2.5"}, {44, "-2.2"}}),
        cols({{10, "11/7/2026"}, {24, " 199"}, {35, "127.7"}, {44, "114.1"}}),
        "", "",
        cols({{10, "T = Tournament Score"}}),
    };
    EXPECT_EQ(page_of(rec), expected);
    EXPECT_EQ(rec.count(RecordingPrinter::Entry::document_end), 1);
    EXPECT_EQ(rec.count(RecordingPrinter::Entry::page_break), 0);
    EXPECT_EQ(rec.documents, QStringList{"handicap report"});
    // The leading blank lines keep the printer's font; the figures are bold
    // at 12, the table plain at 12.
    const auto lines = rec.lines();
    EXPECT_EQ(lines[0].font_size, platform::default_print_font_size);
    EXPECT_FALSE(lines[0].bold);
    EXPECT_EQ(lines[5].font_size, 12);
    EXPECT_TRUE(lines[5].bold);
    EXPECT_TRUE(lines[11].bold);
    EXPECT_EQ(lines[14].font_size, 12);
    EXPECT_FALSE(lines[14].bold);
}

TEST(HandicapReport, TheFiguresInEveryForm) {
    struct Case {
        const char* name;
        int16 home_slope, preslope;
        float index;
        const char* title;
        const char* index_line;
        const char* home_line;
        const char* preslope_line;
    };
    const Case cases[] = {
        {"Ada", 0, 13, 12.4f, "HANDICAP STATISTICS for Ada", "Handicap Index:  12.4", "Home Course Handicap:  N/A",
         "Pre-Slope Handicap:  13"},
        {"", 113, kPlusHandicap, 10.5f, "HANDICAP STATISTICS for ", "Handicap Index:  10.5", "Home Course Handicap:  10",
         "Pre-Slope Handicap:  +1"},
        {"Ada", 113, 0, 11.5f, "HANDICAP STATISTICS for Ada", "Handicap Index:  11.5", "Home Course Handicap:  12",
         "Pre-Slope Handicap:  0"},
        {"Ada", 125, 0, 0, "HANDICAP STATISTICS for Ada", "Handicap Index:  0.0", "Home Course Handicap:  0",
         "Pre-Slope Handicap:  0"},
        // Exact halves go to the even number, as the window shows them.
        {"Ada", 95, 0, 33.9f, "HANDICAP STATISTICS for Ada", "Handicap Index:  33.9", "Home Course Handicap:  28",
         "Pre-Slope Handicap:  0"},
        {"Ada", 85, kPlusHandicap, -11.3f, "HANDICAP STATISTICS for Ada", "Handicap Index:  -11.3",
         "Home Course Handicap:  -8", "Pre-Slope Handicap:  +1"},
        // A home slope out of range gives no handicap rather than a wrong one.
        {"Ada", 32767, 40, 120, "HANDICAP STATISTICS for Ada", "Handicap Index:  120.0", "Home Course Handicap:  N/A",
         "Pre-Slope Handicap:  40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index_line);
        HandicapRecord r = new_handicap_record(c.name, c.home_slope);
        r.preslope_handicap = c.preslope;
        r.handicap_index = c.index;
        RecordingPrinter rec;
        print_handicap_report(r);
        const QStringList page = page_of(rec);
        ASSERT_EQ(page.size(), 19);  // no row lines
        EXPECT_EQ(page[5], cols({{10, c.title}}));
        EXPECT_EQ(page[8], cols({{10, c.index_line}}));
        EXPECT_EQ(page[9], cols({{10, c.home_line}}));
        EXPECT_EQ(page[11], cols({{10, c.preslope_line}}));
        EXPECT_EQ(page[15], cols({{10, "Date"}, {24, "Score"}, {34, "PreSlp"}, {44, "Slope"}}));
        EXPECT_EQ(page[18], cols({{10, "T = Tournament Score"}}));
    }
}

TEST(HandicapReport, AFailedPrinterIsToldOnce) {
    RecordingPrinter rec;
    rec.fail_to_open = true;
    platform::ScriptedResponder script;
    print_handicap_report(four_rows());
    EXPECT_EQ(script.boxes.size(), 1u);
    EXPECT_TRUE(rec.lines().empty());
}

// Once through a real PDF, read back as text.
TEST(HandicapReport, AsAPdfPage) {
    platform::ScriptedResponder script;
    const auto pdf = testing_support::print_through_pdf([] { print_handicap_report(four_rows()); });
    ASSERT_EQ(pdf.file_names.size(), 1);
    const QString& text = pdf.texts[0];
    EXPECT_EQ(text.count(u'\f'), 1) << "one page";
    for (const char* expected : {"HANDICAP STATISTICS for Ada Marsh", "Handicap Index: 12.4", "Home Course Handicap: 14",
                                 "Pre-Slope Handicap: 13", "Adj Gross", "11/28/2026", "127.7", "114.1",
                                 "T = Tournament Score"})
        EXPECT_TRUE(text.simplified().contains(expected)) << expected << "\n" << text.toStdString();
}

// A figure of 100 or more is wider than its four places: the mark keeps a
// blank's width from it, and stays in its column after a shorter one.
TEST(HandicapReport, TheTournamentMarkStandsApartFromAWideFigure) {
    HandicapRecord r = new_handicap_record("Ada Marsh", 125);
    const float slopes[] = {101.6f, 4.8f};
    for (int row = 1; row <= 2; ++row) {
        r.date_by_row[row] = 46355 - row;
        r.adjusted_score_by_row[row] = 150;
        r.preslope_differential_by_row[row] = r.slope_differential_by_row[row] = r.tournament_differential_by_row[row] =
            slopes[row - 1];
    }
    constexpr double kBlank = 3.8;  // a blank of the 12-point font
    platform::ScriptedResponder script;
    for (const auto paper : {testing_support::Paper::a4, testing_support::Paper::letter}) {
        const auto pdf = testing_support::print_through_pdf([&] { print_handicap_report(r); }, paper);
        // The reader gives its words in an order of its own: each found by its place.
        using Word = testing_support::PdfWord;
        auto find = [&](const QString& text, const std::function<bool(const Word&)>& also = {}) -> const Word* {
            const Word* found = nullptr;
            for (const Word& w : pdf.words)
                if (w.text == text && (!also || also(w)) && (!found || w.left > found->left)) found = &w;
            return found;
        };
        const Word *wide = find("101.6"), *narrow = find("4.8"), *date = find("Date"), *preslope = find("PreSlp");
        ASSERT_TRUE(wide && narrow && date && preslope);  // the slope figures, right of the pre-slope ones
        auto on_line_of = [](const Word* w) { return [w](const Word& m) { return std::abs(m.top - w->top) < 0.5; }; };
        const Word *wide_mark = find("T", on_line_of(wide)), *narrow_mark = find("T", on_line_of(narrow));
        ASSERT_TRUE(wide_mark && narrow_mark) << pdf.texts[0].toStdString();
        EXPECT_GE(wide_mark->left - wide->right, kBlank - 0.1);
        const double column = (preslope->left - date->left) / 24;  // from column 10 to 34
        EXPECT_NEAR(narrow_mark->left, date->left + 40 * column, 0.5) << "column 50 after a shorter figure";
    }
}

}  // namespace
