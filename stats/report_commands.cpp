/*
 * Runs the main window's report commands: each checks that there is something to print, tells the
 * user in a box if not, and otherwise hands the course to a print function. The statistics and
 * hole-by-hole commands share refuse_without_rounds, while blank scorecards need no saved rounds
 * and ask for a number instead.
 */
#include "report_commands.h"

#include "blank_scorecards.h"
#include "general_stats.h"
#include "hole_report.h"
#include "statistics_reports.h"

#include "platform/dialogs.h"
#include "platform/numbers.h"

#include <cmath>

namespace stats {

using course::CourseRecord;

// True means refused, so callers stop on true; statistics_report_command turns this round and
// returns false.
bool refuse_without_rounds(QWidget* parent, double rounds_played) {
    if (has_rounds(rounds_played)) return false;
    platform::beep();
    platform::msg_box(parent, QStringLiteral("Nothing to report. You have no scores entered in this file."),
                      platform::style::information, QStringLiteral("Access Denied"));
    return true;
}

bool statistics_report_command(QWidget* parent, const CourseRecord& c, StatisticsReport report) {
    if (refuse_without_rounds(parent, c.rounds_played)) return false;
    switch (report) {
        case StatisticsReport::general: print_general_statistics_report(c); break;
        case StatisticsReport::around_the_green: print_around_the_green_report(c); break;
        case StatisticsReport::averages: print_averages_report(c); break;
    }
    return true;
}

void hole_report_command(QWidget* parent, const CourseRecord& c) {
    if (refuse_without_rounds(parent, c.rounds_played)) return;
    print_hole_by_hole_report(c);
}

void blank_scorecards_command(QWidget* parent, const CourseRecord& c) {
    const auto answer = platform::input_box(
        parent, QStringLiteral("How many scorecards do you need printed?  Two scorecards will be printed to every sheet"),
        QStringLiteral("Scorecards"), QString());
    // No answer or an empty one ends the command without a message.
    if (!answer || answer->isEmpty()) return;
    // Part cards are dropped, so 3.7 asks for 3 and 0.5 for none. The value stays a double until
    // both limits are checked, because converting one outside int's range is undefined.
    const double cards = std::trunc(platform::leading_value(*answer));
    if (cards > kMostBlankScorecards) {
        platform::beep();
        platform::msg_box(parent,
                          QStringLiteral("Please ask for no more than %1 scorecards at a time.").arg(kMostBlankScorecards),
                          platform::style::exclamation, QStringLiteral("Scorecards"));
        return;
    }
    // Below one card nothing is due, however far below: the number need not
    // fit a whole number's range.
    if (!(cards >= 1)) return;
    print_blank_scorecards(c, static_cast<int>(cards));
}

}  // namespace stats
