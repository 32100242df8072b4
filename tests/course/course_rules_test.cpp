#include "course/course_rules.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

using course::DistanceUnit;
using course::HoleResult;

namespace {

TEST(HoleResult, ScoreAgainstPar) {
    struct Case {
        int score, par;
        HoleResult result;
    };
    const Case cases[] = {
        // Every result on a par 4.
        {1, 4, HoleResult::double_eagle},
        {2, 4, HoleResult::eagle},
        {3, 4, HoleResult::birdie},
        {4, 4, HoleResult::par},
        {5, 4, HoleResult::bogey},
        {6, 4, HoleResult::other},
        {99, 4, HoleResult::other},
        // A hole in one by par: eagle, double eagle, then no name at all.
        {1, 3, HoleResult::eagle},
        {1, 5, HoleResult::four_or_more_under},
        {1, 6, HoleResult::four_or_more_under},
        {2, 6, HoleResult::four_or_more_under},
        {3, 6, HoleResult::double_eagle},
        {8, 6, HoleResult::other},
        {7, 6, HoleResult::bogey},
        // Pars outside 3 to 6, as a hand-edited file may hold them.
        {1, 2, HoleResult::birdie},
        {2, 2, HoleResult::par},
        {4, 2, HoleResult::other},
        {4, 7, HoleResult::double_eagle},
        {3, 7, HoleResult::four_or_more_under},
        {1, 0, HoleResult::bogey},
        {0, 0, HoleResult::par},
        {1, -1, HoleResult::other},
        {0, 1, HoleResult::birdie},
        // A score of 0 (an empty box) on a usual par is four under.
        {0, 4, HoleResult::four_or_more_under},
        {0, 3, HoleResult::double_eagle},
        // Extremes of the 16-bit fields do not wrap.
        {-32768, 32767, HoleResult::four_or_more_under},
        {32767, -32768, HoleResult::other},
    };
    for (const Case& c : cases)
        EXPECT_EQ(course::hole_result(c.score, c.par), c.result) << "score " << c.score << " par " << c.par;
}

TEST(LengthClasses, BoundsInBothUnits) {
    constexpr DistanceUnit yd = DistanceUnit::yards, m = DistanceUnit::metres;
    struct Case {
        int par, length;
        DistanceUnit unit;
        int cls;
    } cases[] = {
        {3, 120, yd, 1}, {3, 121, yd, 4}, {3, 185, yd, 4}, {3, 186, yd, 7}, {4, 350, yd, 2}, {4, 351, yd, 5},
        {4, 410, yd, 5}, {4, 411, yd, 8}, {5, 520, yd, 3}, {5, 521, yd, 6}, {5, 570, yd, 6}, {5, 571, yd, 9},
        {3, 110, m, 1},  {3, 111, m, 4},  {3, 169, m, 4},  {3, 170, m, 7},  {4, 320, m, 2},  {4, 321, m, 5},
        {4, 375, m, 5},  {4, 376, m, 8},  {5, 475, m, 3},  {5, 476, m, 6},  {5, 521, m, 6},  {5, 522, m, 9},
        {6, 600, yd, 0}, {2, 100, m, 0},  {3, 0, yd, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(course::length_class(c.par, c.length, c.unit), c.cls) << c.par << " " << c.length;
}

// The fairways a course offers and the boxes of its blank card part where
// a par is neither 3 nor above it.
TEST(FairwayCounts, TheCoursesOfferAndTheBlankCardsBoxes) {
    struct Case {
        std::vector<std::pair<int, int>> pars;  // hole, par; every other hole a par 4
        int offered, boxes;
    } cases[] = {
        {{}, 18, 18},
        {{{3, 3}, {7, 3}, {12, 3}, {16, 3}}, 14, 14},
        {{{5, 6}, {9, 9}}, 18, 18},
        {{{2, 2}, {4, 1}, {6, 0}, {8, -3}}, 18, 14},
        {{{1, 3}, {2, 2}}, 17, 16},
    };
    for (const auto& c : cases) {
        course::CourseRecord course;
        for (int h = 1; h <= 18; ++h) course.par_by_hole[h] = 4;
        for (const auto& [hole, par] : c.pars) course.par_by_hole[hole] = static_cast<course::int16>(par);
        course.fairway_holes = 9;  // neither count reads it
        EXPECT_EQ(course::count_fairway_holes(course), c.offered) << c.offered << "/" << c.boxes;
        EXPECT_EQ(course::count_holes_above_par3(course), c.boxes) << c.offered << "/" << c.boxes;
    }
}

// The stored mark and what every reader of the unit takes it for: only 1
// is metres, and the unit commands store 1 or 0 whatever the mark was.
TEST(DistanceUnit, OneReadingOfTheStoredMark) {
    struct Case {
        course::int16 mark;
        DistanceUnit unit;
        course::int16 after_switch;
        int converted_400;  // a hole of 400 after Convert
        int class_of_380;  // a par 4 of 380: medium in yards, long in metres
    } cases[] = {
        {0, DistanceUnit::yards, 1, 366, 5},    {88, DistanceUnit::yards, 1, 366, 5},
        {1, DistanceUnit::metres, 0, 438, 8},   {2, DistanceUnit::yards, 1, 366, 5},
        {-1, DistanceUnit::yards, 1, 366, 5},   {32767, DistanceUnit::yards, 1, 366, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mark);
        course::CourseRecord r;
        r.course_options[1] = c.mark;
        for (int h = 1; h <= course::kHoles; ++h) {
            r.par_by_hole[h] = 4;
            r.length_by_hole[h] = 380;
        }
        r.par_by_hole[1] = 3;
        r.length_by_hole[1] = 400;
        EXPECT_EQ(r.distance_unit(), c.unit);
        EXPECT_EQ(course::count_holes_by_length_class(r)[c.class_of_380], 17);

        course::CourseRecord switched = r;
        course::switch_distance_unit(switched);
        EXPECT_EQ(switched.course_options[1], c.after_switch);
        EXPECT_EQ(switched.length_by_hole, r.length_by_hole);

        course::CourseRecord converted = r;
        course::convert_hole_lengths(converted);
        EXPECT_EQ(converted.course_options[1], c.after_switch);
        EXPECT_EQ(converted.length_by_hole[1], c.converted_400);
    }
}

TEST(DistanceUnit, ConvertedLengthsRoundHalvesToEvenAndStayInTheField) {
    struct Case {
        course::int16 length;
        DistanceUnit from;
        course::int16 converted;
    } cases[] = {
        {400, DistanceUnit::yards, 366},  {100, DistanceUnit::yards, 91},   {366, DistanceUnit::metres, 400},
        {91, DistanceUnit::metres, 100},  {250, DistanceUnit::metres, 274},  // 273.5: a half, to the even 274
        {750, DistanceUnit::metres, 821}, {0, DistanceUnit::yards, 0},       {-5, DistanceUnit::metres, -5},
        {32000, DistanceUnit::metres, 32767}, {-32000, DistanceUnit::metres, -32768},
    };
    for (const Case& c : cases)
        EXPECT_EQ(course::converted_length(c.length, c.from), c.converted) << c.length;
}

TEST(NewCourseDefaults, RatingsOutsideTheirRangeTakeTheDefaults) {
    course::CourseRecord r;
    for (int h = 1; h <= course::kHoles; ++h) r.par_by_hole[h] = h == 1 ? 5 : 4;  // par 73
    struct Case {
        float rating, slope, rating_after, slope_after;
    } cases[] = {
        {49.9f, 120, 73, 120}, {50, 0, 50, 113},     {80, 79, 80, 79}, {80.1f, 0, 73, 113},
        {0, 151, 73, 151},     {71.3f, -4, 71.3f, -4},
    };
    for (const Case& c : cases) {
        r.course_rating = c.rating;
        r.slope_rating = c.slope;
        course::take_rating_defaults(r);
        EXPECT_EQ(r.course_rating, c.rating_after) << c.rating;
        EXPECT_EQ(r.slope_rating, c.slope_after) << c.slope;
    }
}

TEST(SlopeRules, EachPlaceKeepsItsOwnRange) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float slope;
        bool new_course, differential, storable;
    } cases[] = {
        {79, false, false, true},    {79.1f, false, true, true}, {79.9f, false, true, true},
        {80, true, true, true},      {150, true, true, true},    {150.1f, false, false, true},
        {0, false, false, true},     {-113, false, false, true}, {3e38f, false, false, true},
        {inf, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(course::new_course_slope_accepted(c.slope), c.new_course) << c.slope;
        EXPECT_EQ(course::differential_slope_accepted(c.slope), c.differential) << c.slope;
        EXPECT_EQ(course::rating_storable(c.slope), c.storable) << c.slope;
    }

    // A home slope is any whole number its field holds, halves to even.
    const std::pair<double, std::optional<course::int16>> homes[] = {
        {113.5, 114}, {112.5, 112}, {0, 0}, {0.4, 0}, {-40, -40}, {32767.4, 32767}, {32767.5, std::nullopt},
        {-32768.5, -32768}, {-32769, std::nullopt}, {1e300, std::nullopt},
    };
    for (const auto& [typed, slope] : homes) EXPECT_EQ(course::home_slope(typed), slope) << typed;
}

// A course with every hole's par, length and handicap entered.
course::CourseRecord complete_holes() {
    course::CourseRecord r;
    for (int h = 1; h <= course::kHoles; ++h) {
        r.par_by_hole[h] = 4;
        r.length_by_hole[h] = 380;
        r.handicap_by_hole[h] = static_cast<course::int16>(h);
    }
    return r;
}

TEST(NewCourseChecks, TheFirstScanToFindAMissingHoleRefuses) {
    const QString crlf = QStringLiteral("\r\n");
    struct Case {
        int par_hole, length_hole, handicap_hole;  // the hole left at 0 in each row, 0 for none
        const char* title;                         // nullptr: accepted
    } cases[] = {
        {0, 0, 0, nullptr},
        {18, 1, 1, "Hole Par Error!"},  // every row has a gap; par is scanned first
        {1, 0, 0, "Hole Par Error!"},
        {0, 18, 9, "Yardage Error!"},
        {0, 0, 18, "Hole Handicap Error!"},
        {0, 0, 1, "Hole Handicap Error!"},
    };
    for (const Case& c : cases) {
        course::CourseRecord r = complete_holes();
        if (c.par_hole) r.par_by_hole[c.par_hole] = 0;
        if (c.length_hole) r.length_by_hole[c.length_hole] = 0;
        if (c.handicap_hole) r.handicap_by_hole[c.handicap_hole] = 0;
        const auto problem = course::missing_hole_problem(r);
        SCOPED_TRACE(c.title ? c.title : "accepted");
        ASSERT_EQ(problem.has_value(), c.title != nullptr);
        if (!problem) continue;
        EXPECT_EQ(problem->title, c.title);
        EXPECT_TRUE(problem->text.startsWith("Unable to create a course file." + crlf + crlf + "Missing "));
        EXPECT_TRUE(problem->text.endsWith(
            " You must fill in the specifications for ALL holes before continuing." + crlf + crlf +
            "This information can be found on your scorecard."));
    }
    // Only 0 is a gap: a negative length, which no box lets through, passes the scan. The whole text of
    // one refusal, line breaks and all.
    course::CourseRecord r = complete_holes();
    r.length_by_hole[5] = -1;
    EXPECT_FALSE(course::missing_hole_problem(r).has_value());
    r.length_by_hole[5] = 0;
    EXPECT_EQ(course::missing_hole_problem(r)->text,
              "Unable to create a course file." + crlf + crlf +
                  "Missing yardage information. You must fill in the specifications for ALL holes before continuing." +
                  crlf + crlf + "This information can be found on your scorecard.");
}

TEST(NewCourseChecks, EmptyNamesTakeTheirDefaults) {
    struct Case {
        const char *player, *course, *tees, *player_after, *course_after, *tees_after;
    } cases[] = {
        {"", "", "", "N/A", "N/A", "Standard"},
        {"Ann", "", "Blue", "Ann", "N/A", "Blue"},
        {"", "Maple Hills", "", "N/A", "Maple Hills", "Standard"},
        {" ", "N/A", "Red", " ", "N/A", "Red"},  // a blank is a name
    };
    for (const Case& c : cases) {
        course::CourseRecord r;
        r.player_name = QString::fromLatin1(c.player);
        r.course_name = QString::fromLatin1(c.course);
        r.tee_name = QString::fromLatin1(c.tees);
        course::take_name_defaults(r);
        EXPECT_EQ(r.player_name, c.player_after) << c.player;
        EXPECT_EQ(r.course_name, c.course_after) << c.course;
        EXPECT_EQ(r.tee_name, c.tees_after) << c.tees;
    }
}

TEST(NewCourseChecks, SlopeMustLieIn80To150) {
    struct Case {
        float slope;
        bool refused;
    } cases[] = {
        {80, false},   {150, false},  {113, false},  {79.9f, true},
        {150.1f, true}, {79, true},   {151, true},   {0, true},
        {-120, true},  {std::numeric_limits<float>::infinity(), true},
        {std::numeric_limits<float>::quiet_NaN(), true},
    };
    for (const Case& c : cases) {
        const auto problem = course::slope_rating_problem(c.slope);
        EXPECT_EQ(problem.has_value(), c.refused) << c.slope;
        if (!problem) continue;
        EXPECT_EQ(problem->title, "Incorect Slope Rating");
        EXPECT_EQ(problem->text, "Slope rating Invalid. Must be between 80 and 150");
    }
}

// Each row of the hole grids stands for its own field, and the new course
// window's keys reach only the values a scorecard shows.
TEST(NewCourseEntry, EachRowItsFieldAndItsRange) {
    const struct Case {
        course::HoleRow row;
        course::ByHole<course::int16> course::CourseRecord::*field;
        int lowest, highest;
    } cases[] = {
        {course::par_row, &course::CourseRecord::par_by_hole, 3, 9},
        {course::length_row, &course::CourseRecord::length_by_hole, 1, 999},
        {course::handicap_row, &course::CourseRecord::handicap_by_hole, 1, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        course::CourseRecord r = complete_holes();
        course::hole_field(r, c.row, 17) = 123;
        EXPECT_EQ((r.*c.field)[17], 123);
        EXPECT_EQ(course::hole_field(std::as_const(r), c.row, 16), (r.*c.field)[16]);
        course::CourseRecord others = complete_holes();
        (others.*c.field)[17] = 123;
        EXPECT_EQ(r, others);  // no other field changed
        EXPECT_EQ(course::new_course_entry_range(c.row).lowest, c.lowest);
        EXPECT_EQ(course::new_course_entry_range(c.row).highest, c.highest);
    }
}

// "Copy Hdcp to BK 9": odd on the front, even on the back; an empty front
// box copies as 1, and a pasted top value stays in the field.
TEST(NewCourseEntry, TheBackNineTakesTheFrontHandicapPlusOne) {
    const std::pair<course::int16, course::int16> cases[] = {
        {0, 1}, {7, 8}, {17, 18}, {18, 19}, {32766, 32767}, {32767, 32767}, {-1, 0},
    };
    for (const auto& [front, back] : cases) EXPECT_EQ(course::back_nine_handicap(front), back) << front;
}

}  // namespace
