/*
 * Builds records with very wide figures, puts them into the real statistics windows and measures
 * whether text and pictures fit. Two course records feed the windows that take one, and an
 * all-course record reaches its window through a file. The helpers compare text widths with the
 * room in labels, cells and headings. The fixture sets today's date and writes the pictures to a
 * temporary program directory first, so that the windows built in the test bodies find both in
 * place.
 */
#include "stats/charts_window.h"
#include "stats/last20_window.h"
#include "stats/all_course_stats_window.h"
#include "stats/hole_stats_window.h"
#include "stats/hole_percentages_window.h"
#include "stats/general_stats_window.h"

#include "platform/dates.h"
#include "platform/grid.h"
#include "platform/paths.h"
#include "scores/all_course_file.h"

#include "../support/shown_apart.h"
#include "../support/shown_whole.h"
#include "../support/test_support.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace stats;
using testing_support::child;
using testing_support::text_shortfall;

namespace {

using course::int16;

// Eighteen of the widest round the save takes, 99 strokes and 99 putts on
// every hole of a par-3 course: 18 of them fill the 16-bit stroke total.
// Its cards fill the last-20 grid with every column at its widest.
course::CourseRecord widest_rounds() {
    course::CourseRecord c;
    c.player_name = "Max Wide";
    c.tee_name = "Back";
    c.first_round_date = platform::day_number(QDate(2026, 9, 30));
    c.last_round_date = platform::day_number(QDate(2026, 12, 20));
    // One more round would overflow: 18 x 1782 = 32076 fits in 16 bits, but 19 x 1782 = 33858
    // passes the limit of 32767. The totals below are multiplied from this count.
    const int rounds = 18;
    c.rounds_played = rounds;
    c.fairway_holes = 1;
    for (int h = 1; h <= 18; ++h) {
        c.par_by_hole[h] = 3;
        c.handicap_by_hole[h] = static_cast<int16>(h);
        c.total_strokes_by_hole[h] = 99 * rounds;
    }
    c.total_front_nine_strokes = c.total_back_nine_strokes = 891 * rounds;
    c.total_strokes = 1782 * rounds;
    // Nine holes at 99 strokes give 891 and eighteen give 1782. Since the rounds are all alike,
    // best and highest agree.
    c.best_score = c.highest_score = 1782;
    c.best_front_nine_score = c.best_back_nine_score = 891;
    c.total_front_nine_putts = c.total_back_nine_putts = 891 * rounds;
    c.total_putts = 1782 * rounds;
    c.lowest_front_nine_putts = c.lowest_back_nine_putts = 891;
    c.lowest_putts = 1782;
    c.count_par3_holes_played = 18 * rounds;
    c.total_par3_strokes = 1782 * rounds;
    c.count_holes_by_length_class[7] = 18;
    c.total_strokes_by_length_class[7] = 1782 * rounds;
    c.total_others = 18 * rounds;
    c.total_three_putt_greens = 18 * rounds;
    c.total_fairways_hit = rounds;
    // 32767 is the largest signed 16-bit value, so these two counts are five digits wide.
    c.total_penalty_strokes = 32767;
    c.total_bunker_shots = 32767;
    c.total_sand_saves = c.total_sand_save_attempts = 999;
    c.most_over_par_holes = 18;
    c.total_stableford_points = 0;
    c.count_stableford_rounds = rounds;
    c.highest_stableford_points = 0;
    c.lowest_stableford_points = 0;
    c.last20_count = c.last20_card_count = 20;
    // The lists count from 1, and the card scores are indexed by hole first and by entry second.
    for (size_t i = 1; i <= 20; ++i) {
        c.last20_score[i] = 1782;
        for (int h = 1; h <= 18; ++h) c.last20_card_score_by_hole[h][i] = 99;
        c.last20_card_putts[i] = 1782;
        c.last20_card_greens_in_regulation[i] = 18;
        c.last20_card_fairways_hit[i] = 18;
    }
    return c;
}

// A full file of ordinary high scores: 300 rounds of 100 to 144 on a par-72
// course, totals near the 16-bit limits, and cards of 144 with hole scores
// up to 11.
course::CourseRecord many_high_rounds() {
    course::CourseRecord c;
    c.player_name = "Ann Reid";
    c.tee_name = "Championship";
    c.first_round_date = platform::day_number(QDate(2016, 5, 8));
    c.last_round_date = platform::day_number(QDate(2026, 12, 20));
    const int rounds = 300;
    c.rounds_played = rounds;
    c.fairway_holes = 14;
    // Index 0 is padding, so that pars[h] takes the hole number directly. Each nine adds up to 36,
    // with four par 3s, ten par 4s and four par 5s over the round; the counts of holes played
    // below repeat that split.
    const int pars[19] = {0, 4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4};
    for (int h = 1; h <= 18; ++h) {
        c.par_by_hole[h] = static_cast<int16>(pars[h]);
        c.handicap_by_hole[h] = static_cast<int16>(19 - h);
        // Keeps the hole totals different but four digits wide: hole 1, a par 4, gets 7 x 300 - 7
        // = 2093, and hole 18, also a par 4, gets 7 x 300 - 126 = 1974.
        c.total_strokes_by_hole[h] = static_cast<int16>((pars[h] + 3) * rounds - 7 * h);
        c.total_bogeys_by_hole[h] = static_cast<int16>(rounds - 1);
        c.total_pars_by_hole[h] = 1;
    }
    // The nines must add up to the round total, 16350 + 16400 = 32750, which is 17 below the
    // 16-bit limit. The par totals further down, 7350 + 19800 + 5600, reach the same 32750, so a
    // change to one needs a change to the others.
    c.total_front_nine_strokes = 16350;
    c.total_back_nine_strokes = 16400;
    c.total_strokes = 32750;
    c.best_score = 100;
    c.best_front_nine_score = 48;
    c.best_back_nine_score = 49;
    c.highest_score = 144;
    c.count_under_100 = 0;
    c.total_front_nine_putts = 6300;
    c.total_back_nine_putts = 6450;
    c.total_putts = 12750;
    c.lowest_front_nine_putts = 18;
    c.lowest_back_nine_putts = 19;
    c.lowest_putts = 38;
    c.count_par3_holes_played = 4 * rounds;
    c.count_par4_holes_played = 10 * rounds;
    c.count_par5_holes_played = 4 * rounds;
    c.total_par3_strokes = 7350;
    c.total_par4_strokes = 19800;
    c.total_par5_strokes = 5600;
    // Two holes in each of nine classes make up the 18. With 3600 strokes over 2 x 300 holes, a
    // class averages 6.00.
    for (int k = 1; k <= 9; ++k) {
        c.count_holes_by_length_class[k] = 2;
        c.total_strokes_by_length_class[k] = 3600;
    }
    c.total_one_putt_greens = 1;
    c.total_two_putt_greens = 2700;
    c.total_three_putt_greens = 2699;
    c.total_chip_ins = 1;
    c.total_greens_in_regulation = 7;
    // 15 putts on 7 greens is 2.142857 and so on without end, so the width of the average depends
    // on its being rounded.
    c.total_putts_on_greens_in_regulation = 15;
    // One short of the 14 x 300 = 4200 possible fairways: the share, 99.98%, rounds to 100.0% at
    // one decimal, the widest a share can be.
    c.total_fairways_hit = 4199;
    c.total_bogeys = 5399;
    c.total_pars = 1;
    c.total_birdies = 1;
    c.total_others = 4;
    c.total_penalty_strokes = 2999;
    c.total_bunker_shots = 1999;
    c.total_sand_saves = 3;
    c.total_sand_save_attempts = 900;
    c.most_pars = 9;
    c.most_over_par_holes = 18;
    c.total_stableford_points = 3000;
    c.count_stableford_rounds = rounds;
    c.highest_stableford_points = 18;
    c.lowest_stableford_points = 1;
    c.last20_count = c.last20_card_count = 20;
    for (size_t i = 1; i <= 20; ++i) {
        int out = 0, in = 0;
        for (int h = 1; h <= 18; ++h) {
            // Adds 2, 4 or 6 to par by the remainder of h + i, so three holes in a row add 12 and
            // a nine adds 36. Each card is therefore 72 out and 72 in, 144 in all, though the hole
            // scores shift from card to card. Hole 4 on card 1 has remainder 2 and scores 5 + 2 +
            // 4 = 11, the highest there is.
            const auto s = static_cast<int16>(pars[h] + 2 + (h + static_cast<int>(i)) % 3 * 2);
            c.last20_card_score_by_hole[h][i] = s;
            (h <= 9 ? out : in) += s;
        }
        // Summed from the card just written, so that the listed score and its card cannot
        // disagree.
        c.last20_score[i] = static_cast<int16>(out + in);
        c.last20_card_putts[i] = 45;
        c.last20_card_greens_in_regulation[i] = 1;
        c.last20_card_fairways_hit[i] = 3;
    }
    return c;
}

// The all-course file of a lifetime of such rounds, over many courses: its
// totals are not held to 16 bits.
scores::AllCourseRecord lifetime_of_rounds() {
    scores::AllCourseRecord a;
    a.start_date = platform::day_number(QDate(1997, 9, 30));
    a.player_name = "Ann Reid";
    a.rounds_played = 6000;
    // The .0 makes the product a double. The round total two lines down is 10,692,000, far beyond
    // what a course record's 16-bit totals can hold.
    a.total_front_nine_strokes = 6000 * 891.0;
    a.total_back_nine_strokes = 6000 * 891.0;
    a.total_strokes = 6000 * 1782.0;
    a.best_front_nine_score = a.best_back_nine_score = 891;
    a.best_score = 1782;
    a.total_others = 6000 * 18;
    a.total_bogeys = a.total_pars = a.total_birdies = a.total_eagles = a.total_double_eagles = 1;
    a.total_fairways_hit = 6000 * 14;
    a.total_fairway_holes = 6000 * 14;
    a.total_greens_in_regulation = 6000 * 18;
    a.total_penalty_strokes = 999999;
    a.total_sand_saves = a.total_sand_save_attempts = 99999;
    a.total_bunker_shots = 999999;
    a.count_front_nine_under_40 = a.count_back_nine_under_40 = a.count_under_100 = a.count_under_90 =
        a.count_under_80 = a.count_under_70 = 6000;
    a.total_front_nine_putts = a.total_back_nine_putts = 6000 * 891.0;
    a.total_putts = 6000 * 1782.0;
    // 99 putts on each of 108,000 greens, which equals total_putts because every green counts as
    // hit.
    a.total_putts_on_greens_in_regulation = 6000 * 18 * 99.0;
    a.total_one_putt_greens = a.total_two_putt_greens = a.total_three_putt_greens = a.total_chip_ins = 6000 * 18;
    a.highest_score = 1782;
    a.most_under_par_holes = a.most_pars = 18;
    a.most_over_par_holes = 18;
    // 99 strokes on a single hole give an average of 99, two digits before the point, from small
    // operands.
    a.total_par3_strokes = a.total_par4_strokes = a.total_par5_strokes = 99;
    a.count_par3_holes_played = a.count_par4_holes_played = a.count_par5_holes_played = 1;
    return a;
}

// Every label of a window shows its whole text.
void expect_labels_whole(const QWidget& w, const QString& when) {
    // findChildren also returns nested and hidden labels, so those not on view are measured too.
    // The checks are non-fatal, so one run names each label that falls short.
    for (const QLabel* l : w.findChildren<QLabel*>())
        EXPECT_EQ(text_shortfall(l), 0) << l->objectName().toStdString() << " \"" << l->text().toStdString()
                                         << "\" " << when.toStdString();
}

// Every cell of the grid holds its text in its visual rectangle less the
// grid's text margin, drawn without an ellipsis; every heading fits its
// section in the font it is given.
void expect_grid_whole(const platform::Grid& g, const QString& when) {
    // With eliding on, Qt would replace the end of an overlong text with an ellipsis, and the
    // figure would lose digits.
    EXPECT_EQ(g.textElideMode(), Qt::ElideNone);
    for (int r = 0; r < g.rowCount(); ++r) {
        for (int c = 0; c < g.columnCount(); ++c) {
            const QTableWidgetItem* item = g.item(r, c);
            if (!item || item->text().isEmpty()) continue;
            // The margins are asked for cell by cell, since they are worked out from the font and
            // the text itself. What is left of the cell's width after both side margins is the
            // room for the figure.
            const QMargins m = platform::Grid::text_margins(QFontMetrics(g.font()), item->text());
            const int room = g.visualItemRect(item).width() - m.left() - m.right();
            EXPECT_LE(QFontMetrics(g.font()).horizontalAdvance(item->text()), room)
                << "row " << r + 1 << " column " << c + 1 << " \"" << item->text().toStdString() << "\" "
                << when.toStdString();
        }
    }
    // Shared by the two header loops. A heading is measured in its own item's font, which can
    // differ from that of the cells, and must leave three pixels of its section free. A missing or
    // empty heading is passed over, not failed.
    const auto heading_fits = [&](const QTableWidgetItem* h, int width, const char* which, int n) {
        if (!h || h->text().isEmpty()) return;
        EXPECT_LE(QFontMetrics(h->font()).horizontalAdvance(h->text()), width - 3)
            << which << " " << n << " \"" << h->text().toStdString() << "\" " << when.toStdString();
    };
    for (int c = 0; c < g.columnCount(); ++c)
        heading_fits(g.horizontalHeaderItem(c), g.columnWidth(c), "heading of column", c + 1);
    // Row numbers share one width, that of the vertical header, whereas each column has its own.
    for (int r = 0; r < g.rowCount(); ++r)
        heading_fits(g.verticalHeaderItem(r), g.verticalHeader()->width(), "number of row", r + 1);
}

// Slots connected directly have run by the time click() returns, so a caller can measure the new
// screen on its next line. Qt ignores click() on a disabled button.
void click(const QWidget& w, const char* button) { child<QPushButton>(&w, button)->click(); }

// googletest makes a new fixture object for each test, so no two tests share a picture directory.
// If an ASSERT in SetUp fails, the test body is skipped but TearDown still runs.
class FiguresShownWhole : public ::testing::Test {
protected:
    void SetUp() override {
        // The day after the last round in both course records, so their dates lie in the past
        // whenever the tests run.
        platform::set_today_for_testing(QDate(2026, 12, 21));
        // The program's pictures at the sizes it ships them.
        ASSERT_TRUE(dir_.isValid());
        // A new QImage holds uninitialised pixels, so each picture is filled before it is saved.
        QImage golfer(144, 192, QImage::Format_RGB32);
        golfer.fill(Qt::black);
        ASSERT_TRUE(golfer.save(dir_.filePath("golfer.png")));
        QImage panel(152, 344, QImage::Format_RGB32);
        panel.fill(Qt::darkGreen);
        ASSERT_TRUE(panel.save(dir_.filePath("general_stats.png")));
        platform::set_program_dir_for_testing(dir_.path());
    }
    // Both settings are made through free functions and would outlive the fixture. They are
    // replaced here, before dir_ is destroyed and its files are deleted.
    void TearDown() override {
        platform::set_program_dir_for_testing(QString());
        platform::set_today_for_testing(QDate());
    }
    QTemporaryDir dir_;
};

// Each window, filled from each fixture and on each of its screens, shows
// every figure whole.
TEST_F(FiguresShownWhole, InEveryStatisticsWindow) {
    // The array outlives every window built in the loop. That matters because a window can go on
    // reading the record it was given after it is built.
    const struct {
        const char* name;
        course::CourseRecord course;
    } courses[] = {{"widest rounds", widest_rounds()}, {"many high rounds", many_high_rounds()}};
    for (const auto& [name, c] : courses) {
        const QString of = QStringLiteral("with %1").arg(QLatin1String(name));
        {
            Last20Window w(c);
            expect_grid_whole(*w.grid(), of);
            expect_labels_whole(w, of);
            // The grid stays inside its panel.
            EXPECT_TRUE(w.grid()->parentWidget()->contentsRect().contains(w.grid()->geometry())) << of.toStdString();
        }
        {
            HoleStatsWindow w(c);
            expect_labels_whole(w, of);
        }
        // The first and the last hole. This window takes finished percentages, not the course
        // record, so they are worked out here and handed over.
        for (int hole : {1, 18}) {
            HolePercentagesWindow w;
            w.show_percentages(hole_percentages(c, hole));
            expect_labels_whole(w, of + QStringLiteral(", hole %1").arg(hole));
        }
        {
            GeneralStatsWindow w(c);
            // The four screens write into the same labels, so each must be measured before the
            // next click replaces its text. Command6 is left out because it closes the window.
            for (const char* screen : {"Command2", "Command9", "Command7", "Command8"}) {
                click(w, screen);
                expect_labels_whole(w, of + QStringLiteral(" on ") + QLatin1String(screen));
            }
        }
        {
            ChartsWindow w(c);
            expect_labels_whole(w, of);
        }
    }

    const QString path = dir_.filePath("lifetime.hty");
    // This window loads from a path, so the record makes the trip through the file format. A
    // failed write or load ends the test, as measuring a window without its figures would prove
    // nothing.
    ASSERT_TRUE(scores::write_all_course_file(path, lifetime_of_rounds()));
    AllCourseStatsWindow w;
    ASSERT_TRUE(w.load(path));
    for (const char* screen : {"Command1", "Command2", "Command3"}) {
        click(w, screen);
        expect_labels_whole(w, QStringLiteral("lifetime on ") + QLatin1String(screen));
    }
}

// Each picture is drawn whole at the size of its place.
TEST_F(FiguresShownWhole, PicturesFillTheirPlaces) {
    // The first two windows are given no figures, since just their pictures are examined.
    HolePercentagesWindow six;
    testing_support::expect_picture_fills(child<QLabel>(&six, "Image1"));
    AllCourseStatsWindow all;
    testing_support::expect_picture_fills(child<QLabel>(&all, "Image1"));
    // The general statistics picture is tiled over its panel: the panel is
    // the picture's own size, so it shows once, whole.
    const course::CourseRecord c = many_high_rounds();
    GeneralStatsWindow stats(c);
    // SetUp wrote this picture at 152 x 344. A larger panel would show part of a second tile, and
    // a smaller one would cut the picture off.
    EXPECT_EQ(child<QWidget>(&stats, "Picture1")->size(), QImage(dir_.filePath("general_stats.png")).size());
}

// The last-20 grid, from each fixture and scrolled to either end: every
// figure and heading stands clear of its cell's lines and of its
// neighbours, so that two scores never read as one number.
TEST_F(FiguresShownWhole, Last20FiguresStandApart) {
    const struct {
        const char* name;
        course::CourseRecord course;
    } courses[] = {{"widest rounds", widest_rounds()}, {"many high rounds", many_high_rounds()}};
    for (const auto& [name, c] : courses) {
        Last20Window w(c);
        w.show();
        const QString of = QStringLiteral("with %1").arg(QLatin1String(name));
        testing_support::expect_grid_figures_apart(w.grid(), of);
        // Scrolling changes which rows are in view and where their lines fall, so the same check
        // runs again at the far end.
        w.grid()->scrollToBottom();
        testing_support::expect_grid_figures_apart(w.grid(), of + QStringLiteral(", at the end"));
    }
}

}  // namespace
