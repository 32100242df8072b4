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
    bool after_the_record = false;  // a state file's reader reads nothing there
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
        copies.push_back({"one item added to" + line, joined(ls), false, i + 1 == lines.size()});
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
        if (copy.reads_the_same || (copy.after_the_record && format.reads_only_its_items)) {
            EXPECT_TRUE(read && format.same(*read, *record)) << copy.what << (read ? ": read as another record" : ": refused");
        } else {
            EXPECT_FALSE(read.has_value()) << copy.what << (format.same(*read, *record) ? ": read" : ": read as another record");
        }
    }
}

// What may follow a whole record, in place of its last line end: a row of
// the trailer table. A Ctrl-Z ends the file for every reader; anything
// else but line ends and blanks is refused by a record file's reader, as
// what a reading shifted by an item leaves behind, and not read at all by
// a state file's.
struct Trailer {
    std::string what;
    QByteArray bytes;
    bool record_file_reads_the_same;  // else refused
    bool state_file_reads_the_same;
};

inline std::vector<Trailer> trailers() {
    return {
        {"a line end and a line \"note\"", "\r\nnote\r\n", false, true},
        {"a line of its own holding 0", "\r\n0\r\n", false, true},
        {"an item 0 more on the last line", ",0\r\n", false, true},
        {"a comma ending the last line", ",\r\n", false, true},
        {"a line holding a comma", "\r\n,\r\n", false, true},
        {"NUL bytes after the line end", "\r\n" + QByteArray(16, '\0'), false, true},
        {"a Ctrl-Z after the line end", "\r\n\x1a", true, true},
        {"a Ctrl-Z in place of the line end", "\x1a", true, true},
        {"a Ctrl-Z after empty lines and blanks", "\r\n\r\n  \r\n\x1a\x1a", true, true},
        {"a Ctrl-Z, then text", "\r\n\x1anote\r\n0,0,\"an unclosed text\r\n", true, true},
        {"a Ctrl-Z, then NUL bytes", "\r\n\x1a" + QByteArray(16, '\0'), true, true},
        {"a comma, then a Ctrl-Z: a line cut short", ",\x1a", false, true},
    };
}

// Each trailer after `good` (a whole record, ending in CR LF) reads as the
// record `good` holds or is refused, as the row says for the reader's kind;
// a Ctrl-Z before the last item leaves the record cut short, and refused.
template <class Record>
void expect_trailers_read_as_their_rows(const RecordFormat<Record>& format, const QByteArray& good) {
    const std::optional<Record> record = format.parse(good);
    ASSERT_TRUE(record.has_value()) << shown(good);
    ASSERT_TRUE(good.endsWith("\r\n"));
    const QByteArray whole = good.chopped(2);
    for (const Trailer& t : trailers()) {
        const std::optional<Record> read = format.parse(whole + t.bytes);
        const bool same = format.reads_only_its_items ? t.state_file_reads_the_same : t.record_file_reads_the_same;
        if (same) EXPECT_TRUE(read && format.same(*read, *record)) << t.what << (read ? ": read as another record" : ": refused");
        else EXPECT_FALSE(read.has_value()) << t.what << ": read";
    }
    const qsizetype last_line = whole.lastIndexOf('\n') + 1;
    const QByteArray before_last = without_last_item(whole.mid(last_line));
    QByteArray cut = whole;
    cut.insert(last_line + (before_last.isEmpty() ? 0 : before_last.size() + 1), '\x1a');
    EXPECT_FALSE(format.parse(cut + "\r\n").has_value()) << "a Ctrl-Z before the last item: read";
}

}  // namespace testing_support
