// The smallest window that looks like Tarnwick's main window at start-up:
// a menu bar and a status bar, nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

#ifdef BARE_WINDOW_LINKS_ALL
#include <QChart>
#include <QMediaDevices>
#include <QPrinterInfo>
#endif

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
#ifdef BARE_WINDOW_LINKS_ALL
    // One cheap call into each library keeps the linker from dropping it.
    volatile auto keep = &QChart::staticMetaObject;
    volatile auto keep_printer = &QPrinterInfo::defaultPrinterName;
    volatile auto keep_media = &QMediaDevices::staticMetaObject;
    (void)keep, (void)keep_printer, (void)keep_media;
#endif
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Bare"));
    for (const char* m : {"&Course", "Han&dicap", "&Statistics", "Print &Reports", "&Help"})
        w.menuBar()->addMenu(QString::fromLatin1(m))->addAction(QStringLiteral("Item"));
    w.statusBar()->showMessage(QStringLiteral("  Current Course File:"));
    w.resize(640, 480);
    w.show();
    return app.exec();
}
