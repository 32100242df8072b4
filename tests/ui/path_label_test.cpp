#include "ui/path_label.h"

#include "../support/shown_whole.h"

#include <QFontMetrics>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// A path too long for its label keeps its start and its file name, cut
// between them; drawn, it fits the label's room as a plain label of the
// shown text would; text() and the tooltip stay the whole path.
TEST(PathLabel, ALongPathIsCutInTheMiddleAndKeepsItsFileName) {
    const QString deep = QStringLiteral("/home/golfer/Documents/Golf/Courses/2024 season/Saturday club/");
    const struct {
        QString path;
        int width;
        bool whole;        // shown as it is
        bool keeps_name;   // the whole file name stays in view
    } cases[] = {
        {QStringLiteral("/home/a/b.crs"), 373, true, true},
        {deep + QStringLiteral("Royal Oak.crs"), 373, false, true},
        {deep + QStringLiteral("Royal Oak.crs"), 120, false, true},
        {QStringLiteral("C:\\Golf\\Courses\\2024 season\\Saturday club\\Royal Oak.crs"), 120, false, true},
        // A file name wider than the label: cut in its middle as well.
        {QStringLiteral("/g/") + QString(40, QLatin1Char('n')) + QStringLiteral(".crs"), 120, false, false},
        {QString(), 120, true, true},
    };
    for (const auto& c : cases) {
        ui::PathLabel label;
        label.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label.setGeometry(0, 0, c.width, 21);
        label.set_path(c.path);
        const QString shown = label.shown_text();
        const std::string what = c.path.toStdString() + " at " + std::to_string(c.width) + ": " + shown.toStdString();
        EXPECT_EQ(label.text(), c.path) << what;
        EXPECT_EQ(label.toolTip(), c.path) << what;
        EXPECT_EQ(shown == c.path, c.whole) << what;
        if (!c.whole) {
            EXPECT_TRUE(shown.contains(QChar(0x2026))) << what;
            EXPECT_EQ(shown.front(), c.path.front()) << what;
            EXPECT_EQ(shown.back(), c.path.back()) << what;
        }
        const qsizetype slash = std::max(c.path.lastIndexOf(u'/'), c.path.lastIndexOf(u'\\'));
        EXPECT_EQ(shown.endsWith(c.path.mid(slash)), c.keeps_name) << what;

        // Drawn as a plain label of the same place would draw the shown text,
        // and that text is whole in it.
        QLabel plain(shown);
        plain.setFrameStyle(label.frameStyle());
        plain.setGeometry(label.geometry());
        EXPECT_EQ(testing_support::text_shortfall(&plain), 0) << what;
        EXPECT_EQ(label.grab().toImage(), plain.grab().toImage()) << what;
    }
}

}  // namespace

namespace {

// A caption of a path too long for the title bar keeps its prefix, the
// path's start and its file name, and fits; widened, the window shows the
// whole path again. A path that fits is shown as it is.
TEST(PathCaption, ALongPathIsCutToTheTitleBar) {
    const QString prefix = QStringLiteral("Handicap Information -  ");
    const QString deep = QStringLiteral("/home/golfer/Documents/Golf/Handicap files/Every season since 1997/Ada.hcp");
    QWidget w;
    w.resize(450, 300);
    w.show();
    ui::set_path_caption(&w, prefix, deep);
    const QString cut = w.windowTitle();
    EXPECT_TRUE(cut.startsWith(prefix + QStringLiteral("/home/"))) << cut.toStdString();
    EXPECT_TRUE(cut.endsWith(QStringLiteral("/Ada.hcp"))) << cut.toStdString();
    EXPECT_TRUE(cut.contains(QChar(0x2026))) << cut.toStdString();
    EXPECT_LE(QFontMetrics(ui::caption_font()).horizontalAdvance(cut), ui::caption_room(&w)) << cut.toStdString();

    w.resize(2000, 300);
    EXPECT_EQ(w.windowTitle().toStdString(), (prefix + deep).toStdString());
    ui::set_path_caption(&w, prefix, QStringLiteral("/home/a/b.hcp"));
    w.resize(450, 300);
    EXPECT_EQ(w.windowTitle().toStdString(), (prefix + QStringLiteral("/home/a/b.hcp")).toStdString());
}

}  // namespace
