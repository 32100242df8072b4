#pragma once

#include "scorecard_print.h"

#include <QDialog>

namespace scores {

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

// The "Print" command: the optional information, then the page.
void print_scorecard_command(QWidget* parent, const course::CourseRecord& course, const RoundEntry& round,
                             double round_date, ScorecardInfo& info);

}  // namespace scores
