#include "test_files.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

// The logic's tests need no windows: a core application gives them the
// program's folder, and the locale is fixed so dates read the same everywhere.
int main(int argc, char** argv) {
    QLocale::setDefault(testing_support::tests_locale());
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
