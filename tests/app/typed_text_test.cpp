// The golfer's own text on paper, read back from the PDF: it never makes the
// page smaller; what does not fit its line goes on below at the line's tab,
// and what three lines cannot hold is cut with an ellipsis.

#include "handicap/handicap_record.h"
#include "handicap/handicap_report.h"
#include "scores/all_course_file.h"
#include "scores/scorecard_print.h"
#include "stats/all_course_stats.h"
#include "stats/blank_scorecards.h"
#include "stats/hole_report.h"
#include "stats/statistics_reports.h"

#include "platform/dialogs.h"

#include "../scores/sample_round.h"
#include "../stats/hole_fixture.h"
#include "../stats/stats_fixtures.h"
#include "../support/test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

using testing_support::Paper;
using testing_support::PdfPrintout;
using testing_support::PdfWord;

namespace {

constexpr double kMargin = 36;  // half an inch all round
constexpr double kHair = 0.25;  // the reader rounds its boxes
// A word at 12 points as the reader boxes it: the font's ascent and descent.
constexpr double kTwelvePoints = 13.97;

struct PaperCase {
    Paper paper;
    const char* name;
    double width, height;
};
const PaperCase kPapers[] = {{Paper::a4, "A4", 595.28, 841.89}, {Paper::letter, "Letter", 612, 792}};

// `count` characters pasted into a box: words no two alike.
QString pasted(int count, const QString& stem) {
    QString out;
    for (int n = 1; out.size() < count; ++n) out += QStringLiteral("%1%2 ").arg(stem).arg(n, 4, 10, QChar(u'0'));
    return out.left(count);
}

QString normalized(const QString& text) { return text.normalized(QString::NormalizationForm_KC); }

// How far the typed text stands on paper: its characters, blanks aside, in
// the reader's words from where it begins, up to an ellipsis.
struct Found {
    qsizetype matched = 0;
    bool cut = false;
    int lines = 0;
};

Found find_typed(const std::vector<PdfWord>& words, const QString& typed) {
    QString chars = normalized(typed);
    chars.remove(u' ');
    const QString ellipsis = normalized(QStringLiteral("\u2026"));
    Found best;
    for (size_t i = 0; i < words.size(); ++i) {
        Found f;
        std::set<std::tuple<int, int, long>> lines;
        for (size_t j = i; j < words.size() && f.matched < chars.size(); ++j) {
            const QString w = normalized(words[j].text);
            const QString rest = chars.mid(f.matched);
            if (!w.isEmpty() && rest.startsWith(w)) {
                f.matched += w.size();
            } else if (w.endsWith(ellipsis) && rest.startsWith(w.chopped(ellipsis.size()))) {
                f.matched += w.size() - ellipsis.size();
                f.cut = true;
            } else {
                break;
            }
            lines.insert({words[j].file, words[j].page, std::lround(words[j].top * 10)});
            if (f.cut) break;
        }
        f.lines = static_cast<int>(lines.size());
        if (f.matched > best.matched) best = f;
    }
    return best;
}

double height_of(const PdfPrintout& pdf, const QString& word) {
    for (const PdfWord& w : pdf.words)
        if (w.text == word) return w.bottom - w.top;
    ADD_FAILURE() << "no " << word.toStdString();
    return 0;
}

// What every printout of the golfer's text must show: each word inside the
// page, the heading at its size, and every word typed up to the cut.
void expect_on_paper(const PdfPrintout& pdf, const PaperCase& paper, const QString& heading, double heading_height,
                     const QStringList& typed) {
    ASSERT_FALSE(pdf.words.empty());
    QStringList outside;
    for (const PdfWord& w : pdf.words)
        if (w.left < kMargin - kHair || w.right > paper.width - kMargin + kHair ||
            w.bottom > paper.height - kMargin + kHair)
            outside << QStringLiteral("\"%1\" on page %2 at %3,%4").arg(w.text).arg(w.page).arg(w.left).arg(w.top);
    EXPECT_TRUE(outside.isEmpty()) << outside.join(u'\n').toStdString();

    EXPECT_NEAR(height_of(pdf, heading), heading_height, 0.01) << "the heading's size";

    for (const QString& text : typed) {
        SCOPED_TRACE(text.left(40).toStdString());
        const Found f = find_typed(pdf.words, text);
        QString chars = text;
        chars.remove(u' ');
        if (f.cut) {
            EXPECT_EQ(f.lines, 3) << "cut only after three lines";
            EXPECT_GT(f.matched, 0);
        } else {
            EXPECT_EQ(f.matched, chars.size()) << "every word typed is on paper";
            EXPECT_LE(f.lines, 3);
        }
    }
}

TEST(TypedTextOnPaper, TheScorecardKeepsItsSize) {
    const course::CourseRecord course = sample::pine_valley();
    scores::ScorecardInfo partners;  // 84 characters on the partners' line
    partners.playing_partner_1 = "Maximilian Cholmondeley";
    partners.playing_partner_2 = "Wilhelmina Marjoribanks";
    partners.playing_partner_3 = "Archibald Leveson-Gower Menzies Jr";
    partners.weather = "Sunny";
    partners.tournament_name = "Tarnwick Spring Medal";
    scores::ScorecardInfo pasted_in;  // 10,000 characters pasted into three boxes
    pasted_in.playing_partner_1 = pasted(10000, "Partner");
    pasted_in.playing_partner_2 = "Ann Hale";
    pasted_in.playing_partner_3 = "Bob Marsh";
    pasted_in.weather = QStringLiteral("Drizzle").repeated(1429).left(10000);  // not one blank in it
    pasted_in.tournament_name = pasted(10000, "Medal");
    pasted_in.tournament_result = "Third";
    const struct {
        const char* name;
        scores::ScorecardInfo info;
    } cases[] = {{"84-character partners", partners}, {"10,000 pasted characters", pasted_in}};

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const PaperCase& paper : kPapers) {
            SCOPED_TRACE(paper.name);
            platform::ScriptedResponder script;
            const auto pdf = testing_support::print_through_pdf(
                [&] {
                    scores::ScorecardInfo info = c.info;
                    info.partners_entered = info.weather_entered = info.tournament_entered = true;
                    scores::print_scorecard(course, sample::round_of_77(), 46354, info);
                },
                paper.paper);
            ASSERT_EQ(pdf.file_names.size(), 1);
            expect_on_paper(pdf, paper, "Scorecard", kTwelvePoints,
                            {course.player_name, course.course_name, course.tee_name, c.info.playing_partner_1,
                             c.info.playing_partner_2, c.info.playing_partner_3, c.info.weather,
                             c.info.tournament_name, c.info.tournament_result});
        }
    }
}

TEST(TypedTextOnPaper, AReportKeepsItsSize) {
    const struct {
        const char* name;
        const char* heading;
        bool own_scale;  // the blank cards' own lines are wider than the paper
        std::function<void(const QString& player)> print;
    } printouts[] = {
        {"general statistics report", "GENERAL", false,
         [](const QString& player) {
             course::CourseRecord c = fixture::eight_rounds();
             c.player_name = player;
             stats::print_general_statistics_report(c);
         }},
        {"hole by hole report", "HOLE", false,
         [](const QString& player) {
             course::CourseRecord c = fixture::four_rounds();
             c.player_name = player;
             stats::print_hole_by_hole_report(c);
         }},
        {"combined statistics report", "COMBINED", false,
         [](const QString& player) {
             scores::AllCourseRecord r;
             r.start_date = 46000;
             r.player_name = player;
             r.rounds_played = 1;
             stats::print_all_course_report(r);
         }},
        {"handicap report", "HANDICAP", false,
         [](const QString& player) { handicap::print_handicap_report(handicap::new_handicap_record(player, 125)); }},
        {"blank scorecards", "Scorecard", true,
         [](const QString& player) {
             course::CourseRecord c = fixture::eight_rounds();
             c.player_name = player;
             stats::print_blank_scorecards(c, 2);
         }},
    };
    // Typed with the capitals lock on, and pasted.
    const QString names[] = {"WOLFGANG MAXIMILIAN WETHERBY-WHITMORE", pasted(300, "Golfer")};

    for (const auto& printout : printouts) {
        SCOPED_TRACE(printout.name);
        for (const PaperCase& paper : kPapers) {
            SCOPED_TRACE(paper.name);
            platform::ScriptedResponder script;
            // The size the page has with a short name.
            const auto ordinary = testing_support::print_through_pdf([&] { printout.print("Ada Marsh"); }, paper.paper);
            const double heading = height_of(ordinary, printout.heading);
            if (!printout.own_scale) {
                EXPECT_NEAR(heading, kTwelvePoints, 0.01);
            }
            for (const QString& name : names) {
                SCOPED_TRACE(name.size());
                const auto pdf = testing_support::print_through_pdf([&] { printout.print(name); }, paper.paper);
                ASSERT_EQ(pdf.file_names.size(), 1);
                expect_on_paper(pdf, paper, printout.heading, heading, {name});
            }
        }
    }
}

}  // namespace
