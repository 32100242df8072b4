#pragma once

#include "round_entry.h"

#include "course/course_record.h"

#include <QString>

namespace scores {

// The optional lines of a printed scorecard, kept between windows only.
struct ScorecardInfo {
    QString playing_partner_1;
    QString playing_partner_2;
    QString playing_partner_3;
    QString weather;
    QString tournament_name;
    QString tournament_result;
    bool partners_entered = false;
    bool weather_entered = false;
    bool tournament_entered = false;
};

// Prints the saved round as a one-page scorecard with the optional blocks,
// then clears the three flags.
void print_scorecard(const course::CourseRecord& course, const RoundEntry& round, double round_date,
                     ScorecardInfo& info);

}  // namespace scores
