#include "window_services.h"

#include "help_window.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/sound.h"
#include "platform/twips.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace ui {

namespace {

constexpr char kHelpFileName[] = "kelvard.hlp";

QPointer<QWidget> g_main_window;

// The halved difference of two sizes: rounded to whole twips, then halved
// with the fraction dropped.
int half_difference(double outer, double inner) {
    const double diff = platform::round_half_even(outer - inner);
    return static_cast<int>(diff / 2);
}

QRect outer_twips(const QWidget* w) {
    const QRect r = w->frameGeometry();
    return QRect(platform::twips(r.x()), platform::twips(r.y()), platform::twips(r.width()),
                 platform::twips(r.height()));
}

}  // namespace

void set_main_window(QWidget* window) { g_main_window = window; }

void center_form(QWidget* window) {
    const QScreen* screen = g_main_window ? g_main_window->screen() : QGuiApplication::primaryScreen();
    const QRect screen_px = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const QRect w = outer_twips(window);
    int top, left;
    if (!g_main_window || w.height() > outer_twips(g_main_window).height() ||
        w.width() > outer_twips(g_main_window).width()) {
        top = half_difference(platform::twips(screen_px.height()), w.height());
        left = half_difference(platform::twips(screen_px.width()), w.width());
        top += platform::twips(screen_px.y());
        left += platform::twips(screen_px.x());
    } else {
        const QRect m = outer_twips(g_main_window);
        top = m.y() + half_difference(m.height(), w.height());
        left = m.x() + half_difference(m.width(), w.width());
    }
    window->move(platform::px(left), platform::px(top));
}

bool sound_device_present() { return platform::sound_device_count() > 0; }

void play_wave_file(const QString& file_name) { platform::play_wav_to_end(platform::program_file(file_name)); }

bool locate_help_file(QString& help_file_path) {
    const QString name = QString::fromLatin1(kHelpFileName);
    auto holds = [&](QString dir) {
        if (dir.isEmpty()) dir = QStringLiteral(".");  // an empty PATH entry is the current folder
        if (!dir.endsWith(u'/')) dir += u'/';
        return QFileInfo(dir + name).isFile() ? std::optional<QString>(dir + name) : std::nullopt;
    };
    std::optional<QString> found = holds(platform::program_dir());
    if (!found) {
        const QString path = qEnvironmentVariable("PATH");
        if (!path.isEmpty()) {
            for (const QString& entry : path.split(u':')) {
                found = holds(entry);
                if (found) break;
            }
        }
    }
    if (!found) return false;
    help_file_path = QFileInfo(*found).absoluteFilePath();
    return true;
}

void show_help_contents(QWidget* parent, QString& help_file_path) {
    if (locate_help_file(help_file_path)) {
        show_help_window(parent, help_file_path);
        return;
    }
    // The two sentences stand apart with an empty line between them.
    const QString separator = QStringLiteral("\r\n");
    platform::msg_box(parent,
                      QStringLiteral("kelvard.hlp not found in your path.") + separator + separator +
                          QStringLiteral("Windows searches your PATH environment variable for help files, so you need "
                                         "to copy kelvard.hlp to a directory included in your PATH if you wish to "
                                         "obtain help while running TARNWICK."),
                      platform::style::exclamation, QStringLiteral("Tarnwick Help not available"));
}

void show_about_box(QWidget* window, const QString& other_text, const QString& app_text) {
    QString app = app_text;
    if (app.trimmed().isEmpty()) app = QApplication::applicationDisplayName();
    QString other = other_text;
    other.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    platform::responder().about_box(window, QStringLiteral("About ") + app,
                                    app + QStringLiteral("\n") + other);
}

}  // namespace ui
