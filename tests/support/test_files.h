#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

namespace testing_support {

// Path of a file under tests/data.
QString data_file(const QString& name);
QByteArray read_bytes(const QString& path);
void write_bytes(const QString& path, const QByteArray& bytes);

// The locale every test runs in unless it says otherwise: month first.
QLocale tests_locale();

// The default locale is `name` while this lives; then the tests' own again.
class LocaleFor {
public:
    explicit LocaleFor(const char* name);
    ~LocaleFor();
    LocaleFor(const LocaleFor&) = delete;
    LocaleFor& operator=(const LocaleFor&) = delete;
};

}  // namespace testing_support
