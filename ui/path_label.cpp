#include "path_label.h"

#include <QEvent>
#include <QFontDatabase>
#include <QPainter>
#include <QStyle>

namespace ui {

QString cut_path(const QString& path, const QFontMetrics& fm, int room) {
    if (fm.horizontalAdvance(path) <= room) return path;
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    if (slash > 0) {
        const QString name = path.mid(slash);  // with its separator
        const int left = room - fm.horizontalAdvance(name);
        const QString start = fm.elidedText(path.left(slash), Qt::ElideRight, left);
        // The start cut to nothing but the ellipsis still tells that a folder is left out.
        if (!start.isEmpty() && fm.horizontalAdvance(start) <= left) return start + name;
    }
    return fm.elidedText(path, Qt::ElideMiddle, room);
}

namespace {

// What the title bar keeps beside its caption: the window's icon and a
// button or two.
constexpr int kTitleBarKept = 80;

// Keeps a window's path caption cut to its width.
class PathCaption : public QObject {
public:
    explicit PathCaption(QWidget* window) : QObject(window), window_(window) {
        setObjectName(QStringLiteral("path_caption"));
        window->installEventFilter(this);
    }
    void set(const QString& prefix, const QString& path) {
        prefix_ = prefix;
        path_ = path;
        show();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Resize) show();
        return false;
    }

private:
    void show() {
        const QFontMetrics fm(caption_font());
        const int room = caption_room(window_) - fm.horizontalAdvance(prefix_);
        window_->setWindowTitle(prefix_ + cut_path(path_, fm, std::max(room, 0)));
    }

    QWidget* window_;
    QString prefix_, path_;
};

}  // namespace

int caption_room(const QWidget* window) { return window->width() - kTitleBarKept; }

QFont caption_font() { return QFontDatabase::systemFont(QFontDatabase::TitleFont); }

void set_path_caption(QWidget* window, const QString& prefix, const QString& path) {
    auto* caption = dynamic_cast<PathCaption*>(
        window->findChild<QObject*>(QStringLiteral("path_caption"), Qt::FindDirectChildrenOnly));
    if (!caption) caption = new PathCaption(window);
    caption->set(prefix, path);
}

PathLabel::PathLabel(QWidget* parent) : QLabel(parent) {}

void PathLabel::set_path(const QString& path) {
    setText(path);
    setToolTip(path);
}

// Where QLabel lays out its text: the contents less the margin, and less
// the indent on the side the text is aligned to.
QRect PathLabel::text_rect() const {
    QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int indent = this->indent();
    if (indent < 0) indent = frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    if (align & Qt::AlignLeft) r.setLeft(r.left() + indent);
    else if (align & Qt::AlignRight) r.setRight(r.right() - indent);
    return r;
}

QString PathLabel::shown_text() const { return cut_path(text(), fontMetrics(), text_rect().width()); }

void PathLabel::paintEvent(QPaintEvent* event) {
    const QString shown = shown_text();
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    const QRect r = text_rect();
    const int flags = QStyle::visualAlignment(layoutDirection(), alignment()) | Qt::TextSingleLine;
    style()->drawItemText(&p, r, flags, palette(), isEnabled(), shown, foregroundRole());
}

}  // namespace ui
