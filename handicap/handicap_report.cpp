#include "handicap_report.h"

#include "handicap_figures.h"

#include "platform/dates.h"
#include "platform/numbers.h"
#include "platform/page_printer.h"

namespace handicap {

using platform::tab;

namespace {

QString right4(const QString& text) { return platform::format_text(text, QStringLiteral("@@@@")); }

}  // namespace

void print_handicap_report(const HandicapRecord& r) {
    const QString whole = QStringLiteral("##0"), tenth = QStringLiteral("#0.0");
    platform::PagePrinter p(QStringLiteral("handicap report"));
    for (int i = 0; i < 5; ++i) p.blank();
    p.font_size(12);
    p.bold(true);
    p.line({tab(10), "HANDICAP STATISTICS for ", platform::typed(r.handicap_player_name)});
    p.blank();
    p.blank();
    p.line({tab(10), "Handicap Index:  ", platform::format_number(r.handicap_index, tenth)});
    // A home slope out of range gives no handicap, as the window shows it.
    const std::optional<int> home = home_course_handicap(r.handicap_index, r.home_slope_rating);
    p.line({tab(10), "Home Course Handicap:  ", home ? platform::format_number(*home, whole) : QStringLiteral("N/A")});
    p.blank();
    p.line({tab(10), "Pre-Slope Handicap:  ",
            r.preslope_handicap == kPlusHandicap ? QStringLiteral("+1")
                                                 : platform::format_number(r.preslope_handicap, whole)});
    p.bold(false);
    p.blank();
    p.blank();
    p.line({tab(22), "Adj Gross", tab(36), "Differentials"});
    p.line({tab(10), "Date", tab(24), "Score", tab(34), "PreSlp", tab(44), "Slope"});
    for (int row = 1; row <= kRows; ++row) {
        if (!(r.date_by_row[row] > 0)) continue;
        platform::PrintLine line{tab(10), platform::short_date(r.date_by_row[row]),
                                 tab(24), right4(platform::format_number(r.adjusted_score_by_row[row], whole)),
                                 tab(35), right4(platform::format_number(r.preslope_differential_by_row[row], tenth)),
                                 tab(44), right4(platform::format_number(r.slope_differential_by_row[row], tenth))};
        if (r.tournament_differential_by_row[row] > 0) line.insert(line.end(), {platform::tab_apart(50), "T"});
        p.line(line);
    }
    p.blank();
    p.blank();
    p.line({tab(10), "T = Tournament Score"});
    p.end_document();
}

}  // namespace handicap
