#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace platform {

// Reads the comma-separated items of our text record files. A line end
// counts as a comma; texts stand in double quotes; numbers in plain form;
// a date may stand as #yyyy-mm-dd#. Every read returns false, and leaves
// its target untouched, when the data ends or the item is not of the
// asked type; the caller then abandons the whole record. A text read holds
// no double quote or line break, as a writer would have written it.
//
// Line breaks carry no item: a run of line ends and blank lines (CR LF,
// LF CR, an empty line) is one line end, so a file edited by hand reads as
// it was written. An empty item is one that stands between two commas, or
// between a comma and a line end; a comma at the very end is a line cut
// short, so at_end() is false after it.
//
// A Ctrl-Z outside a text's quotes or a date literal ends the data: it and
// whatever follows it are not read. Inside the quotes it is a character
// of the text.
class ItemReader {
public:
    explicit ItemReader(const QByteArray& bytes);

    bool read_text(QString& out);
    bool read_number(double& out);  // any numeric value
    bool read_int16(std::int16_t& out);
    bool read_single(float& out);
    bool read_date(double& out);  // a day number or a #yyyy-mm-dd# literal
    bool skip();                  // an item of any kind, discarded

    // True when nothing but blanks and line ends is left before the end of
    // the data. A record file's reader checks it after the record's last
    // item: anything more means the items did not fall where they belong,
    // and the file is refused.
    bool at_end();

private:
    enum class Kind { Text, Bare, Date };
    // Where an item stands in the bytes: inside its quotes or its # signs.
    struct Item {
        qsizetype begin = 0;
        qsizetype end = 0;
        Kind kind = Kind::Bare;
    };
    bool next(Item& item);
    void skip_line_ends();  // and blanks, which a line of its own may hold
    void find_end();
    void stop_at_end_mark();  // a Ctrl-Z where an item or a separator is due ends the data
    QString decoded(const Item& item) const;
    bool number_of(const Item& item, double& out) const;

    // The caller's bytes, shared with it rather than copied; items are
    // read from them in place, and only a text read is decoded.
    QByteArray bytes_;
    qsizetype pos_ = 0;
    qsizetype end_ = 0;  // the bytes' end, or a Ctrl-Z before it
    bool latin1_ = false;
    // A comma was the last separator: an item must follow it, if only an empty one.
    bool item_due_ = false;
};

// Builds the text of a record file line by line: items joined by commas,
// each line ended by CR LF. Numbers are written so that they read back as
// the same value; a text never carries a double quote or a line break.
class ItemWriter {
public:
    void text(const QString& value);
    void int16(std::int16_t value);
    void single(float value);
    void number(double value);  // doubles and values of no fixed width
    void date_literal(double day_number);
    void raw(const QString& item);  // an item as it stands, empty included
    void end_line();

    const QByteArray& bytes() const { return bytes_; }
    int lines() const { return lines_; }

private:
    void separate();  // the comma before every item of a line but its first

    QByteArray bytes_;
    bool line_open_ = false;
    int lines_ = 0;
};

// Why a file could not be read or written, as a user is told it.
enum class FileProblem { none, bad_name, not_found, no_folder, no_access, io_error, disk_full };

// The reason a read of `path` failed.
FileProblem read_problem(const QString& path);

// The file's text: UTF-8 when it is valid UTF-8, else Latin-1 as older
// files were written. Fails when the file cannot be opened.
bool read_text_file(const QString& path, QByteArray& out);

// Replaces the file at `path` with `bytes` all at once: afterwards it holds
// either its old contents or the new ones. The new contents are written
// beside it under save_temporary_path(path), forced to the disk, and only
// then renamed over it; so a success means the new file is whole on disk.
// Fails, changing nothing and leaving no temporary file, when the folder
// does not exist, the file may not be written or the disk is full.
bool save_file_atomically(const QString& path, const QByteArray& bytes, FileProblem* problem = nullptr);

// The one name a save of `path` writes before the rename. A save killed
// half-way leaves at most this file, which the next save replaces.
QString save_temporary_path(const QString& path);

// Before a state file that exists but could not be read is written afresh:
// keeps its bytes beside it under unreadable_copy_path(path), replacing an
// older copy, with the same safe save. True when the file may now be
// written: it is no file, or its bytes are kept. False when they cannot be
// read or the copy cannot be written; the file must then be left as it is.
bool keep_unreadable_file(const QString& path);

QString unreadable_copy_path(const QString& path);

// Writes all of `bytes` to an open descriptor, going on after short writes
// and interruptions; the first error stops it and says why.
FileProblem write_whole(int fd, const QByteArray& bytes);

}  // namespace platform
