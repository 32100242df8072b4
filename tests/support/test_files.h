#pragma once

#include <QByteArray>
#include <QString>

namespace testing_support {

// Path of a file under tests/data.
QString data_file(const QString& name);
QByteArray read_bytes(const QString& path);
void write_bytes(const QString& path, const QByteArray& bytes);

}  // namespace testing_support
