#include "test_support.h"

#include "platform/printer.h"

#include <QDir>
#include <QFile>
#include <QProcess>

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

PdfPrintout print_through_pdf(const std::function<void()>& print) {
    QTemporaryDir dir;
    qputenv("TARNWICK_PDF_DIR", dir.path().toUtf8());
    platform::set_print_backend_factory([](const QString& what) { return platform::pdf_print_device(what); });
    print();
    platform::set_print_backend_factory({});
    qunsetenv("TARNWICK_PDF_DIR");
    PdfPrintout out;
    out.file_names = QDir(dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    for (const QString& name : out.file_names) {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), dir.filePath(name), QStringLiteral("-")});
        EXPECT_TRUE(pdftotext.waitForFinished(20000)) << name.toStdString();
        out.texts << QString::fromUtf8(pdftotext.readAllStandardOutput());
    }
    if (!out.file_names.isEmpty() && qEnvironmentVariableIsSet("TARNWICK_KEEP_PDF"))
        QFile::copy(dir.filePath(out.file_names[0]), qEnvironmentVariable("TARNWICK_KEEP_PDF"));
    return out;
}

}  // namespace testing_support
