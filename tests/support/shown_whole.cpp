#include "shown_whole.h"

#include "test_support.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QRegularExpression>
#include <QStyleOptionFrame>
#include <algorithm>

namespace testing_support {

namespace {

int widest_line(const QFontMetrics& fm, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

}  // namespace

int text_shortfall(const QLabel* label) {
    if (label->text().isEmpty()) return 0;
    // The label lays its text out in its contents rectangle less its margin,
    // and an indent on the side it is aligned to.
    int room = label->contentsRect().width() - 2 * label->margin();
    int indent = label->indent();
    if (indent < 0) indent = label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    if (align & (Qt::AlignLeft | Qt::AlignRight)) room -= indent;
    const QFontMetrics fm(label->font());
    int need = widest_line(fm, label->text());
    if (label->wordWrap()) {
        // Wrapped text breaks between words: only a word wider than the room is cut.
        need = 0;
        for (const QString& word : label->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            need = std::max(need, fm.horizontalAdvance(word));
    }
    return std::max(0, need - room);
}

QRect line_edit_contents(const QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    return box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
}

int text_shortfall(const QLineEdit* box) {
    if (box->text().isEmpty()) return 0;
    // The line edit draws inside the style's contents rectangle, less its
    // text margins and two pixels of its own either side.
    const QRect r = line_edit_contents(box).marginsRemoved(box->textMargins());
    const int room = r.width() - 2 * 2;
    return std::max(0, QFontMetrics(box->font()).horizontalAdvance(box->text()) - room);
}

void expect_shown_whole(const QWidget* window, std::initializer_list<const char*> names, const QString& when) {
    for (const char* name : names) {
        const QWidget* w = window->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            EXPECT_EQ(text_shortfall(label), 0)
                << name << " \"" << label->text().toStdString() << "\" " << when.toStdString();
        } else if (const auto* box = qobject_cast<const QLineEdit*>(w)) {
            EXPECT_EQ(text_shortfall(box), 0) << name << " \"" << box->text().toStdString() << "\" " << when.toStdString();
        } else {
            ADD_FAILURE() << name << " is neither a label nor a text box";
        }
    }
}

void expect_picture_fills(const QLabel* label) {
    const QPixmap picture = label->pixmap();
    ASSERT_FALSE(picture.isNull()) << label->objectName().toStdString();
    EXPECT_EQ(picture.deviceIndependentSize().toSize(), label->contentsRect().size())
        << label->objectName().toStdString();
}

}  // namespace testing_support
