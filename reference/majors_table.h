#pragma once

#include <QString>
#include <QStringList>
#include <span>

namespace reference {

// One year of the four major championships. Each text goes unchanged into
// the window's label of the same name; an event not held that year reads
// "No Tournament" with its other two cells empty.
struct MajorsRow {
    const char* year;
    const char* Mast_Win;
    const char* Mast_Sc;  // the winner's total
    const char* Mast_RU;
    const char* BO_Win;
    const char* BO_Sc;  // course or town
    const char* BO_RU;
    const char* US_Win;
    const char* US_Sc;
    const char* US_RU;
    const char* PGA_Win;
    const char* PGA_Sc;
    const char* PGA_RU;
};

// Every year from 1860, in ascending order.
std::span<const MajorsRow> majors_table();

// The twelve texts of a row in the order the labels are set.
QStringList majors_row_texts(const MajorsRow& row);

// The first row from `first_year` to `last_year` whose year text equals
// `year` exactly; nullptr when none does.
const MajorsRow* find_majors_row(const QString& year, int first_year, int last_year);

// A runner-up cell holds name groups, each after the first set off by a
// run of two or more blanks; shown with each group on a line of its own.
QString runner_up_lines(const QString& cell);

}  // namespace reference
