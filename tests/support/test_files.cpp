#include "test_files.h"

#include <QFile>

namespace testing_support {

QString data_file(const QString& name) { return QStringLiteral(TARNWICK_TEST_DATA "/") + name; }

QByteArray read_bytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void write_bytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

QLocale tests_locale() { return QLocale(QLocale::English, QLocale::UnitedStates); }

LocaleFor::LocaleFor(const char* name) { QLocale::setDefault(QLocale(QString::fromLatin1(name))); }

LocaleFor::~LocaleFor() { QLocale::setDefault(tests_locale()); }

}  // namespace testing_support
