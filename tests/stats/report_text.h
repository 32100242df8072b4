#pragma once

#include "platform/printer.h"

#include <QStringList>
#include <initializer_list>
#include <utility>

namespace report_text {

// The recorded lines of every document, as a fixed-pitch page shows them.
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
