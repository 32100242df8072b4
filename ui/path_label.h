#pragma once

#include <QLabel>

namespace ui {

// A label that shows a file path in a fixed width. A path too long for it
// is drawn cut in the middle, keeping its start and its whole file name;
// text() and the tooltip stay the whole path.
class PathLabel : public QLabel {
    Q_OBJECT
public:
    explicit PathLabel(QWidget* parent = nullptr);

    // The path as text and as tooltip.
    void set_path(const QString& path);
    // The text as it is drawn at the label's present width.
    QString shown_text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect text_rect() const;
};

// A path cut to `room` pixels in these metrics: whole when it fits, else
// its start, an ellipsis and its file name, else cut in the middle.
QString cut_path(const QString& path, const QFontMetrics& fm, int room);

// A window's caption of `prefix` followed by a path. The title bar cuts a
// caption too long for it at its end, losing the file name; so a path that
// would not fit is cut as a path label cuts it, and cut afresh when the
// window is resized.
void set_path_caption(QWidget* window, const QString& prefix, const QString& path);
// The room and the font a window's title bar has for its caption, as far
// as the window can tell: its width less the title bar's icon and buttons.
int caption_room(const QWidget* window);
QFont caption_font();

}  // namespace ui
