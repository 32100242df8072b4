#include "blank_scorecards.h"

#include "course/course_rules.h"

#include "platform/numbers.h"
#include "platform/page_printer.h"

#include <cmath>

namespace stats {

using course::CourseRecord;
using platform::blank_led;
using platform::PagePrinter;
using platform::tab;
using platform::typed;

namespace {

const char* const kHoleNumbers = "1  2  3  4  5  6  7  8  9  10  11  12  13  14  15  16  17  18";

void print_card(PagePrinter& p, const CourseRecord& c, int fairways) {
    p.blank();
    p.font_size(12);
    p.bold(true);
    p.line({tab(8), "Scorecard for ", typed(c.player_name)});
    p.line({tab(8), "Course: ", typed(c.course_name)});
    p.blank();
    p.bold(false);
    p.line({tab(8), "Tee:_________  Date: ________________"});
    p.blank();
    for (int k = 1; k <= 9; ++k) {
        const QString second = QStringLiteral("  Score:____ Putts:____  #%1: Par ").arg(k + 9);
        p.line({tab(8), QStringLiteral("#%1: Par ").arg(k), blank_led(int{c.par_by_hole[k]}), second,
                blank_led(int{c.par_by_hole[k + 9]}), "  Score:____ Putts:____"});
    }
    p.font_size(14);
    p.blank();
    p.line({tab(8), "Total Score Ft 9:____  Total Score Bk 9:____  Total Score:____"});
    p.line({tab(8), "Total Putts Ft 9: ____  Total Putts Bk 9: ____  Total Putts: ____"});
    p.blank();
    p.font_size(12);
    p.line({tab(8), "Fairways in Reg:", tab(30), QString::fromLatin1(kHoleNumbers) + u' ', "(Max ",
            blank_led(fairways), ")"});
    for (const char* label : {"Penalty Shots:", "Bunker Shots:", "Sand Saves:", "Sand Save Attempts:"})
        p.line({tab(8), label, tab(30), kHoleNumbers});
    p.blank();
    p.line({tab(8), "Playing Partners:__________________  __________________  __________________"});
    p.blank();
    p.line({tab(8), "Weather:"});
    p.line({tab(8), QString(118, u'-')});
}

}  // namespace

void print_blank_scorecards(const CourseRecord& c, int cards) {
    const int sheets = cards > 0 ? (cards + 1) / 2 : 0;
    if (sheets == 0) return;
    // The card's own count, from the pars, not the course's `fairway_holes`:
    // a hole of par 2 or less offers a fairway there but has no box here.
    const int fairways = course::count_holes_above_par3(c);
    PagePrinter p(QStringLiteral("blank scorecards"));
    for (int sheet = 1; sheet <= sheets; ++sheet) {
        print_card(p, c, fairways);
        print_card(p, c, fairways);
        if (sheet < sheets) p.new_page();
    }
    p.end_document();
}

}  // namespace stats
