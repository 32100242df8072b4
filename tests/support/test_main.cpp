#include "platform/system_printer.h"

#include "test_files.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

// Widget tests run headless; the locale is fixed so dates read the same everywhere.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(testing_support::tests_locale());
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // Printing as the program prints, unless a test records it.
    platform::use_system_printer();
    return RUN_ALL_TESTS();
}
