#include "items.h"

#include "dates.h"
#include "numbers.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

#include <cerrno>
#include <cmath>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

bool is_line_end(QChar c) { return c == u'\r' || c == u'\n'; }
bool is_blank(QChar c) { return c == u' ' || c == u'\t'; }

// What a text item can hold: a double quote would end it early when read
// back, and a line break would change the file's count of lines, so they
// become an apostrophe and a blank. Reader and writer agree on it, so a
// text read is always one that can be written back as it is.
QString storable_text(const QString& value) {
    QString safe = value;
    safe.replace(u'"', u'\'').replace(u'\r', u' ').replace(u'\n', u' ');
    return safe;
}

// A whole item as a number: sign, digits with one point, optional exponent;
// blanks around it are allowed, nothing else.
bool parse_number(const QString& raw, double& out) {
    const QString s = raw.trimmed();
    if (s.isEmpty()) {
        out = 0;  // an empty item reads as zero
        return true;
    }
    qsizetype i = 0;
    const qsizetype n = s.size();
    if (s[i] == u'+' || s[i] == u'-') ++i;
    bool digits = false, point = false;
    for (; i < n; ++i) {
        if (s[i].isDigit() && s[i].unicode() < 128) digits = true;
        else if (s[i] == u'.' && !point) point = true;
        else break;
    }
    if (!digits) return false;
    if (i < n && (s[i] == u'E' || s[i] == u'e' || s[i] == u'D' || s[i] == u'd')) {
        ++i;
        if (i < n && (s[i] == u'+' || s[i] == u'-')) ++i;
        bool exp_digits = false;
        for (; i < n && s[i].unicode() < 128 && s[i].isDigit(); ++i) exp_digits = true;
        if (!exp_digits) return false;
    }
    if (i != n) return false;
    QString normal = s;
    normal.replace(u'D', u'E').replace(u'd', u'e');
    bool ok = false;
    const double v = normal.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace

ItemReader::ItemReader(const QByteArray& bytes) {
    auto decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text_ = decoder(bytes);
    if (decoder.hasError()) text_ = QString::fromLatin1(bytes);
}

bool ItemReader::at_end() {
    while (pos_ < text_.size() && (is_blank(text_[pos_]) || is_line_end(text_[pos_]))) ++pos_;
    return pos_ >= text_.size();
}

bool ItemReader::next(QString& raw, Kind& kind) {
    const qsizetype n = text_.size();
    while (pos_ < n && is_blank(text_[pos_])) ++pos_;
    // A line end left by the previous item belongs to it; skip one run.
    if (pos_ >= n) return false;
    raw.clear();
    if (text_[pos_] == u'"') {
        const qsizetype close = text_.indexOf(u'"', pos_ + 1);
        if (close < 0) return false;  // an unclosed text: the file was cut short
        raw = text_.mid(pos_ + 1, close - pos_ - 1);
        pos_ = close + 1;
        kind = Kind::Text;
    } else if (text_[pos_] == u'#') {
        const qsizetype close = text_.indexOf(u'#', pos_ + 1);
        if (close < 0) return false;
        raw = text_.mid(pos_ + 1, close - pos_ - 1);
        pos_ = close + 1;
        kind = Kind::Date;
    } else {
        const qsizetype start = pos_;
        while (pos_ < n && text_[pos_] != u',' && !is_line_end(text_[pos_])) ++pos_;
        raw = text_.mid(start, pos_ - start).trimmed();
        kind = Kind::Bare;
    }
    // Whatever stands between the item and its separator is ignored.
    while (pos_ < n && text_[pos_] != u',' && !is_line_end(text_[pos_])) ++pos_;
    if (pos_ < n) {
        if (text_[pos_] == u',') {
            ++pos_;
        } else {
            // CR LF, a lone CR or a lone LF ends the item.
            if (text_[pos_] == u'\r' && pos_ + 1 < n && text_[pos_ + 1] == u'\n') ++pos_;
            ++pos_;
        }
    }
    return true;
}

bool ItemReader::read_text(QString& out) {
    QString raw;
    Kind kind;
    if (!next(raw, kind)) return false;
    if (kind == Kind::Date) raw = u'#' + raw + u'#';
    out = storable_text(raw);
    return true;
}

bool ItemReader::read_number(double& out) {
    QString raw;
    Kind kind;
    if (!next(raw, kind) || kind != Kind::Bare) return false;
    return parse_number(raw, out);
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

bool ItemReader::read_double(double& out) { return read_number(out); }

bool ItemReader::read_date(double& out) {
    QString raw;
    Kind kind;
    if (!next(raw, kind)) return false;
    if (kind == Kind::Text) return false;
    if (kind == Kind::Date) {
        const auto date = parse_date_literal(raw);
        if (!date) return false;
        out = day_number(*date);
        return true;
    }
    return parse_number(raw, out);
}

bool ItemReader::skip() {
    QString raw;
    Kind kind;
    return next(raw, kind);
}

void ItemWriter::raw(const QString& raw) {
    if (line_open_) bytes_ += ',';
    bytes_ += raw.toUtf8();
    line_open_ = true;
}

void ItemWriter::text(const QString& value) {
    raw(u'"' + storable_text(value) + u'"');
}

void ItemWriter::int16(std::int16_t value) { raw(QString::number(value)); }
void ItemWriter::single(float value) { raw(stored_form(value)); }
void ItemWriter::number(double value) { raw(stored_form(value)); }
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
