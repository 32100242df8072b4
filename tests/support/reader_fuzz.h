#pragma once

#include "test_files.h"

#include <QDir>
#include <QRandomGenerator>
#include <algorithm>
#include <iterator>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace testing_support {

// A record file's reader and writer, as the fuzz and round-trip checks
// below take them.
template <class Record>
struct RecordFormat {
    std::function<std::optional<Record>(const QByteArray&)> parse;
    std::function<QByteArray(const Record&)> write;
    // Whether two records are the same for the round trip; every field by default.
    std::function<bool(const Record&, const Record&)> same = [](const Record& a, const Record& b) { return a == b; };
    int lines = 0;  // the lines of every file written; 0 leaves them unchecked
    // A state file: its reader takes its items and reads nothing after them.
    bool reads_only_its_items = false;
};

// Bytes in a form that can be pasted into a fixture file.
inline std::string shown(const QByteArray& bytes) {
    const QByteArray head = bytes.left(400);
    return "base64 " + bytes.toBase64().toStdString() + "\nstarting " + head.toPercentEncoding(" ,\"#.-+").toStdString();
}

// For bytes the reader accepts: the file written from the record has its
// lines and nothing else, it reads back as the same record, and writing
// that again gives the same bytes. False (with a failure) when not.
template <class Record>
bool round_trip_holds(const RecordFormat<Record>& format, const QByteArray& bytes, const std::string& what) {
    const std::optional<Record> first = format.parse(bytes);
    if (!first) return true;
    const QByteArray written = format.write(*first);
    if (format.lines > 0 && (written.count("\r\n") != format.lines || written.count('\r') != format.lines ||
                             written.count('\n') != format.lines || !written.endsWith("\r\n"))) {
        ADD_FAILURE() << what << ": the file written has not its " << format.lines << " lines\n" << shown(bytes);
        return false;
    }
    const std::optional<Record> again = format.parse(written);
    if (!again) {
        ADD_FAILURE() << what << ": the reader refuses what the writer wrote\n" << shown(bytes);
        return false;
    }
    if (!format.same(*first, *again)) {
        ADD_FAILURE() << what << ": written and read again, the record differs\n" << shown(bytes);
        return false;
    }
    if (format.write(*again) != written) {
        ADD_FAILURE() << what << ": written twice, the files differ\n" << shown(bytes);
        return false;
    }
    return true;
}

// Where the reader finds a line end after an item: the first byte of each
// run of line ends, found by the reader's own rules (a text or a date
// literal may hold a line break that ends nothing; a Ctrl-Z outside them
// ends the data, and the encoding is judged on the bytes before it).
inline std::vector<qsizetype> line_ends_as_read(const QByteArray& b) {
    auto line_end = [](char c) { return c == '\r' || c == '\n'; };
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    const char end_mark = '\x1a';
    const qsizetype n = b.size();
    std::vector<qsizetype> at;
    // Returns where the data ends.
    auto walk = [&](qsizetype i) {
        at.clear();
        while (i < n && (blank(b[i]) || line_end(b[i]))) ++i;
        while (i < n && b[i] != end_mark) {
            while (i < n && blank(b[i])) ++i;
            if (i < n && b[i] == end_mark) break;
            if (i < n && (b[i] == '"' || b[i] == '#')) {
                const qsizetype close = b.indexOf(b[i], i + 1);
                if (close < 0) return n;
                i = close + 1;
            }
            while (i < n && b[i] != ',' && b[i] != end_mark && !line_end(b[i])) ++i;
            if (i >= n || b[i] == end_mark) break;
            if (b[i] == ',') {
                ++i;
                continue;
            }
            at.push_back(i);
            while (i < n && (blank(b[i]) || line_end(b[i]))) ++i;
        }
        return std::min(i, n);
    };
    const bool marked = b.startsWith("\xEF\xBB\xBF");
    const qsizetype end = walk(marked ? 3 : 0);
    if (marked && !QByteArrayView(b.constData(), end).isValidUtf8()) walk(0);
    return at;
}

// For bytes the reader accepts: an empty line, or LF CR, at a line end
// reads as the same record; one item added to a line is refused or reads
// the same. A state file's reader reads nothing after its items, so there
// the item is added at the end, and must read the same. False (with a
// failure) when not.
template <class Record>
bool damage_is_never_misread(const RecordFormat<Record>& format, const QByteArray& bytes, QRandomGenerator& rng,
                             const std::string& what) {
    const std::optional<Record> record = format.parse(bytes);
    const std::vector<qsizetype> ends = line_ends_as_read(bytes);
    if (!record || ends.empty()) return true;
    // Whole items of every kind, none of which can open or close another.
    static const QByteArray added[] = {"0", "-1", "2.5", "32767", "\"\"", "\"a, b\"", "#1997-02-21#", "", " ", "x"};
    const qsizetype at = ends[rng.bounded(static_cast<quint32>(ends.size()))];
    QByteArray line_break = bytes, item = bytes;
    line_break.insert(at, rng.bounded(2) ? QByteArray("\r\n") : QByteArray("\n\r"));
    const QByteArray more = ',' + added[rng.bounded(static_cast<quint32>(std::size(added)))];
    if (format.reads_only_its_items) item.append(more);
    else item.insert(at, more);
    const std::optional<Record> broken = format.parse(line_break);
    if (!broken || !format.same(*broken, *record)) {
        ADD_FAILURE() << what << ": a line end more at byte " << at << (broken ? " reads as another record\n" : " is refused\n")
                      << shown(bytes);
        return false;
    }
    const std::optional<Record> longer = format.parse(item);
    if (format.reads_only_its_items ? !longer || !format.same(*longer, *record)
                                    : longer && !format.same(*longer, *record)) {
        ADD_FAILURE() << what << ": an item more at byte " << (format.reads_only_its_items ? bytes.size() : at)
                      << (longer ? " reads as another record\n" : " is refused\n") << shown(bytes);
        return false;
    }
    return true;
}

// Items that sit at the edges of the readers' types and encodings.
inline const std::vector<QByteArray>& fuzz_items() {
    static const std::vector<QByteArray> items = {
        "0", "-0", "1", "-1", "32767", "32768", "-32768", "-32769", "2.5", "-2.5", "0.1", "71.3", "1e3", "1D2",
        "0.33333334", "3.4028235E+38", "3.4028236E+38", "-3.4028235E+38", "1.401298E-45", "1.7976931348623157E+308",
        "1.7976931348623159E+308", "-1.7976931348623157E+308", "4.9406564584124654E-324", "2.2250738585072014E-308",
        "1e-400", "0.30000000000000004", "16777217", "9007199254740993", "nan", "inf", "1e", ".", "+", "",
        "#1997-02-21#", "#2026-12-21#", "#1997-02-30#", "#x#", "\"\"", "\"a, b\"", "\"a\r\nb\"", "\"a\rb\"",
        "#a\"b#", "#a\r\nb#", "\"Cr\xc3\xa9" "cy\"", "\"Cr\xe9" "cy\"", "\"\xef\xbb\xbf" "x\"", "\"", "#", ",", "\r\n",
        "\n", "\r", " ", "\t", QByteArray("\0", 1), "\xff", "\x1a", "\"a\x1a" "b\"", "1\x1a" "2",
    };
    return items;
}

// Random edits of the seed files (an item replaced by an edge item, bytes
// changed, cut, doubled or dropped) and random noise; every input must be
// answered without a crash and, when accepted, keep the round trip and
// never be misread with a line end or an item more.
template <class Record>
void fuzz_reader(const RecordFormat<Record>& format, const std::vector<QByteArray>& seeds, int rounds,
                 quint32 seed = 20261221) {
    QRandomGenerator rng(seed);
    const auto& items = fuzz_items();
    const QByteArray specials = QByteArray(",\"#\r\n-.eE+0123456789 \xff", 22) + QByteArray(1, '\0');
    int accepted = 0;
    for (int round = 0; round < rounds; ++round) {
        QByteArray bytes = seeds[rng.bounded(static_cast<quint32>(seeds.size()))];
        const int edits = 1 + rng.bounded(4);
        for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
            const qsizetype at = rng.bounded(static_cast<quint32>(bytes.size()));
            switch (rng.bounded(6)) {
                case 0:
                case 1: {
                    // Replace the item around `at` by an edge item.
                    qsizetype start = at, end = at;
                    while (start > 0 && bytes[start - 1] != ',' && bytes[start - 1] != '\n') --start;
                    while (end < bytes.size() && bytes[end] != ',' && bytes[end] != '\r' && bytes[end] != '\n') ++end;
                    bytes.replace(start, end - start, items[rng.bounded(static_cast<quint32>(items.size()))]);
                    break;
                }
                case 2: bytes[at] = specials[rng.bounded(static_cast<quint32>(specials.size()))]; break;
                case 3: bytes.remove(at, 1 + rng.bounded(20)); break;
                case 4: bytes.insert(at, bytes.mid(at, 1 + rng.bounded(30))); break;
                default: bytes.truncate(at); break;
            }
        }
        if (format.parse(bytes)) ++accepted;
        if (!round_trip_holds(format, bytes, "mutated input " + std::to_string(round))) return;
        // Its own generator, so that the mutations stay those of the seed.
        QRandomGenerator damage(seed + static_cast<quint32>(round));
        if (!damage_is_never_misread(format, bytes, damage, "mutated input " + std::to_string(round))) return;
    }
    // A fuzz that no input gets through tests nothing of the round trip.
    EXPECT_GT(accepted, rounds / 20) << "too few mutated inputs were accepted";
    for (int round = 0; round < rounds / 10; ++round) {
        QByteArray noise(rng.bounded(3000), '\0');
        for (auto& b : noise) b = static_cast<char>(rng.bounded(256));
        if (!round_trip_holds(format, noise, "noise " + std::to_string(round))) return;
    }
}

// Inputs that once broke a reader, kept in tests/data/fuzz/<folder>: each
// still gives the reader's answer `accepted` and keeps the round trip.
template <class Record>
void replay_fuzz_fixtures(const RecordFormat<Record>& format, const QString& folder, bool accepted = true) {
    const QDir dir(data_file(QStringLiteral("fuzz/") + folder));
    const QStringList names = dir.entryList(QDir::Files, QDir::Name);
    EXPECT_FALSE(names.isEmpty()) << "no fixtures in " << dir.path().toStdString();
    for (const QString& name : names) {
        const QByteArray bytes = read_bytes(dir.filePath(name));
        EXPECT_EQ(format.parse(bytes).has_value(), accepted) << name.toStdString();
        round_trip_holds(format, bytes, name.toStdString());
        for (quint32 seed = 0; seed < 20; ++seed) {
            QRandomGenerator damage(seed);
            damage_is_never_misread(format, bytes, damage, name.toStdString());
        }
    }
}

}  // namespace testing_support
