#pragma once

#include "reader_fuzz.h"

#include <QList>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace testing_support {

// A copy of a good file damaged as a text editor in a golfer's hands might
// damage it. A copy that differs in its line breaks alone must read as the
// same record; one with an item more or less must be refused: read, its
// items would stand one place off.
struct DamagedCopy {
    std::string what;
    QByteArray bytes;
    bool reads_the_same;
};

// The last item of a line taken away, with the comma before it; a line of
// one item is left empty. Texts of a written file hold no comma at the end.
inline QByteArray without_last_item(const QByteArray& line) {
    bool quoted = false;
    qsizetype comma = -1;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        else if (line[i] == ',' && !quoted) comma = i;
    }
    return comma < 0 ? QByteArray() : line.left(comma);
}

// From a file as the program writes it: lines ended by CR LF, no text
// holding a line break.
inline std::vector<DamagedCopy> damaged_copies(const QByteArray& good) {
    QList<QByteArray> lines = good.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (auto& l : lines) l.chop(1);  // the CR
    auto joined = [](const QList<QByteArray>& ls) {
        QByteArray out;
        for (const auto& l : ls) out += l + "\r\n";
        return out;
    };
    std::vector<DamagedCopy> copies;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::string line = " line " + std::to_string(i + 1);
        QList<QByteArray> ls = lines;
        ls.insert(i + 1, QByteArray());
        copies.push_back({"an empty line after" + line, joined(ls), true});
        ls = lines;
        ls[i] += " \t";
        ls.insert(i + 1, "  ");
        copies.push_back({"a line of blanks after" + line, joined(ls), true});
        QByteArray lf_cr = joined(lines);
        qsizetype at = -1;
        for (qsizetype n = 0; n <= i; ++n) at = lf_cr.indexOf("\r\n", at + 1);
        lf_cr.replace(at, 2, "\n\r");
        copies.push_back({"LF CR ending" + line, lf_cr, true});
        if (i + 1 < lines.size()) {
            ls = lines;
            ls[i] += ',' + ls[i + 1];
            ls.removeAt(i + 1);
            copies.push_back({"the next line joined by a comma to" + line, joined(ls), true});
        }
        // "0" reads as any kind of field, so only the count of items can tell.
        ls = lines;
        ls[i] += ",0";
        copies.push_back({"one item added to" + line, joined(ls), false});
        ls = lines;
        ls[i] = without_last_item(ls[i]);
        copies.push_back({"the last item taken from" + line, joined(ls), false});
    }
    QByteArray lf = good, cr = good;
    lf.replace("\r\n", "\n");
    cr.replace("\r\n", "\r");
    copies.push_back({"LF line ends", lf, true});
    copies.push_back({"CR line ends", cr, true});
    copies.push_back({"one more line end at the end", good + "\r\n", true});
    copies.push_back({"no line end at the end", good.chopped(2), true});
    copies.push_back({"an empty line before the first", "\r\n" + good, true});
    return copies;
}

// Every damaged copy of `good` is refused or read as the very record `good`
// holds, never as another.
template <class Record>
void expect_damage_never_misread(const RecordFormat<Record>& format, const QByteArray& good) {
    const std::optional<Record> record = format.parse(good);
    ASSERT_TRUE(record.has_value()) << shown(good);
    for (const DamagedCopy& copy : damaged_copies(good)) {
        const std::optional<Record> read = format.parse(copy.bytes);
        if (copy.reads_the_same) {
            EXPECT_TRUE(read && format.same(*read, *record)) << copy.what << (read ? ": read as another record" : ": refused");
        } else {
            EXPECT_FALSE(read.has_value()) << copy.what << (format.same(*read, *record) ? ": read" : ": read as another record");
        }
    }
}

}  // namespace testing_support
