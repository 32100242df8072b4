#include "main_window.h"

#include "platform/system_printer.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnwick"));
    // No display name: Qt would add it to every title bar, and each window's
    // title is its caption alone.
    // One look on every desktop: the classic raised buttons and panels.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The printouts go to this machine's printer, or to a PDF file.
    platform::use_system_printer();
    app::MainWindow window;
    window.start();
    return application.exec();
}
