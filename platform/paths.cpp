#include "paths.h"

#include <QCoreApplication>
#include <QDir>

namespace platform {

namespace {
QString g_test_dir;
}

QString program_dir() { return g_test_dir.isEmpty() ? QCoreApplication::applicationDirPath() : g_test_dir; }
void set_program_dir_for_testing(const QString& dir) { g_test_dir = dir; }
QString program_file(const QString& name) { return QDir(program_dir()).filePath(name); }

}  // namespace platform
