#include "course_rules.h"

#include "platform/numbers.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace course {

HoleResult hole_result(int score, int par) {
    const long long over = static_cast<long long>(score) - par;
    if (over >= 2) return HoleResult::other;
    switch (over) {
        case 1: return HoleResult::bogey;
        case 0: return HoleResult::par;
        case -1: return HoleResult::birdie;
        case -2: return HoleResult::eagle;
        case -3: return HoleResult::double_eagle;
        default: return HoleResult::four_or_more_under;
    }
}

int length_class(int par, int length, DistanceUnit unit) {
    if (par < 3 || par > 5) return 0;
    // Upper bounds of short and medium, by par, in the unit's column.
    struct Bounds {
        int short_below, medium_to;
    };
    static const Bounds yards[] = {{121, 185}, {351, 410}, {521, 570}};
    static const Bounds metres[] = {{111, 169}, {321, 375}, {476, 521}};
    const Bounds& b = (unit == DistanceUnit::metres ? metres : yards)[par - 3];
    const int kind = length < b.short_below ? 0 : length <= b.medium_to ? 1 : 2;
    return kind * 3 + (par - 3) + 1;
}

int16 converted_length(int16 length, DistanceUnit from) {
    const double v = length;
    const double converted = from == DistanceUnit::yards ? v / kYardsPerMetre : v * kYardsPerMetre;
    return static_cast<int16>(std::clamp(platform::round_half_even(converted), -32768.0, 32767.0));
}

namespace {

void store_other_unit(CourseRecord& course) {
    course.course_options[1] = course.distance_unit() == DistanceUnit::yards ? kMetresMark : kDefaultYardsMark;
}

}  // namespace

void convert_hole_lengths(CourseRecord& course) {
    const DistanceUnit from = course.distance_unit();
    for (int h = 1; h <= kHoles; ++h) course.length_by_hole[h] = converted_length(course.length_by_hole[h], from);
    store_other_unit(course);
}

void switch_distance_unit(CourseRecord& course) { store_other_unit(course); }

int16 count_fairway_holes(const CourseRecord& course) {
    int16 n = kHoles;
    for (int h = 1; h <= kHoles; ++h)
        if (course.par_by_hole[h] == 3) --n;
    return n;
}

int count_holes_above_par3(const CourseRecord& course) {
    int n = 0;
    for (int h = 1; h <= kHoles; ++h)
        if (course.par_by_hole[h] > 3) ++n;
    return n;
}

ByLengthClass<int16> count_holes_by_length_class(const CourseRecord& course) {
    ByLengthClass<int16> counts{};
    for (int h = 1; h <= kHoles; ++h) {
        const int c = length_class(course.par_by_hole[h], course.length_by_hole[h], course.distance_unit());
        if (c > 0) ++counts[c];
    }
    return counts;
}

bool recount_for_edit(CourseRecord& course) {
    ByLengthClass<int16> counts{};
    std::array<int, kLengthClasses + 1> strokes{};
    for (int h = 1; h <= kHoles; ++h) {
        const int c = length_class(course.par_by_hole[h], course.length_by_hole[h], course.distance_unit());
        if (c == 0) continue;
        ++counts[c];
        strokes[c] += course.total_strokes_by_hole[h];
    }
    for (int c = 1; c <= kLengthClasses; ++c)
        if (strokes[c] > INT16_MAX || strokes[c] < INT16_MIN) return false;
    course.count_holes_by_length_class = counts;
    for (int c = 1; c <= kLengthClasses; ++c) course.total_strokes_by_length_class[c] = static_cast<int16>(strokes[c]);
    // The offer of fairways, which a blank card does not print (it counts
    // the holes above par 3).
    course.fairway_holes = count_fairway_holes(course);
    return true;
}

void take_specification(CourseRecord& course, const CourseRecord& edited) {
    course.player_name = edited.player_name;
    course.course_name = edited.course_name;
    course.tee_name = edited.tee_name;
    course.course_rating = edited.course_rating;
    course.slope_rating = edited.slope_rating;
    course.par_by_hole = edited.par_by_hole;
    course.handicap_by_hole = edited.handicap_by_hole;
    course.length_by_hole = edited.length_by_hole;
    course.course_options[1] = edited.course_options[1];
}

int first_overlong_hole(const CourseRecord& course) {
    for (int h = 1; h <= kHoles; ++h)
        if (course.length_by_hole[h] > kLongestHole) return h;
    return 0;
}

namespace {

template <class Record>
auto& field_of(Record& course, HoleRow row, int hole) {
    switch (row) {
        case par_row: return course.par_by_hole[hole];
        case length_row: return course.length_by_hole[hole];
        default: return course.handicap_by_hole[hole];
    }
}

}  // namespace

int16& hole_field(CourseRecord& course, HoleRow row, int hole) { return field_of(course, row, hole); }
int16 hole_field(const CourseRecord& course, HoleRow row, int hole) { return field_of(course, row, hole); }

EntryRange new_course_entry_range(HoleRow row) {
    switch (row) {
        case par_row: return {3, 9};
        case length_row: return {1, kLongestHole};
        default: return {1, 18};
    }
}

int16 back_nine_handicap(int16 front) { return static_cast<int16>(std::min(front + 1, INT16_MAX)); }

QString length_caption(DistanceUnit unit) {
    return unit == DistanceUnit::metres ? QStringLiteral("Metres") : QStringLiteral("Yards");
}

int course_par(const CourseRecord& course) {
    int sum = 0;
    for (int h = 1; h <= kHoles; ++h) sum += course.par_by_hole[h];
    return sum;
}

bool new_course_slope_accepted(float slope) { return slope >= 80 && slope <= 150; }

bool differential_slope_accepted(float slope) { return slope > 79 && slope <= 150; }

std::optional<int16> home_slope(double typed) {
    const double whole = platform::round_half_even(typed);
    if (!platform::fits_int16(whole)) return std::nullopt;
    return static_cast<int16>(whole);
}

bool rating_storable(float rating) { return std::isfinite(rating); }

void take_rating_defaults(CourseRecord& course) {
    if (course.course_rating < 50 || course.course_rating > 80)
        course.course_rating = static_cast<float>(course_par(course));
    if (course.slope_rating == 0) course.slope_rating = kStandardSlope;
}

namespace {

RefusalMessage missing_hole_message(const char* title, const char* what) {
    using platform::kCrLf;
    return {QStringLiteral("Unable to create a course file.") + kCrLf + kCrLf + QString::fromLatin1(what) + kCrLf +
                kCrLf + QStringLiteral("This information can be found on your scorecard."),
            QString::fromLatin1(title)};
}

}  // namespace

std::optional<RefusalMessage> missing_hole_problem(const CourseRecord& course) {
    const struct {
        const ByHole<int16>& values;
        const char* title;
        const char* line;
    } scans[] = {
        {course.par_by_hole, "Hole Par Error!",
         "Missing Hole Par information. You must fill in the specifications for ALL holes before continuing."},
        {course.length_by_hole, "Yardage Error!",
         "Missing yardage information. You must fill in the specifications for ALL holes before continuing."},
        {course.handicap_by_hole, "Hole Handicap Error!",
         "Missing Hole Handicap information. You must fill in the specifications for ALL holes before continuing."},
    };
    for (const auto& scan : scans)
        for (int h = 1; h <= kHoles; ++h)
            if (scan.values[h] == 0) return missing_hole_message(scan.title, scan.line);
    return std::nullopt;
}

void take_name_defaults(CourseRecord& course) {
    if (course.tee_name.isEmpty()) course.tee_name = QStringLiteral("Standard");
    if (course.course_name.isEmpty()) course.course_name = QStringLiteral("N/A");
    if (course.player_name.isEmpty()) course.player_name = QStringLiteral("N/A");
}

std::optional<RefusalMessage> slope_rating_problem(float slope_rating) {
    if (new_course_slope_accepted(slope_rating)) return std::nullopt;
    return RefusalMessage{QStringLiteral("Slope rating Invalid. Must be between 80 and 150"),
                          QStringLiteral("Incorect Slope Rating")};
}

QString missing_ratings_title() { return QStringLiteral("Course or slope rating missing!"); }

QString missing_ratings_question() {
    using platform::kCrLf;
    return QStringLiteral("You have not specified a course and/or slope rating.") + kCrLf + kCrLf +
           QStringLiteral("This information can be obtained from the scorecard or Golf Professional.") + kCrLf + kCrLf +
           QStringLiteral("Defaults will be used for Incorrect or missing ratings. This could make your handicap") +
           kCrLf + QStringLiteral("statistics inaccurate.") + kCrLf + kCrLf + QStringLiteral("Do you wish to Continue?");
}

}  // namespace course
