#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace ui {

// Our help viewer: the help file's HTML in a window of its own, which
// stays open beside the program like a help viewer does.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    bool load(const QString& path);
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

// Shows the help file's contents, reusing the window once it exists.
HelpWindow* show_help_window(QWidget* parent, const QString& path);

}  // namespace ui
