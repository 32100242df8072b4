#pragma once

#include "course/course_record.h"

#include <QString>
#include <vector>

namespace stats {

// What one chart of the charts window shows, before it is drawn.
struct BarChartData {
    QString graph_title;
    QString bottom_title;
    std::vector<double> values;
    std::vector<QString> labels;
};

struct PieChartData {
    QString graph_title;
    std::vector<double> values;
    std::vector<QString> legends;
};

enum class Distribution { by_score, hole_scores, around_the_green };

// Whether a hole of the course has this par: the par's menu item is
// enabled only then.
bool par_occurs(const course::CourseRecord& course, int par);

// The average score of each hole, all holes (par 0) or the holes of one
// par (3 to 6), in hole order, labelled with their numbers. The window
// asks only while a round is held.
BarChartData hole_average_bars(const course::CourseRecord& course, int par);

PieChartData distribution_pie(const course::CourseRecord& course, Distribution which);

}  // namespace stats
