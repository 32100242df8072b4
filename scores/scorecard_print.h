#pragma once

#include "round_entry.h"

#include "course/course_record.h"

#include <QDialog>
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
    int16 partners_entered = 0;
    int16 weather_entered = 0;
    int16 tournament_entered = 0;
};

// "Optional Scorecard Information": partners, weather and a tournament
// for the scorecard about to be printed.
class ScorecardInfoDialog : public QDialog {
    Q_OBJECT
public:
    explicit ScorecardInfoDialog(ScorecardInfo& info, QWidget* parent = nullptr);
    void ok();  // SSCommand1

protected:
    void reject() override {}  // left only through OK

private:
    ScorecardInfo& info_;
};

// Prints the saved round as a one-page scorecard with the optional blocks,
// then sets the three flags back to 0.
void print_scorecard(const course::CourseRecord& course, const RoundEntry& round, double round_date,
                     ScorecardInfo& info);

// The "Print" command: the optional information, then the page.
void print_scorecard_command(QWidget* parent, const course::CourseRecord& course, const RoundEntry& round,
                             double round_date, ScorecardInfo& info);

}  // namespace scores
