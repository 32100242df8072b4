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

}  // namespace testing_support
