#include "scores/round_save.h"

#include "course/course_file.h"
#include "scores/all_course_file.h"

#include "../support/test_files.h"

#include <QList>
#include <gtest/gtest.h>
#include <cfloat>
#include <map>

using course::CourseRecord;
using course::CourseWriterKind;
using scores::RoundEntry;
using scores::SaveRefusal;
using testing_support::data_file;
using testing_support::read_bytes;

namespace {

using Holes = std::array<int, 18>;

// Par 4 everywhere unless told, hole handicap = hole number, 380 yards.
CourseRecord plain_course(const Holes& pars = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}) {
    CourseRecord c;
    for (int h = 1; h <= 18; ++h) {
        c.par_by_hole[h] = static_cast<course::int16>(pars[h - 1]);
        c.handicap_by_hole[h] = static_cast<course::int16>(h);
        c.length_by_hole[h] = 380;
    }
    c.first_round_date = c.last_round_date = 46000;
    return c;
}

// A scorecard as the window leaves it: per-hole values and the four sums.
RoundEntry card(const Holes& scores, const Holes& putts) {
    RoundEntry r;
    for (int h = 1; h <= 18; ++h) {
        r.round_score_by_hole[h] = static_cast<course::int16>(scores[h - 1]);
        r.round_putts_by_hole[h] = static_cast<course::int16>(putts[h - 1]);
        (h <= 9 ? r.round_front_nine_score : r.round_back_nine_score) += r.round_score_by_hole[h];
        (h <= 9 ? r.round_front_nine_putts : r.round_back_nine_putts) += r.round_putts_by_hole[h];
    }
    return r;
}

const Holes kTwoPutts = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
const Holes kAllFours = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};

// The round that the hand-worked files round_before.crs / round_after.crs
// describe: front 38 (birdies on 3 and 7, double bogey on 4), back 40
// (double bogey on 17), a chip-in on 6, nine greens in regulation.
RoundEntry worked_round() {
    RoundEntry r = card({4, 5, 2, 6, 5, 3, 4, 5, 4, 4, 4, 5, 4, 5, 3, 4, 7, 4},
                        {2, 1, 1, 3, 2, 0, 1, 2, 2, 2, 2, 2, 1, 2, 2, 2, 3, 2});
    r.round_fairways_hit = 9;
    r.round_sand_saves = 1;
    r.round_penalty_strokes = 2.5f;
    r.round_sand_save_attempts = 1.5f;
    r.round_bunker_shots = 2.5f;
    return r;
}

CourseRecord read_fixture(const char* name) {
    auto c = course::read_course_file(data_file(QString::fromLatin1(name)));
    EXPECT_TRUE(c.has_value()) << name;
    return c.value_or(CourseRecord());
}

TEST(RoundSave, KnownCourseTakesTheRoundAsWorkedOutByHand) {
    const CourseRecord before = read_fixture("round_before.crs");
    const RoundEntry typed = worked_round();
    const auto result = scores::add_round(before, typed, 46020, QStringLiteral("12"));
    ASSERT_EQ(result.refusal, SaveRefusal::none);

    const QList<QByteArray> expected = read_bytes(data_file("round_after.crs")).split('\n');
    const QList<QByteArray> written =
        course::course_file_bytes(result.course, CourseWriterKind::round_save).split('\n');
    ASSERT_EQ(written.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(written[i], expected[i]) << "line " << i + 1;

    const RoundEntry& r = result.round;
    EXPECT_EQ(r.round_chip_ins, 1);
    EXPECT_EQ(r.round_one_putt_greens, 4);
    EXPECT_EQ(r.round_two_putt_greens, 11);
    EXPECT_EQ(r.round_three_putt_greens, 2);
    EXPECT_EQ(r.round_greens_in_regulation, 9);
    EXPECT_EQ(r.round_putts_on_greens_in_regulation, 16);
    EXPECT_EQ(r.round_pars, 10);
    EXPECT_EQ(r.round_bogeys, 4);
    EXPECT_EQ(r.round_birdies, 2);
    EXPECT_EQ(r.round_others, 2);
    EXPECT_EQ(r.round_eagles + r.round_double_eagles, 0);
    EXPECT_EQ(r.round_stableford_by_par, 30);
    EXPECT_EQ(r.round_stableford_points, 42);
    EXPECT_EQ(r.round_standard_adjusted_score, (std::array<float, 5>{0, 76, 78, 78, 78}));
    EXPECT_EQ(r.round_usga_adjusted_score, (std::array<float, 5>{0, 77, 78, 78, 78}));
    // What the user typed stays as typed.
    EXPECT_EQ(r.round_penalty_strokes, 2.5f);
    EXPECT_EQ(r.round_score_by_hole, typed.round_score_by_hole);
    EXPECT_TRUE(result.new_best);
    EXPECT_TRUE(result.holes_in_one.empty());

    const scores::RoundFigures shown = {
        .one_putt_greens = " 4",
        .two_putt_greens = " 11",
        .three_putt_greens = " 2",
        .average_par3 = "3.00",
        .average_par4 = "4.50",
        .average_par5 = "5.25",
        .double_eagles = " 0",
        .eagles = " 0",
        .birdies = " 2",
        .pars = " 10",
        .bogeys = " 4",
        .others = " 2",
        .greens_in_regulation = " 9",
        .chip_ins = " 1",
        .putts_per_green_in_regulation = "1.78",
        .stableford_by_par = " 30",
        .stableford_points = " 42",
        .standard_adjusted_score = {"", " 76", " 78", " 78", " 78"},
        .usga_adjusted_score = {"", " 77", " 78", " 78", " 78"},
    };
    EXPECT_EQ(scores::round_figures(r), shown);
}

// The all-course file adds a round from what its save kept on it, so the
// two files count the same of it.
TEST(RoundSave, TheAllCourseFileCountsTheRoundAsTheCourseDoes) {
    const CourseRecord before = read_fixture("round_before.crs");
    const auto result = scores::add_round(before, worked_round(), 46020, QStringLiteral("12"));
    ASSERT_EQ(result.refusal, SaveRefusal::none);
    const CourseRecord& after = result.course;
    scores::AllCourseRecord all;
    scores::add_round_to_all_course_record(all, result.round, after, 46020);

    auto added = [&](auto field) { return static_cast<double>(after.*field) - static_cast<double>(before.*field); };
    EXPECT_EQ(all.count_under_100, added(&CourseRecord::count_under_100));
    EXPECT_EQ(all.count_under_90, added(&CourseRecord::count_under_90));
    EXPECT_EQ(all.count_under_80, added(&CourseRecord::count_under_80));
    EXPECT_EQ(all.count_under_70, added(&CourseRecord::count_under_70));
    EXPECT_EQ(all.count_front_nine_under_40, added(&CourseRecord::count_front_nine_under_40));
    EXPECT_EQ(all.count_back_nine_under_40, added(&CourseRecord::count_back_nine_under_40));
    EXPECT_EQ(all.total_chip_ins, added(&CourseRecord::total_chip_ins));
    EXPECT_EQ(all.total_one_putt_greens, added(&CourseRecord::total_one_putt_greens));
    EXPECT_EQ(all.total_two_putt_greens, added(&CourseRecord::total_two_putt_greens));
    EXPECT_EQ(all.total_three_putt_greens, added(&CourseRecord::total_three_putt_greens));
    EXPECT_EQ(all.total_par3_strokes, added(&CourseRecord::total_par3_strokes));
    EXPECT_EQ(all.total_par4_strokes, added(&CourseRecord::total_par4_strokes));
    EXPECT_EQ(all.total_par5_strokes, added(&CourseRecord::total_par5_strokes));
    EXPECT_EQ(all.count_par3_holes_played, added(&CourseRecord::count_par3_holes_played));
    EXPECT_EQ(all.count_par4_holes_played, added(&CourseRecord::count_par4_holes_played));
    EXPECT_EQ(all.count_par5_holes_played, added(&CourseRecord::count_par5_holes_played));
    EXPECT_EQ(all.count_par3_holes_played + all.count_par4_holes_played + all.count_par5_holes_played, 18);
    // 38 and 40: under 100, 90 and 80, and a front nine under 40.
    EXPECT_EQ(all.count_under_80 + all.count_under_70 + all.count_front_nine_under_40 +
                  all.count_back_nine_under_40,
              2);
    EXPECT_EQ(all.highest_score, 78);
    EXPECT_EQ(all.most_under_par_holes, 2);
    EXPECT_EQ(all.most_pars, 10);
    EXPECT_EQ(all.most_over_par_holes, 6);
}

TEST(RoundSave, ArgumentsAreLeftAlone) {
    const CourseRecord before = read_fixture("round_before.crs");
    CourseRecord course = before;
    const RoundEntry typed = worked_round();
    RoundEntry round = typed;
    scores::add_round(course, round, 46020, QStringLiteral("12"));
    EXPECT_EQ(course, before);
    EXPECT_EQ(round, typed);
}

TEST(RoundSave, FirstRoundSetsTheBestsWithoutANewBest) {
    const auto result = scores::add_round(plain_course(), card(kAllFours, kTwoPutts), 46000, QString());
    const CourseRecord& c = result.course;
    EXPECT_FALSE(result.new_best);
    EXPECT_EQ(c.rounds_played, 1);
    EXPECT_EQ(c.best_score, 72);
    EXPECT_EQ(c.best_front_nine_score, 36);
    EXPECT_EQ(c.best_back_nine_score, 36);
    EXPECT_EQ(c.lowest_front_nine_putts, 18);
    EXPECT_EQ(c.lowest_back_nine_putts, 18);
    EXPECT_EQ(c.lowest_putts, 36);
    // No course handicap: no strokes; 18 pars give 36 points, both highest and lowest.
    EXPECT_EQ(result.round.round_stableford_points, 36);
    EXPECT_EQ(c.highest_stableford_points, 36);
    EXPECT_EQ(c.lowest_stableford_points, 36);
    EXPECT_EQ(c.count_stableford_rounds, 1);
    EXPECT_EQ(c.last20_count, 1);
    EXPECT_EQ(c.last20_card_count, 1);
    EXPECT_EQ(c.last20_score[1], 72);
    EXPECT_EQ(c.last20_card_score_by_hole[18][1], 4);
    EXPECT_EQ(c.highest_score, 72);
    EXPECT_EQ(c.most_pars, 18);
    EXPECT_EQ(c.course_handicap, 0);
}

TEST(RoundSave, OnlyAStrictlyLowerTotalIsANewBest) {
    struct Case {
        int best, front_best, back_best;
        Holes scores;
        bool new_best;
        int best_after, front_after, back_after;
    };
    const Holes s72 = kAllFours;
    const Holes s71 = {4, 4, 4, 4, 4, 4, 4, 4, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4};
    const Holes s75 = {3, 3, 3, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 4, 4, 4};  // front 33, back 42
    const Case cases[] = {
        {72, 36, 36, s72, false, 72, 36, 36},  // a tie
        {72, 36, 36, s71, true, 71, 35, 36},
        {72, 36, 36, s75, false, 72, 33, 36},  // a best nine inside a worse round
    };
    for (const Case& k : cases) {
        CourseRecord c = plain_course();
        c.rounds_played = 1;
        c.best_score = static_cast<course::int16>(k.best);
        c.best_front_nine_score = static_cast<course::int16>(k.front_best);
        c.best_back_nine_score = static_cast<course::int16>(k.back_best);
        const auto result = scores::add_round(c, card(k.scores, kTwoPutts), 46000, QString());
        EXPECT_EQ(result.new_best, k.new_best) << k.best_after;
        EXPECT_EQ(result.course.best_score, k.best_after);
        EXPECT_EQ(result.course.best_front_nine_score, k.front_after);
        EXPECT_EQ(result.course.best_back_nine_score, k.back_after);
    }
}

TEST(RoundSave, RoundsUnderTheMarks) {
    struct Case {
        Holes scores;
        int under100, under90, under80, under70, front40, back40;
    };
    const Case cases[] = {
        // 68, the back nine exactly 40.
        {{3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5}, 1, 1, 1, 1, 1, 0},
        // 80 and 90 are not under themselves; a front of 39 is under 40.
        {{4, 4, 4, 4, 5, 5, 5, 4, 4, 5, 5, 5, 5, 5, 5, 4, 4, 3}, 1, 1, 0, 0, 1, 0},
        {{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 1, 0, 0, 0, 0, 0},
        // 100 is not under 100.
        {{6, 6, 6, 6, 6, 6, 6, 6, 6, 5, 5, 5, 5, 5, 5, 5, 5, 6}, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        const RoundEntry r = card(k.scores, kTwoPutts);
        const auto c = scores::add_round(plain_course(), r, 46000, QString()).course;
        SCOPED_TRACE(r.total_score());
        EXPECT_EQ(c.count_under_100, k.under100);
        EXPECT_EQ(c.count_under_90, k.under90);
        EXPECT_EQ(c.count_under_80, k.under80);
        EXPECT_EQ(c.count_under_70, k.under70);
        EXPECT_EQ(c.count_front_nine_under_40, k.front40);
        EXPECT_EQ(c.count_back_nine_under_40, k.back40);
    }
}

TEST(RoundSave, TwentyFirstRoundShiftsBothListsEachByItsOwnCount) {
    CourseRecord c = plain_course();
    c.rounds_played = 30;
    c.last20_count = 20;
    c.last20_card_count = 20;
    for (int i = 1; i <= 20; ++i) {
        const auto v = static_cast<course::int16>(100 + i);
        c.last20_score[i] = c.last20_front_nine_score[i] = c.last20_back_nine_score[i] = v;
        c.last20_putts[i] = c.last20_front_nine_putts[i] = c.last20_back_nine_putts[i] = v;
        c.last20_fairways_hit[i] = c.last20_greens_in_regulation[i] = v;
        for (int h = 1; h <= 18; ++h) c.last20_card_score_by_hole[h][i] = v;
        c.last20_card_putts[i] = c.last20_card_greens_in_regulation[i] = c.last20_card_fairways_hit[i] = v;
    }
    RoundEntry r = card(kAllFours, kTwoPutts);
    r.round_fairways_hit = 7.5f;  // kept as a whole number, halves to even
    const auto after = scores::add_round(c, r, 46000, QString()).course;
    EXPECT_EQ(after.last20_count, 20);
    EXPECT_EQ(after.last20_card_count, 20);
    for (const course::Last20* list :
         {&after.last20_score, &after.last20_front_nine_score, &after.last20_back_nine_score, &after.last20_putts,
          &after.last20_front_nine_putts, &after.last20_back_nine_putts, &after.last20_fairways_hit,
          &after.last20_greens_in_regulation, &after.last20_card_score_by_hole[1], &after.last20_card_score_by_hole[18],
          &after.last20_card_putts, &after.last20_card_greens_in_regulation, &after.last20_card_fairways_hit}) {
        EXPECT_EQ((*list)[1], 102);  // the second oldest is now the oldest
        EXPECT_EQ((*list)[19], 120);
    }
    EXPECT_EQ(after.last20_score[20], 72);
    EXPECT_EQ(after.last20_front_nine_score[20], 36);
    EXPECT_EQ(after.last20_putts[20], 36);
    EXPECT_EQ(after.last20_fairways_hit[20], 8);
    EXPECT_EQ(after.last20_card_fairways_hit[20], 8);
    EXPECT_EQ(after.last20_card_score_by_hole[5][20], 4);
    EXPECT_EQ(after.last20_card_putts[20], 36);
    // The file keeps entries 1 to 20.
    const auto reread = course::parse_course_file(course::course_file_bytes(after, CourseWriterKind::round_save));
    ASSERT_TRUE(reread.has_value());
    EXPECT_TRUE(std::equal(after.last20_score.begin(), after.last20_score.begin() + 21, reread->last20_score.begin()));

    // A card list that an older file began later keeps its own count.
    c.last20_card_count = 4;
    const auto other = scores::add_round(c, r, 46000, QString()).course;
    EXPECT_EQ(other.last20_count, 20);
    EXPECT_EQ(other.last20_card_count, 5);
    EXPECT_EQ(other.last20_card_putts[5], 36);
    EXPECT_EQ(other.last20_card_putts[6], 106);  // untouched beyond the count
}

TEST(RoundSave, CountsOutsideTheListsNeverIndexBeyondThem) {
    for (int stored : {21, 32767, -1, -32768}) {
        CourseRecord c = plain_course();
        c.last20_count = static_cast<course::int16>(stored);
        c.last20_card_count = static_cast<course::int16>(stored);
        const auto after = scores::add_round(c, card(kAllFours, kTwoPutts), 46000, QString()).course;
        const int expected = stored > 20 ? 20 : 1;
        EXPECT_EQ(after.last20_count, expected) << stored;
        EXPECT_EQ(after.last20_card_count, expected) << stored;
        EXPECT_EQ(after.last20_score[expected], 72) << stored;
        EXPECT_EQ(after.last20_card_putts[expected], 36) << stored;
    }
}

TEST(RoundSave, HoleInOneOnParThreeFourAndFive) {
    struct Case {
        int par;
        int eagles, double_eagles;  // per hole, round and course alike
        int points_no_stroke, points_one_stroke;
    };
    const Case cases[] = {{3, 1, 0, 4, 5}, {4, 0, 1, 5, 6}, {5, 0, 0, 6, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.par);
        Holes pars = kAllFours;
        pars[1] = k.par;  // hole 2, hole handicap 2
        Holes scores = pars;
        scores[1] = 1;
        // Hole 7 is an ace too, so that each one is told.
        pars[6] = 3;
        scores[6] = 1;
        const RoundEntry r = card(scores, {2, 0, 2, 2, 2, 2, 0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
        for (const int handicap : {0, 2}) {
            const auto result = scores::add_round(plain_course(pars), r, 46000, QString::number(handicap));
            const CourseRecord& c = result.course;
            EXPECT_EQ(result.holes_in_one, (std::vector<int>{2, 7}));
            EXPECT_EQ(c.total_eagles_by_hole[2], k.eagles);
            EXPECT_EQ(c.total_double_eagles_by_hole[2], k.double_eagles);
            EXPECT_EQ(c.total_birdies_by_hole[2] + c.total_pars_by_hole[2] + c.total_bogeys_by_hole[2], 0);
            // Hole 7 is an eagle on a par 3.
            EXPECT_EQ(c.total_eagles, k.eagles + 1);
            EXPECT_EQ(c.total_double_eagles, k.double_eagles);
            EXPECT_EQ(c.total_others, 0);
            EXPECT_EQ(result.round.round_eagles, k.eagles + 1);
            EXPECT_EQ(result.round.round_double_eagles, k.double_eagles);
            EXPECT_EQ(result.round.round_others, 0);
            EXPECT_EQ(result.round.round_stableford_by_par, 16 * 2 + 4 + 4 * k.eagles + 5 * k.double_eagles);
            // Sixteen pars: 2 points each without a stroke, 3 on the holes receiving one.
            const int others = handicap == 0 ? 16 * 2 + 4 : 15 * 2 + 3 + 4;
            const int ace = handicap == 0 ? k.points_no_stroke : k.points_one_stroke;
            EXPECT_EQ(result.round.round_stableford_points, others + ace) << "handicap " << handicap;
        }
    }
}

TEST(RoundSave, StrokesReceivedFollowTheCourseHandicap) {
    // Hole handicap = hole number.
    struct Case {
        const char* handicap;
        std::map<int, int> strokes;  // by hole; 0 elsewhere
    };
    std::map<int, int> every_hole;
    for (int h = 1; h <= 18; ++h) every_hole[h] = 1;
    std::map<int, int> nineteen = every_hole;
    nineteen[1] = 2;
    const Case cases[] = {
        {"18", every_hole}, {"19", nineteen}, {"0", {}},
        {"-3", {}},         {"", {}},         {"5.5", {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.handicap);
        const auto result =
            scores::add_round(plain_course(), card(kAllFours, kTwoPutts), 46000, QString::fromLatin1(k.handicap));
        for (int h = 1; h <= 18; ++h) {
            const auto it = k.strokes.find(h);
            EXPECT_EQ(result.net_par_by_hole[h], 4 + (it == k.strokes.end() ? 0 : it->second)) << "hole " << h;
        }
    }
    // Without strokes the points match those against par, but for par − 4.
    Holes pars = kAllFours;
    pars[0] = 5;
    Holes scores = kAllFours;
    scores[0] = 1;
    const auto result = scores::add_round(plain_course(pars), card(scores, kTwoPutts), 46000, QStringLiteral("-2"));
    EXPECT_EQ(result.course.course_handicap, -2);
    EXPECT_EQ(result.round.round_stableford_by_par, 17 * 2);
    EXPECT_EQ(result.round.round_stableford_points, 17 * 2 + 6);
}

TEST(RoundSave, GreensInRegulation) {
    struct Case {
        int par, score, putts;
        bool in_regulation;
    };
    const Case cases[] = {
        {3, 3, 2, true},  {3, 3, 1, false}, {4, 4, 2, true},  {4, 4, 1, false}, {5, 5, 2, true}, {6, 6, 2, true},
        {6, 6, 1, false}, {2, 2, 2, false}, {7, 7, 5, false}, {4, 2, 3, true},  // more putts than strokes
    };
    for (const Case& k : cases) {
        Holes pars = kAllFours, scores = kAllFours, putts = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        pars[0] = k.par;
        scores[0] = k.score;
        putts[0] = k.putts;
        const auto result = scores::add_round(plain_course(pars), card(scores, putts), 46000, QString());
        EXPECT_EQ(result.round.round_greens_in_regulation, k.in_regulation ? 1 : 0) << k.par << " " << k.score;
        EXPECT_EQ(result.round.round_putts_on_greens_in_regulation, k.in_regulation ? k.putts : 0);
        EXPECT_EQ(result.course.total_greens_in_regulation, k.in_regulation ? 1 : 0);
    }
}

TEST(RoundSave, TypedFractionsAreAddedRoundedHalvesToEven) {
    struct Case {
        int total_before;
        float typed;
        int total_after;
    };
    const Case cases[] = {{0, 2.5f, 2}, {1, 2.5f, 4}, {0, 0.5f, 0}, {0, 1.5f, 2},
                          {3, 0.4f, 3}, {3, 0.6f, 4}, {5, -2.5f, 2}};
    for (const Case& k : cases) {
        CourseRecord c = plain_course();
        c.total_penalty_strokes = c.total_sand_save_attempts = c.total_bunker_shots =
            static_cast<course::int16>(k.total_before);
        RoundEntry r = card(kAllFours, kTwoPutts);
        r.round_penalty_strokes = r.round_sand_save_attempts = r.round_bunker_shots = k.typed;
        r.round_fairways_hit = 2.5f;
        r.round_sand_saves = 0.5f;
        const auto after = scores::add_round(c, r, 46000, QString()).course;
        SCOPED_TRACE(k.typed);
        EXPECT_EQ(after.total_penalty_strokes, k.total_after);
        EXPECT_EQ(after.total_sand_save_attempts, k.total_after);
        EXPECT_EQ(after.total_bunker_shots, k.total_after);
        // The single totals keep the fraction; the last-20 lists the rounded value.
        EXPECT_EQ(after.total_fairways_hit, 2.5f);
        EXPECT_EQ(after.total_sand_saves, 0.5f);
        EXPECT_EQ(after.last20_fairways_hit[1], 2);
    }
}

TEST(RoundSave, LengthClassesByUnit) {
    // Par 3 of 120: short in yards, medium in metres; par 5 of 521: medium
    // in both; par 4 of 321: short in yards, medium in metres.
    Holes pars = kAllFours;
    pars[0] = 3;
    pars[1] = 5;
    CourseRecord c = plain_course(pars);
    c.length_by_hole[1] = 120;
    c.length_by_hole[2] = 521;
    c.length_by_hole[3] = 411;  // long par 4 in yards, long in metres too
    c.length_by_hole[4] = 321;  // short par 4 in yards, medium in metres
    Holes scores = kAllFours;
    scores[0] = 3;
    scores[1] = 6;
    const RoundEntry r = card(scores, kTwoPutts);
    struct Case {
        int unit;
        std::array<int, 10> totals;
    };
    // Classes 1..9: short par 3, 4, 5, medium par 3, 4, 5, long par 3, 4, 5.
    // Holes 5..18 are 380: medium par 4 in yards, long par 4 in metres.
    const Case cases[] = {
        {0, {0, 3, 4, 0, 0, 14 * 4, 6, 0, 4, 0}},
        {88, {0, 3, 4, 0, 0, 14 * 4, 6, 0, 4, 0}},
        {1, {0, 0, 0, 0, 3, 4, 6, 0, 14 * 4 + 4, 0}},
        // A mark no save writes is yards.
        {2, {0, 3, 4, 0, 0, 14 * 4, 6, 0, 4, 0}},
        {-1, {0, 3, 4, 0, 0, 14 * 4, 6, 0, 4, 0}},
    };
    for (const Case& k : cases) {
        c.course_options[1] = static_cast<course::int16>(k.unit);
        const auto after = scores::add_round(c, r, 46000, QString()).course;
        for (int cls = 1; cls <= 9; ++cls)
            EXPECT_EQ(after.total_strokes_by_length_class[cls], k.totals[cls]) << "unit " << k.unit << " class " << cls;
        EXPECT_EQ(after.count_holes_by_length_class, c.count_holes_by_length_class);
    }
}

TEST(RoundSave, DatesOfPlayOnlyWiden) {
    CourseRecord c = plain_course();
    c.first_round_date = 46000;
    c.last_round_date = 46100;
    const RoundEntry r = card(kAllFours, kTwoPutts);
    struct Case {
        double date, first, last;
    };
    for (const Case& k : {Case{45990, 45990, 46100}, Case{46050, 46000, 46100}, Case{46101, 46000, 46101}}) {
        const auto after = scores::add_round(c, r, k.date, QString()).course;
        EXPECT_EQ(after.first_round_date, k.first);
        EXPECT_EQ(after.last_round_date, k.last);
    }
}

TEST(RoundSave, StablefordTotalsAndMaxima) {
    // A third round of 32 points inside the stored range, above it and below it.
    const struct {
        int16_t highest, lowest, highest_after, lowest_after;
    } cases[] = {{34, 26, 34, 26}, {30, 26, 32, 26}, {34, 33, 34, 32}};
    for (const auto& k : cases) {
        CourseRecord c = plain_course();
        c.rounds_played = 2;
        c.total_stableford_points = 60;
        c.count_stableford_rounds = 2;
        c.highest_stableford_points = k.highest;
        c.lowest_stableford_points = k.lowest;
        c.highest_score = 90;
        c.most_under_par_holes = 3;
        c.most_pars = 12;
        c.most_over_par_holes = 4;
        // 4 birdies, 6 pars, 8 bogeys: 4*3 + 6*2 + 8 = 32 points, total 92.
        const RoundEntry r = card({3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5}, kTwoPutts);
        const auto after = scores::add_round(c, r, 46000, QString()).course;
        EXPECT_EQ(after.total_stableford_points, 92);
        EXPECT_EQ(after.count_stableford_rounds, 3);
        EXPECT_EQ(after.highest_stableford_points, k.highest_after) << k.highest << "/" << k.lowest;
        EXPECT_EQ(after.lowest_stableford_points, k.lowest_after) << k.highest << "/" << k.lowest;
        EXPECT_EQ(after.highest_score, 90);
        EXPECT_EQ(after.most_under_par_holes, 4);
        EXPECT_EQ(after.most_pars, 12);
        EXPECT_EQ(after.most_over_par_holes, 8);
    }
}

TEST(RoundSave, FiguresTheFileCannotHoldRefuseTheRound) {
    const RoundEntry r = card(kAllFours, kTwoPutts);
    struct Case {
        const char* what;
        void (*prepare)(CourseRecord&, RoundEntry&);
        SaveRefusal refusal;
    };
    const Case cases[] = {
        {"total strokes", [](CourseRecord& c, RoundEntry&) { c.total_strokes = 32767 - 71; },
         SaveRefusal::course_file_full},
        {"strokes of a hole", [](CourseRecord& c, RoundEntry&) { c.total_strokes_by_hole[18] = 32764; },
         SaveRefusal::course_file_full},
        {"penalties below the range",
         [](CourseRecord& c, RoundEntry& e) {
             c.total_penalty_strokes = -32767;
             e.round_penalty_strokes = -2;
         },
         SaveRefusal::course_file_full},
        {"a huge typed figure", [](CourseRecord&, RoundEntry& e) { e.round_bunker_shots = FLT_MAX; },
         SaveRefusal::course_file_full},
        {"a single past its range",
         [](CourseRecord& c, RoundEntry& e) {
             c.total_sand_saves = FLT_MAX;
             e.round_sand_saves = FLT_MAX;
         },
         SaveRefusal::course_file_full},
        {"stableford rounds", [](CourseRecord& c, RoundEntry&) { c.count_stableford_rounds = 32767; },
         SaveRefusal::course_file_full},
        {"just fits", [](CourseRecord& c, RoundEntry&) { c.total_strokes = 32767 - 72; }, SaveRefusal::none},
    };
    for (const Case& k : cases) {
        CourseRecord c = plain_course();
        RoundEntry e = r;
        k.prepare(c, e);
        EXPECT_EQ(scores::add_round(c, e, 46000, QString()).refusal, k.refusal) << k.what;
    }
    for (const char* handicap : {"32768", "-40000", "1e9"})
        EXPECT_EQ(scores::add_round(plain_course(), r, 46000, QString::fromLatin1(handicap)).refusal,
                  SaveRefusal::course_handicap)
            << handicap;
}

TEST(RoundSave, ChecksBeforeTheSave) {
    RoundEntry r = card(kAllFours, kTwoPutts);
    EXPECT_EQ(scores::first_hole_without_score(r), 0);
    EXPECT_TRUE(scores::holes_without_putts(r).empty());
    r.round_score_by_hole[12] = 0;
    r.round_score_by_hole[5] = 0;
    r.round_putts_by_hole[3] = 0;
    r.round_putts_by_hole[18] = 0;
    EXPECT_EQ(scores::first_hole_without_score(r), 5);
    EXPECT_EQ(scores::holes_without_putts(r), (std::vector<int>{3, 18}));

    scores::zero_empty_figures(r, {});
    r.round_penalty_strokes = r.round_fairways_hit = r.round_bunker_shots = r.round_sand_saves =
        r.round_sand_save_attempts = 3;
    scores::zero_empty_figures(r, {true, false, true, false, true});
    EXPECT_EQ(r.round_penalty_strokes, 0);
    EXPECT_EQ(r.round_fairways_hit, 3);
    EXPECT_EQ(r.round_bunker_shots, 0);
    EXPECT_EQ(r.round_sand_saves, 3);
    EXPECT_EQ(r.round_sand_save_attempts, 0);
}

TEST(RoundSave, AveragesAreEmptyWithoutHolesOrGreens) {
    // A course of par-4 holes only, no green reached in regulation.
    const auto result = scores::add_round(
        plain_course(), card({6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6}, kTwoPutts), 46000, QString());
    const scores::RoundFigures figures = scores::round_figures(result.round);
    EXPECT_EQ(figures.average_par3, "");
    EXPECT_EQ(figures.average_par4, "6.00");
    EXPECT_EQ(figures.average_par5, "");
    EXPECT_EQ(figures.putts_per_green_in_regulation, "");
    EXPECT_EQ(figures.others, " 18");
}

}  // namespace
