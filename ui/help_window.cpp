#include "help_window.h"

#include "window_services.h"

#include "platform/items.h"

#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace ui {

namespace {
QPointer<HelpWindow> g_help_window;
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Tarnwick Help"));
    browser_->setObjectName(QStringLiteral("HelpText"));
    browser_->setOpenExternalLinks(false);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addWidget(close, 0, Qt::AlignRight);
    // No larger than the main window as it opens, so that it comes up over it.
    resize(600, 420);
}

bool HelpWindow::load(const QString& path) {
    QByteArray bytes;
    if (!platform::read_text_file(path, bytes)) return false;
    auto decoder = QStringDecoder(QStringDecoder::Utf8);
    QString html = decoder(bytes);
    if (decoder.hasError()) html = QString::fromLatin1(bytes);
    browser_->setSearchPaths({QFileInfo(path).absolutePath()});
    browser_->setHtml(html);
    return true;
}

HelpWindow* show_help_window(QWidget* parent, const QString& path) {
    if (!g_help_window) {
        g_help_window = new HelpWindow(parent);
        g_help_window->setAttribute(Qt::WA_DeleteOnClose);
        // Placed as every secondary window is; once open, it stays where the
        // user puts it.
        center_form(g_help_window);
    }
    if (!g_help_window->load(path)) {
        g_help_window->browser()->setPlainText(QStringLiteral("The help file %1 could not be read.").arg(path));
    }
    g_help_window->show();
    g_help_window->raise();
    g_help_window->activateWindow();
    return g_help_window;
}

}  // namespace ui
