#include "items.h"

#include "dates.h"
#include "numbers.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

bool is_line_end(char c) { return c == '\r' || c == '\n'; }
// Ctrl-Z, the end-of-file mark that older editors and copy tools add to a text file.
constexpr char kEndMark = '\x1a';
// What ends a bare item, and the rest of an item after its quotes.
bool ends_item(char c) { return c == ',' || is_line_end(c) || c == kEndMark; }
bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
// The ASCII characters that QString::trimmed takes off.
bool is_ascii_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool is_ascii(const char* s, qsizetype n) {
    for (qsizetype i = 0; i < n; ++i)
        if (static_cast<unsigned char>(s[i]) >= 0x80) return false;
    return true;
}

// What a text item can hold: a double quote would end it early when read
// back, and a line break would change the file's count of lines, so they
// become an apostrophe and a blank. Reader and writer agree on it, so a
// text read is always one that can be written back as it is.
QString storable_text(QString value) {
    value.replace(u'"', u'\'').replace(u'\r', u' ').replace(u'\n', u' ');
    return value;
}

// A whole item as a number, blanks already taken off: sign, digits with
// one point, optional exponent (E or D); nothing else.
bool parse_number(const char* s, qsizetype n, double& out) {
    if (n == 0) {
        out = 0;  // an empty item reads as zero
        return true;
    }
    qsizetype i = 0;
    const bool negative = s[0] == '-';
    if (s[0] == '+' || s[0] == '-') ++i;
    const qsizetype mantissa = i;
    bool digits = false, point = false;
    for (; i < n; ++i) {
        if (is_digit(s[i])) digits = true;
        else if (s[i] == '.' && !point) point = true;
        else break;
    }
    if (!digits) return false;
    const bool exponent = i < n && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd');
    if (exponent) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        bool exp_digits = false;
        for (; i < n && is_digit(s[i]); ++i) exp_digits = true;
        if (!exp_digits) return false;
    }
    if (i != n) return false;

    // Most items are small whole numbers, which a double holds exactly.
    if (!point && !exponent && n - mantissa <= 9) {
        int v = 0;
        for (qsizetype k = mantissa; k < n; ++k) v = v * 10 + (s[k] - '0');
        out = negative ? -static_cast<double>(v) : static_cast<double>(v);
        return true;
    }
    // from_chars takes neither a plus sign nor a D before the exponent.
    char small[64];
    std::string large;
    char* text = small;
    const qsizetype length = (negative ? 1 : 0) + n - mantissa;
    if (length > qsizetype(sizeof small)) {
        large.resize(static_cast<size_t>(length));
        text = large.data();
    }
    char* at = text;
    if (negative) *at++ = '-';
    for (qsizetype k = mantissa; k < n; ++k) *at++ = (s[k] == 'D' || s[k] == 'd') ? 'e' : s[k];
    double v = 0;
    // Out of range either way, too large or so small it would read as 0, is refused.
    const auto [end, ec] = std::from_chars(text, at, v);
    if (ec != std::errc() || end != at || !std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace

ItemReader::ItemReader(const QByteArray& bytes) : bytes_(bytes), end_(bytes.size()) {
    const bool marked = bytes_.startsWith("\xEF\xBB\xBF");
    if (marked) pos_ = 3;
    find_end();
    // What follows the end mark is no part of the file, nor of its encoding.
    // Plain ASCII reads the same in both; Latin-1 is the cheaper to decode.
    const char* d = bytes_.constData();
    if (is_ascii(d, end_)) {
        latin1_ = true;
    } else if (!QByteArrayView(d, end_).isValidUtf8()) {
        latin1_ = true;
        if (marked) {
            // In Latin-1 the mark's bytes are characters of the first item.
            pos_ = 0;
            find_end();
        }
    }
    skip_line_ends();  // empty lines before the first item carry none
}

void ItemReader::find_end() {
    end_ = bytes_.size();
    if (!std::memchr(bytes_.constData() + pos_, kEndMark, static_cast<size_t>(end_ - pos_))) return;
    // A Ctrl-Z inside a text's quotes is a character of the text: only
    // walking the items as the reads will tells which one ends the file.
    const qsizetype start = pos_;
    skip_line_ends();
    Item item;
    while (next(item)) {
    }
    pos_ = start;
    item_due_ = false;
}

void ItemReader::stop_at_end_mark() {
    if (pos_ < end_ && bytes_.constData()[pos_] == kEndMark) end_ = pos_;
}

void ItemReader::skip_line_ends() {
    const char* d = bytes_.constData();
    while (pos_ < end_ && (is_blank(d[pos_]) || is_line_end(d[pos_]))) ++pos_;
    stop_at_end_mark();
}

QString ItemReader::decoded(const Item& item) const {
    const char* s = bytes_.constData() + item.begin;
    const qsizetype n = item.end - item.begin;
    if (latin1_) return QString::fromLatin1(s, n);
    // Unlike QString::fromUtf8, keeps a byte-order mark that starts the item.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(s, n));
}

bool ItemReader::number_of(const Item& item, double& out) const {
    const char* s = bytes_.constData() + item.begin;
    qsizetype n = item.end - item.begin;
    while (n > 0 && is_ascii_space(*s)) ++s, --n;
    while (n > 0 && is_ascii_space(s[n - 1])) --n;
    if (is_ascii(s, n)) return parse_number(s, n, out);
    // Spaces of other scripts may stand around a number too; any other
    // character that is not ASCII makes it no number.
    const QString trimmed = decoded(item).trimmed();
    for (QChar c : trimmed)
        if (c.unicode() >= 0x80) return false;
    const QByteArray ascii = trimmed.toLatin1();
    return parse_number(ascii.constData(), ascii.size(), out);
}

bool ItemReader::at_end() {
    if (item_due_) return false;
    skip_line_ends();
    return pos_ >= end_;
}

bool ItemReader::next(Item& item) {
    const char* d = bytes_.constData();
    while (pos_ < end_ && is_blank(d[pos_])) ++pos_;
    stop_at_end_mark();
    // No item left. After a comma that is a line cut short, and at_end() says so.
    if (pos_ >= end_) return false;
    item_due_ = false;
    if (d[pos_] == '"' || d[pos_] == '#') {
        // The quote and the # are ASCII, so in UTF-8 they never stand inside a character.
        const char mark = d[pos_];
        const void* close = std::memchr(d + pos_ + 1, mark, static_cast<size_t>(end_ - pos_ - 1));
        if (!close) return false;  // an unclosed text: the file was cut short
        item.begin = pos_ + 1;
        item.end = static_cast<const char*>(close) - d;
        item.kind = mark == '"' ? Kind::Text : Kind::Date;
        pos_ = item.end + 1;
    } else {
        item.begin = pos_;
        while (pos_ < end_ && !ends_item(d[pos_])) ++pos_;
        item.end = pos_;
        item.kind = Kind::Bare;
    }
    // Whatever stands between the item and its separator is ignored.
    while (pos_ < end_ && !ends_item(d[pos_])) ++pos_;
    stop_at_end_mark();
    if (pos_ < end_) {
        if (d[pos_] == ',') {
            ++pos_;
            item_due_ = true;
        } else {
            // CR LF, a lone CR or LF, and any empty lines after it: one line end.
            skip_line_ends();
        }
    }
    return true;
}

bool ItemReader::read_text(QString& out) {
    Item item;
    if (!next(item)) return false;
    QString text = decoded(item);
    if (item.kind == Kind::Bare) text = std::move(text).trimmed();
    else if (item.kind == Kind::Date) text = u'#' + text + u'#';
    out = storable_text(std::move(text));
    return true;
}

bool ItemReader::read_number(double& out) {
    Item item;
    if (!next(item) || item.kind != Kind::Bare) return false;
    return number_of(item, out);
}

bool ItemReader::read_int16(std::int16_t& out) {
    double v;
    if (!read_number(v)) return false;
    v = round_half_even(v);
    if (!fits_int16(v)) return false;
    out = static_cast<std::int16_t>(v);
    return true;
}

bool ItemReader::read_single(float& out) {
    double v;
    return read_number(v) && to_single(v, out);
}

bool ItemReader::read_date(double& out) {
    Item item;
    if (!next(item)) return false;
    if (item.kind == Kind::Text) return false;
    if (item.kind == Kind::Date) {
        const auto date = parse_date_literal(decoded(item));
        if (!date) return false;
        out = day_number(*date);
        return true;
    }
    return number_of(item, out);
}

bool ItemReader::skip() {
    Item item;
    return next(item);
}

void ItemWriter::separate() {
    if (line_open_) bytes_ += ',';
    line_open_ = true;
}

void ItemWriter::raw(const QString& raw) {
    separate();
    bytes_ += raw.toUtf8();
}

void ItemWriter::text(const QString& value) {
    separate();
    bytes_ += '"';
    bytes_ += storable_text(value).toUtf8();
    bytes_ += '"';
}

// Numbers go straight into the bytes, without a string of their own.
void ItemWriter::int16(std::int16_t value) {
    char text[8];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    separate();
    bytes_.append(text, end - text);
}

void ItemWriter::single(float value) {
    char text[kStoredFormSize];
    const int n = stored_form(value, text);
    separate();
    bytes_.append(text, n);
}

void ItemWriter::number(double value) {
    char text[kStoredFormSize];
    const int n = stored_form(value, text);
    separate();
    bytes_.append(text, n);
}

void ItemWriter::date_literal(double day) { raw(u'#' + date_from_day_number(day).toString(u"yyyy-MM-dd") + u'#'); }

void ItemWriter::end_line() {
    bytes_ += "\r\n";
    line_open_ = false;
    ++lines_;
}

bool read_text_file(const QString& path, QByteArray& out) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    out = file.readAll();
    return file.error() == QFileDevice::NoError;
}

FileProblem read_problem(const QString& path) {
    if (path.trimmed().isEmpty() || path.contains(QChar(0))) return FileProblem::bad_name;
    const QFileInfo info(path);
    if (!info.dir().exists()) return FileProblem::no_folder;
    if (!info.exists()) return FileProblem::not_found;
    if (!info.isFile() || !info.isReadable()) return FileProblem::no_access;
    return FileProblem::io_error;
}

namespace {

FileProblem from_errno(int e) {
    switch (e) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return FileProblem::disk_full;  // no room for the file, whatever the limit
        case EACCES:
        case EPERM:
        case EROFS: return FileProblem::no_access;
        case ENOENT: return FileProblem::no_folder;
        case ENAMETOOLONG: return FileProblem::bad_name;
        default: return FileProblem::io_error;
    }
}

// Makes a rename in `folder` survive a power loss. Its failure is not the
// save's: the new file is whole on disk and already in place, and telling
// the user it was not saved would have him add the same round again.
void sync_folder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

}  // namespace

QString save_temporary_path(const QString& path) { return path + QStringLiteral(".saving"); }

QString unreadable_copy_path(const QString& path) { return path + QStringLiteral(".unreadable"); }

bool keep_unreadable_file(const QString& path) {
    if (!QFileInfo(path).isFile()) return true;
    QByteArray bytes;
    return read_text_file(path, bytes) && save_file_atomically(unreadable_copy_path(path), bytes);
}

FileProblem write_whole(int fd, const QByteArray& bytes) {
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR) continue;
            return from_errno(errno);
        }
        if (n == 0) return FileProblem::io_error;
        at += n;
        left -= n;
    }
    return FileProblem::none;
}

bool save_file_atomically(const QString& path, const QByteArray& bytes, FileProblem* problem) {
    FileProblem dummy;
    FileProblem& why = problem ? *problem : dummy;
    why = FileProblem::none;
    if (path.trimmed().isEmpty() || path.contains(QChar(0))) {
        why = FileProblem::bad_name;
        return false;
    }
    QFileInfo info(path);
    // A link stays a link: the file it leads to is the one replaced.
    if (info.isSymLink()) {
        const QString canonical = info.canonicalFilePath();
        info = QFileInfo(canonical.isEmpty() ? info.symLinkTarget() : canonical);
    }
    if (!info.dir().exists()) {
        why = FileProblem::no_folder;
        return false;
    }
    // A rename would replace a read-only file, even one that only root may
    // write; a file without its owner's write permission is left alone.
    if (info.exists() && (!info.isFile() || !info.isWritable() || !(info.permissions() & QFile::WriteOwner))) {
        why = FileProblem::no_access;
        return false;
    }
    const QString target = info.absoluteFilePath();
    const QByteArray final_name = QFile::encodeName(target);
    const QByteArray temp_name = QFile::encodeName(save_temporary_path(target));

    // The stray of a save cut short is replaced, never followed if it is a link.
    if (::unlink(temp_name.constData()) != 0 && errno != ENOENT) {
        why = from_errno(errno);
        return false;
    }
    const int fd = ::open(temp_name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        why = from_errno(errno);
        return false;
    }
    auto fail = [&](FileProblem p, bool open) {
        if (open) ::close(fd);
        ::unlink(temp_name.constData());
        why = p;
        return false;
    };
    // The new file keeps the permissions of the one it replaces.
    struct stat old_file;
    if (::stat(final_name.constData(), &old_file) == 0) (void)::fchmod(fd, old_file.st_mode & 07777);

    // Every error shows before the rename: the write itself, then the
    // flush to the disk, where a full disk may show only now.
    if (const FileProblem p = write_whole(fd, bytes); p != FileProblem::none) return fail(p, true);
    if (::fsync(fd) != 0) return fail(from_errno(errno), true);
    if (::close(fd) != 0 && errno != EINTR) return fail(from_errno(errno), false);
    if (::rename(temp_name.constData(), final_name.constData()) != 0) return fail(from_errno(errno), false);
    sync_folder(QFile::encodeName(info.absolutePath()));
    return true;
}

}  // namespace platform
