#include "ui/drawing3d.h"

#include "platform/canvas.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Records the drawing in the surface's own twips.
class RecordingSurface : public platform::DrawingSurface {
public:
    struct Line {
        double x1, y1, x2, y2;
        QColor c;
        bool operator==(const Line&) const = default;
    };
    struct Print {
        double x, y;
        QColor c;
        QString text;
    };
    QRectF scale() const override { return area; }
    int pen_width() const override { return pen; }
    void set_pen_width(int p) override { pen = p; }
    QColor fore_color() const override { return fore; }
    void set_fore_color(const QColor& c) override { fore = c; }
    void set_print_position(double x, double y) override { px = x, py = y; }
    void print_line(const QString& t) override { prints.push_back({px, py, fore, t}); }
    void draw_line(double x1, double y1, double x2, double y2, const QColor& c) override {
        lines.push_back({x1, y1, x2, y2, c});
        pens.push_back(pen);
    }
    QRectF area{0, 0, 900, 600};
    int pen = 3;
    QColor fore = Qt::blue;
    double px = 0, py = 0;
    std::vector<Line> lines;
    std::vector<int> pens;
    std::vector<Print> prints;
};

const QColor grey = ui::kDarkGrey;
const QColor white = ui::kWhite;

std::vector<RecordingSurface::Line> ring(double l, double t, double r, double b) {
    return {{l, t, r, t, grey}, {r, t, r, b, white}, {r, b, l, b, white}, {l, b, l, t, grey}};
}

TEST(SunkenBorder, AlongTheInnerEdge) {
    for (int style : {0, 1, 3}) {
        RecordingSurface s;
        ui::draw_sunken_border(s, style);
        EXPECT_EQ(s.lines, ring(0, 0, 885, 585)) << style;
        EXPECT_EQ(s.pens, std::vector<int>(4, 1));
        EXPECT_EQ(s.pen, 3);  // the old pen width is given back
    }
    RecordingSurface doubled;
    ui::draw_sunken_border(doubled, 2);
    auto expected = ring(0, 0, 885, 585);
    const auto inner = ring(15, 15, 870, 570);
    expected.insert(expected.end(), inner.begin(), inner.end());
    EXPECT_EQ(doubled.lines, expected);
}

TEST(SunkenFrame, JustOutsideTheControl) {
    RecordingSurface s;
    ui::draw_sunken_frame_around(QRectF(1000, 500, 600, 300), s, 1);
    EXPECT_EQ(s.lines, ring(985, 485, 1605, 800));
    EXPECT_EQ(s.pen, 3);
    RecordingSurface doubled;
    ui::draw_sunken_frame_around(QRectF(1000, 500, 600, 300), doubled, 2);
    auto expected = ring(985, 485, 1605, 800);
    const auto outer = ring(970, 470, 1620, 810);
    expected.insert(expected.end(), outer.begin(), outer.end());
    EXPECT_EQ(doubled.lines, expected);
}

TEST(EmbossedText, WhiteCopyFirstThenTheColour) {
    RecordingSurface s;
    ui::print_embossed_text(s, "US Open", 200, 250, Qt::red);
    ASSERT_EQ(s.prints.size(), 2u);
    EXPECT_EQ(s.prints[0].x, 215);
    EXPECT_EQ(s.prints[0].y, 265);
    EXPECT_EQ(s.prints[0].c, white);
    EXPECT_EQ(s.prints[1].x, 200);
    EXPECT_EQ(s.prints[1].y, 250);
    EXPECT_EQ(s.prints[1].c, QColor(Qt::red));
    EXPECT_EQ(s.fore, QColor(Qt::blue));
}

// On a real picture box the drawing lands on the pixels and stays.
TEST(SunkenBorder, KeptOnAPictureBox) {
    platform::PictureBox box;
    box.resize(60, 40);  // 900 by 600 twips
    ui::draw_sunken_border(box.canvas(), 1);
    const QImage img = box.canvas().image();
    EXPECT_EQ(img.pixelColor(10, 0), grey);
    EXPECT_EQ(img.pixelColor(0, 20), grey);
    EXPECT_EQ(img.pixelColor(59, 20), white);  // x = 885 twips
    EXPECT_EQ(img.pixelColor(30, 39), white);  // y = 585 twips
    EXPECT_EQ(img.pixelColor(30, 20).alpha(), 0);
    box.resize(80, 50);  // growing keeps what was drawn
    EXPECT_EQ(box.canvas().image().pixelColor(59, 20), white);
}

TEST(SunkenFrame, AroundAWidgetOnItsContainer) {
    platform::PictureBox container;
    container.resize(200, 100);
    QLabel label(&container);
    label.setGeometry(20, 10, 40, 20);
    ui::draw_sunken_frame_around(label, container.canvas(), 1);
    const QImage img = container.canvas().image();
    EXPECT_EQ(img.pixelColor(30, 9), grey);   // one pixel above
    EXPECT_EQ(img.pixelColor(19, 20), grey);  // one pixel left
    EXPECT_EQ(img.pixelColor(60, 20), white); // just right of the label
    EXPECT_EQ(img.pixelColor(40, 30), white); // along its bottom edge
}

TEST(EmbossedText, LeavesAWhiteShadowOnThePicture) {
    platform::PictureBox box;
    box.resize(200, 60);
    QFont font = box.font();
    font.setPixelSize(30);
    font.setBold(true);
    box.setFont(font);
    box.canvas().set_fore_color(Qt::blue);
    ui::print_embossed_text(box.canvas(), "MMMM", 0, 0, Qt::black);
    const QImage img = box.canvas().image();
    int white_pixels = 0, black_pixels = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.alpha() > 200 && c.red() > 200 && c.green() > 200 && c.blue() > 200) ++white_pixels;
            if (c.alpha() > 200 && c.red() < 50 && c.green() < 50 && c.blue() < 50) ++black_pixels;
        }
    EXPECT_GT(white_pixels, 0);
    EXPECT_GT(black_pixels, 0);
    EXPECT_EQ(box.canvas().fore_color(), QColor(Qt::blue));
}

}  // namespace
