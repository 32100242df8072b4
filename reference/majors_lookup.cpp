#include "majors_table.h"

#include <QRegularExpression>

namespace reference {

QStringList majors_row_texts(const MajorsRow& row) {
    QStringList texts;
    for (const char* cell : {row.Mast_Win, row.Mast_Sc, row.Mast_RU, row.BO_Win, row.BO_Sc, row.BO_RU, row.US_Win,
                             row.US_Sc, row.US_RU, row.PGA_Win, row.PGA_Sc, row.PGA_RU})
        texts << QString::fromUtf8(cell);
    return texts;
}

const MajorsRow* find_majors_row(const QString& year, int first_year, int last_year) {
    for (const MajorsRow& row : majors_table()) {
        const QString key = QString::fromLatin1(row.year);
        const int n = key.toInt();
        if (n < first_year || n > last_year) continue;
        if (key == year) return &row;
    }
    return nullptr;
}

QString runner_up_lines(const QString& cell) {
    static const QRegularExpression run(QStringLiteral(" {2,}"));
    return cell.split(run).join(QLatin1Char('\n'));
}

}  // namespace reference
