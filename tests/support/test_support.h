#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace testing_support {

// Path of a file under tests/data.
QString data_file(const QString& name);
QByteArray read_bytes(const QString& path);
void write_bytes(const QString& path, const QByteArray& bytes);

// What `print` sent through the PDF back end, into a folder of its own: the
// files written, in name order, and each one read back as text as a reader
// lays it out. TARNWICK_KEEP_PDF=path keeps a copy of the first to look at.
struct PdfPrintout {
    QStringList file_names;
    QStringList texts;
};
PdfPrintout print_through_pdf(const std::function<void()>& print);

// A control of a window by its name; a missing one fails the test.
template <class T = QWidget>
T* child(const QWidget* window, const char* name) {
    T* w = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

}  // namespace testing_support
