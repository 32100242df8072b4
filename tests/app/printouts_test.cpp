// Every printout on paper: printed to PDF on A4 and on Letter, each word lies
// inside the printable area and every character of the printout is there.

#include "handicap/handicap_report.h"
#include "scores/all_course_file.h"
#include "scores/scorecard_print.h"
#include "stats/all_course_stats.h"
#include "stats/blank_scorecards.h"
#include "stats/hole_report.h"
#include "stats/statistics_reports.h"

#include "platform/dialogs.h"
#include "platform/printer.h"

#include "../scores/sample_round.h"
#include "../stats/hole_fixture.h"
#include "../stats/stats_fixtures.h"
#include "../support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

using testing_support::Paper;
using testing_support::PdfWord;

namespace {

// Names as long as a golfer may type them: the boxes take a text of any length.
const QString kPlayer = "Bartholomew Alexander Montgomery-Fitzwilliam Worthington-Smythe III";
const QString kCourse = "Royal Saint Andrews Links Old Course and Championship Practice Grounds";
const QString kTee = "Championship Back Tees, Gold Medal Competition Markers";

course::CourseRecord wide_course(course::CourseRecord c) {
    c.player_name = kPlayer;
    c.course_name = kCourse;
    c.tee_name = kTee;
    return c;
}

// Every hole at the top of the range the save takes.
scores::RoundEntry round_of_99s() {
    scores::RoundEntry r;
    for (int h = 1; h <= 18; ++h) {
        r.round_score_by_hole[h] = 99;
        r.round_putts_by_hole[h] = 99;
    }
    r.round_front_nine_score = r.round_back_nine_score = 891;
    r.round_front_nine_putts = r.round_back_nine_putts = 891;
    r.round_fairways_hit = 14;
    r.round_penalty_strokes = 99;
    r.round_sand_saves = 18;
    r.round_three_putt_greens = 18;
    r.round_others = 18;
    r.round_greens_in_regulation = 18;
    r.round_putts_on_greens_in_regulation = 1782;
    r.round_stableford_by_par = -99;
    r.round_stableford_points = -99;
    return r;
}

scores::ScorecardInfo every_block() {
    scores::ScorecardInfo info;
    info.playing_partner_1 = "Maximilian Featherstonehaugh-Cholmondeley";
    info.playing_partner_2 = "Wilhelmina Marjoribanks-Auchinleck";
    info.playing_partner_3 = "Archibald Leveson-Gower Menzies";
    info.weather = "Driving rain from the north-west, gusts to forty knots, hail on the back nine, fog at the end";
    info.tournament_name = "The Annual Autumn Invitational Foursomes Championship of the Club";
    info.tournament_result = "Thirty-seventh of forty, after a play-off for last place";
    info.partners_entered = info.weather_entered = info.tournament_entered = true;
    return info;
}

handicap::HandicapRecord highest_scores() {
    handicap::HandicapRecord r = handicap::new_handicap_record(kPlayer, 155);
    r.count_differentials = 20;
    r.handicap_index = 36.4f;
    r.preslope_handicap = 36;
    for (int row = 1; row <= handicap::kRows; ++row) {
        r.date_by_row[row] = 46354 - 7 * row;
        r.adjusted_score_by_row[row] = 199;
        r.preslope_differential_by_row[row] = 127.7f;
        r.slope_differential_by_row[row] = 114.1f;
        r.tournament_differential_by_row[row] = row % 2 ? 114.1f : 0;
    }
    return r;
}

scores::AllCourseRecord many_courses() {
    scores::AllCourseRecord r;
    r.start_date = platform::day_number(QDate(2001, 9, 30));
    r.player_name = kPlayer;
    r.rounds_played = 9999;
    r.total_front_nine_strokes = r.total_back_nine_strokes = 9999 * 891.0;
    r.total_strokes = 9999 * 1782.0f;
    r.best_front_nine_score = r.best_back_nine_score = 891;
    r.best_score = 1782;
    r.highest_score = 1782;
    r.total_others = 9999 * 18.0f;
    r.total_bogeys = r.total_pars = r.total_birdies = r.total_eagles = r.total_double_eagles = 1;
    r.total_fairways_hit = r.total_fairway_holes = 9999 * 14.0f;
    r.total_greens_in_regulation = 9999 * 18.0;
    r.total_penalty_strokes = 9999 * 99.0;
    r.total_sand_saves = r.total_sand_save_attempts = r.total_bunker_shots = 9999 * 18.0f;
    r.total_front_nine_putts = r.total_back_nine_putts = 9999 * 891.0;
    r.total_putts = 9999 * 1782.0;
    r.total_putts_on_greens_in_regulation = 9999 * 1782.0f;
    r.total_three_putt_greens = 9999 * 18.0;
    r.most_over_par_holes = 18;
    r.total_par3_strokes = r.total_par4_strokes = r.total_par5_strokes = 9999 * 594.0f;
    r.count_par3_holes_played = r.count_par4_holes_played = r.count_par5_holes_played = 9999 * 6.0f;
    return r;
}

struct Printout {
    const char* name;
    std::function<void()> print;
    bool too_wide;  // its own lines, typed text aside, are wider than A4 or Letter give at the fonts asked for
};

std::vector<Printout> printouts() {
    static const course::CourseRecord course = wide_course(fixture::eight_rounds());
    return {
        {"general statistics report", [] { stats::print_general_statistics_report(course); }, false},
        {"around the greens report", [] { stats::print_around_the_green_report(course); }, false},
        {"averages report", [] { stats::print_averages_report(course); }, false},
        {"hole by hole report", [] { stats::print_hole_by_hole_report(wide_course(fixture::four_rounds())); }, false},
        {"combined statistics report", [] { stats::print_all_course_report(many_courses()); }, false},
        {"handicap report", [] { handicap::print_handicap_report(highest_scores()); }, false},
        {"blank scorecards", [] { stats::print_blank_scorecards(course, 3); }, true},
        // Every card of every course: its fairways line is the widest.
        {"blank scorecards of short names", [] { stats::print_blank_scorecards(fixture::eight_rounds(), 2); }, true},
        {"scorecard",
         [] {
             scores::ScorecardInfo info = every_block();
             scores::print_scorecard(wide_course(sample::pine_valley()), round_of_99s(), 46354, info);
         },
         false},
        {"scorecard of an ordinary round",
         [] {
             scores::ScorecardInfo info;
             scores::print_scorecard(sample::pine_valley(), sample::round_of_77(), 46354, info);
         },
         false},
    };
}

// The characters of `text` that `other` lacks, blanks aside, each as often
// as it is short.
QString lacking(const QString& text, const QString& other) {
    QString rest = other, out;
    for (QChar ch : text) {
        if (ch.isSpace()) continue;
        const qsizetype at = rest.indexOf(ch);
        if (at < 0)
            out += ch;
        else
            rest.remove(at, 1);
    }
    return out;
}

TEST(Printouts, EveryWordLiesInsideThePrintableWidthOnA4AndLetter) {
    constexpr double kMargin = 36;     // half an inch all round
    constexpr double kHair = 0.25;     // the reader rounds its boxes
    const struct {
        Paper paper;
        const char* name;
        double width, height;
    } papers[] = {{Paper::a4, "A4", 595.28, 841.89}, {Paper::letter, "Letter", 612, 792}};

    for (const Printout& printout : printouts()) {
        SCOPED_TRACE(printout.name);
        for (const auto& paper : papers) {
            SCOPED_TRACE(paper.name);
            platform::ScriptedResponder script;
            QString asked;  // what the page operations were given, at the paper's locale
            const auto pdf = testing_support::print_through_pdf(
                [&] {
                    {
                        platform::RecordingPrinter rec;
                        printout.print();
                        for (const auto& line : rec.lines()) asked += platform::RecordingPrinter::layout(line);
                    }
                    printout.print();
                },
                paper.paper);
            ASSERT_EQ(pdf.file_names.size(), 1);
            ASSERT_FALSE(pdf.words.empty());
            QString printed;
            QStringList outside;
            std::map<int, double> reach;  // of each page
            for (const PdfWord& w : pdf.words) {
                reach[w.page] = std::max(reach[w.page], w.right);
                printed += w.text;
                ASSERT_NEAR(w.page_width, paper.width, 0.5);
                ASSERT_NEAR(w.page_height, paper.height, 0.5);
                if (w.left < kMargin - kHair || w.right > paper.width - kMargin + kHair ||
                    w.bottom > paper.height - kMargin + kHair)
                    outside << QStringLiteral("\"%1\" on page %2 at %3 to %4")
                                   .arg(w.text).arg(w.page).arg(w.left).arg(w.right);
            }
            EXPECT_TRUE(outside.isEmpty()) << outside.join(u'\n').toStdString();
            // A page too wide is drawn just small enough: its widest line reaches
            // the margin, within a character (the reader's widths and the
            // printer's differ a little).
            if (printout.too_wide) {
                for (const auto& [page, right] : reach) EXPECT_GT(right, paper.width - kMargin - 5) << "page " << page;
            }
            // Nothing lost past an edge: every character asked for is on paper.
            // The font joins some letters (ff, fi) into one glyph.
            printed = printed.normalized(QString::NormalizationForm_KC);
            EXPECT_EQ(lacking(asked, printed).toStdString(), "") << "lost";
            EXPECT_EQ(lacking(printed, asked).toStdString(), "") << "gained";
        }
    }
}

}  // namespace
