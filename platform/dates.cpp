#include "dates.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <vector>

namespace platform {

namespace {

// Julian day of 30 December 1899; a plain number, safe in static initialisers.
constexpr qint64 kEpochJulianDay = 2415019;
QDate g_test_today;

const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

int month_from_word(const QString& word) {
    const QString w = word.toLower();
    if (w.size() < 3) return 0;
    for (int m = 1; m <= 12; ++m) {
        const QString english = QString::fromLatin1(kMonthNames[m - 1]).toLower();
        const QString local = QLocale().monthName(m).toLower();
        if (english.startsWith(w) || (!local.isEmpty() && local.startsWith(w))) return m;
        if (QLocale().monthName(m, QLocale::ShortFormat).toLower().remove(u'.') == w) return m;
    }
    return 0;
}

int widen_year(const QString& digits) {
    const int y = digits.toInt();
    if (digits.size() > 2) return y;
    return y < 30 ? 2000 + y : 1900 + y;  // two-digit years as desktop programs take them
}

// True when the locale writes the day before the month.
bool day_first() {
    const QString f = QLocale().dateFormat(QLocale::ShortFormat);
    const qsizetype d = f.indexOf(u'd');
    const qsizetype m = f.indexOf(u'M');
    return d >= 0 && m >= 0 && d < m;
}

}  // namespace

double day_number(const QDate& date) { return static_cast<double>(date.toJulianDay() - kEpochJulianDay); }

QDate date_from_day_number(double day) {
    if (!std::isfinite(day) || std::fabs(day) > 3.0e6) return QDate();
    return QDate::fromJulianDay(kEpochJulianDay + static_cast<qint64>(std::floor(day)));
}

QDate today() { return g_test_today.isValid() ? g_test_today : QDate::currentDate(); }
double today_day_number() { return day_number(today()); }
void set_today_for_testing(const QDate& date) { g_test_today = date; }

QString short_date_format() {
    QString f = QLocale().dateFormat(QLocale::ShortFormat);
    if (!f.contains(QStringLiteral("yyyy"))) f.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return f;
}

QString short_date(double day) { return QLocale().toString(date_from_day_number(day), short_date_format()); }

QString format_date(double day, const QString& pattern) {
    if (pattern.compare(QStringLiteral("Short Date"), Qt::CaseInsensitive) == 0) return short_date(day);
    const QDate d = date_from_day_number(day);
    QString out;
    qsizetype i = 0;
    auto run = [&](QChar c) {
        qsizetype j = i;
        while (j < pattern.size() && pattern[j].toLower() == c) ++j;
        return j - i;
    };
    while (i < pattern.size()) {
        const QChar c = pattern[i].toLower();
        if (c == u'm') {
            const qsizetype n = run(u'm');
            if (n >= 4) out += QString::fromLatin1(kMonthNames[d.month() - 1]);
            else if (n == 3) out += QString::fromLatin1(kMonthNames[d.month() - 1]).left(3);
            else if (n == 2) out += QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0'));
            else out += QString::number(d.month());
            i += n;
        } else if (c == u'd') {
            const qsizetype n = run(u'd');
            if (n >= 2) out += QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0'));
            else out += QString::number(d.day());
            i += n;
        } else if (c == u'y') {
            const qsizetype n = run(u'y');
            if (n >= 3) out += QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
            else out += QStringLiteral("%1").arg(d.year() % 100, 2, 10, QLatin1Char('0'));
            i += n;
        } else if (pattern[i] == u'\\' && i + 1 < pattern.size()) {
            out += pattern[i + 1];
            i += 2;
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

std::optional<QDate> parse_date_literal(const QString& inside) {
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,4})-(\\d{1,2})-(\\d{1,2})\\s*$"));
    const auto m = re.match(inside);
    if (m.hasMatch()) {
        const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        if (d.isValid()) return d;
        return std::nullopt;
    }
    // Literals in the locale's own form are accepted as well.
    return parse_date(inside);
}

std::optional<QDate> parse_date(const QString& text) {
    QString s = text.trimmed();
    if (s.isEmpty()) return std::nullopt;
    // Drop a time of day: "10:30", "10:30:15", "10:30 PM".
    static const QRegularExpression time_re(QStringLiteral("\\s+\\d{1,2}:\\d{2}(:\\d{2})?(\\s*[AaPp][Mm])?\\s*$"));
    s.remove(time_re);

    static const QRegularExpression token_re(QStringLiteral("\\d+|[^\\W\\d_]+|[/\\-., ]"));
    std::vector<QString> numbers;
    int month_word = 0;
    qsizetype consumed = 0;
    for (auto it = token_re.globalMatch(s); it.hasNext();) {
        const auto m = it.next();
        if (m.capturedStart() != consumed) return std::nullopt;  // a character no date holds
        consumed = m.capturedEnd();
        const QString tok = m.captured();
        if (tok[0].isDigit()) {
            if (tok.size() > 4) return std::nullopt;
            numbers.push_back(tok);
        } else if (tok[0].isLetter()) {
            const int month = month_from_word(tok);
            if (month == 0 || month_word != 0) return std::nullopt;
            month_word = month;
        }
    }
    if (consumed != s.size()) return std::nullopt;

    int y = 0, mo = 0, d = 0;
    if (month_word != 0) {
        mo = month_word;
        if (numbers.size() == 2) {
            const bool first_is_year = numbers[0].size() > 2 || numbers[0].toInt() > 31;
            const QString& year = first_is_year ? numbers[0] : numbers[1];
            d = (first_is_year ? numbers[1] : numbers[0]).toInt();
            y = widen_year(year);
        } else if (numbers.size() == 1) {
            if (numbers[0].size() > 2 || numbers[0].toInt() > 31) {
                y = widen_year(numbers[0]);
                d = 1;
            } else {
                d = numbers[0].toInt();
                y = today().year();
            }
        } else {
            return std::nullopt;
        }
    } else if (numbers.size() == 3) {
        if (numbers[0].size() > 2) {
            y = numbers[0].toInt();
            mo = numbers[1].toInt();
            d = numbers[2].toInt();
        } else {
            const int a = numbers[0].toInt(), b = numbers[1].toInt();
            d = day_first() ? a : b;
            mo = day_first() ? b : a;
            y = widen_year(numbers[2]);
        }
    } else if (numbers.size() == 2) {
        const int a = numbers[0].toInt(), b = numbers[1].toInt();
        d = day_first() ? a : b;
        mo = day_first() ? b : a;
        y = today().year();
    } else {
        return std::nullopt;
    }
    if (y < 100 || y > 9999) return std::nullopt;
    const QDate date(y, mo, d);
    if (!date.isValid()) return std::nullopt;
    return date;
}

std::optional<double> parse_round_day(const QString& text) {
    const std::optional<QDate> date = parse_date(text);
    if (!date) return std::nullopt;
    const double day = day_number(*date);
    if (!(day > 0)) return std::nullopt;
    return day;
}

QString today_entry_text() {
    // Month first, as the hyphenated form is written, would read as another
    // day (or none) where the day comes first.
    if (day_first()) return short_date(today_day_number());
    return format_date(today_day_number(), QStringLiteral("mm-dd-yyyy"));
}

}  // namespace platform
