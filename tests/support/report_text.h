#pragma once

#include "platform/printer.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <ostream>
#include <utility>

// Texts in failure messages as text, not as arrays of characters.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// Printed pages as text, each line as a fixed-pitch printer lays it out.
namespace report_text {

// The recorded lines of every document.
inline QStringList page_of(const platform::RecordingPrinter& rec) {
    QStringList out;
    for (const auto& line : rec.lines()) out << platform::RecordingPrinter::layout(line);
    return out;
}

// A line as the page lays it out: each text from its column.
inline QString cols(std::initializer_list<std::pair<int, QString>> items) {
    QString out;
    for (const auto& [column, text] : items) out = out.leftJustified(column - 1, u' ') + text;
    return out;
}

}  // namespace report_text
