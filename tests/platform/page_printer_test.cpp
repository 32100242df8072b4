#include "platform/page_printer.h"

#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/system_printer.h"

#include "../support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using platform::RecordingPrinter;
using platform::PagePrinter;
using platform::PrintLine;
using platform::tab;
using platform::zone;

namespace {

QStringList layouts(const RecordingPrinter& rec) {
    QStringList out;
    for (const RecordingPrinter::Line& l : rec.lines()) out << RecordingPrinter::layout(l);
    return out;
}

// ---------------------------------------------------------------------------
// Column moves and print zones, on the recorder's fixed pitch.

struct MoveCase {
    const char* name;
    PrintLine items;
    QStringList lines;
};

TEST(PagePrinterLine, ColumnMovesAndZoneStops) {
    const std::vector<MoveCase> cases = {
        {"column ahead", {"abc", tab(10), "x"}, {"abc      x"}},
        {"column reached exactly stays", {"abcdefghi", tab(10), "x"}, {"abcdefghix"}},
        {"column passed goes to the next line", {"abcdefghijk", tab(5), "x"}, {"abcdefghijk", "    x"}},
        {"column 1 after a text", {"a", tab(1), "b"}, {"a", "b"}},
        {"column 0 counts as 1", {tab(0), "a"}, {"a"}},
        {"back then forward on the next line",
         {tab(20), "a", tab(10), "b", tab(15), "c"},
         {"                   a", "         b    c"}},
        {"zone from the line start", {zone(), "x"}, {"              x"}},
        {"zone after a short text", {"abc", zone(), "x"}, {"abc           x"}},
        {"zone one short of its end", {"1234567890123", zone(), "x"}, {"1234567890123 x"}},
        {"zone from a zone start moves on", {"12345678901234", zone(), "x"}, {"12345678901234              x"}},
        {"two zones", {zone(), zone(), "x"}, {QString(28, u' ') + "x"}},
        {"value column then zone", {tab(45), "   4", zone(), "40.00%"}, {QString(44, u' ') + "   4" + QString(8, u' ') + "40.00%"}},
        {"texts that follow directly", {tab(10), "Course: ", "Pebble"}, {"         Course: Pebble"}},
        {"an empty text prints nothing", {tab(19), "", tab(28), "x"}, {QString(27, u' ') + "x"}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPrinter rec;
        PagePrinter p;
        p.line(c.items);
        p.end_document();
        EXPECT_EQ(layouts(rec), c.lines);
    }
}

TEST(PagePrinterLine, RecordsEachTextAtItsColumn) {
    RecordingPrinter rec;
    PagePrinter p;
    p.line({tab(10), "Total # of Pars:", tab(45), "  12", zone(), "      33.33%"});
    p.line({tab(10), "Scorecard for ", "Joe"});
    p.end_document();
    const auto lines = rec.lines();
    ASSERT_EQ(lines.size(), 2u);
    using T = RecordingPrinter::Text;
    EXPECT_EQ(lines[0].texts, (std::vector<T>{{10, "Total # of Pars:"}, {45, "  12"}, {57, "      33.33%"}}));
    EXPECT_EQ(lines[1].texts, (std::vector<T>{{10, "Scorecard for "}, {24, "Joe"}}));
}

// ---------------------------------------------------------------------------
// Fonts, blank lines, pages and documents.

TEST(PagePrinterDocument, FontSizeAndBoldHoldUntilChanged) {
    RecordingPrinter rec;
    PagePrinter p("report");
    p.blank();
    p.font_size(12);
    p.bold(true);
    p.line({tab(10), "TITLE"});
    p.blank();
    p.bold(false);
    p.line({"abcdefghijk", tab(5), "wrapped"});  // the wrapped part keeps the font
    p.print({"open"});
    p.new_page();  // ends the open line on the old page
    p.line({"page 2"});
    p.end_document();
    p.line({"next document"});
    p.end_document();
    p.end_document();  // nothing open: nothing happens

    using E = RecordingPrinter::Entry;
    struct Want {
        E::Kind kind;
        QString text;
        double size;
        bool bold;
    };
    const std::vector<Want> want = {
        {E::line, "", platform::default_print_font_size, false},
        {E::line, "         TITLE", 12, true},
        {E::line, "", 12, true},
        {E::line, "abcdefghijk", 12, false},
        {E::line, "    wrapped", 12, false},
        {E::line, "open", 12, false},
        {E::page_break, "", 0, false},
        {E::line, "page 2", 12, false},
        {E::document_end, "", 0, false},
        {E::line, "next document", 12, false},
        {E::document_end, "", 0, false},
    };
    ASSERT_EQ(rec.entries.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        const E& e = rec.entries[i];
        EXPECT_EQ(e.kind, want[i].kind);
        if (e.kind != E::line) continue;
        EXPECT_EQ(RecordingPrinter::layout(e.content), want[i].text);
        EXPECT_EQ(e.content.font_size, want[i].size);
        EXPECT_EQ(e.content.bold, want[i].bold);
    }
    EXPECT_EQ(rec.documents, QStringList({"report", "report"}));
}

TEST(PagePrinterDocument, ALeftOpenDocumentIsEndedWithThePrinter) {
    RecordingPrinter rec;
    {
        PagePrinter p;
        p.print({"unfinished"});
    }
    EXPECT_EQ(layouts(rec), QStringList({"unfinished"}));
    EXPECT_EQ(rec.count(RecordingPrinter::Entry::document_end), 1);
}

// Measures like a font whose average character is half its size wide.
class HalfEmDevice : public platform::PageDevice {
public:
    explicit HalfEmDevice(std::vector<std::pair<double, QString>>& drawn) : drawn_(drawn) {}

protected:
    bool open() override { return true; }
    bool close() override { return true; }
    bool start_new_page() override { return true; }
    void apply_font(double points, bool) override { points_ = points; }
    double measure_char_width() const override { return points_ / 2; }
    double measure_text(const QString& t) const override { return t.size() * points_ / 2; }
    void draw_text(double x, const QString& t) override { drawn_.emplace_back(x, t); }
    void end_line() override {}

private:
    std::vector<std::pair<double, QString>>& drawn_;
    double points_ = 0;
};

TEST(PagePrinterDocument, ColumnsAreCharacterWidthsOfTheFontInUse) {
    std::vector<std::pair<double, QString>> drawn;
    const auto previous = platform::print_backend_factory();
    platform::set_print_backend_factory([&](const QString&) { return std::make_unique<HalfEmDevice>(drawn); });
    {
        PagePrinter p;
        p.font_size(10);
        p.line({tab(11), "a", zone(), "b"});
        p.font_size(20);
        p.line({tab(11), "a", zone(), "b"});
    }
    platform::set_print_backend_factory(previous);
    using D = std::pair<double, QString>;
    EXPECT_EQ(drawn, (std::vector<D>{{50, "a"}, {70, "b"}, {100, "a"}, {140, "b"}}));
}

// ---------------------------------------------------------------------------
// A page wider than the paper is drawn smaller, page by page.

// Measures like HalfEmDevice, on a page `width` units wide, and keeps what
// lands on it: each text with its place and size, "|" for a line's end and
// "page" for a new page.
class NarrowPage : public platform::PageDevice {
public:
    struct Drawn {
        double x;
        QString text;
        double points;
    };
    NarrowPage(double width, std::vector<Drawn>& drawn) : width_(width), drawn_(drawn) {}

protected:
    bool open() override { return true; }
    bool close() override { return true; }
    bool start_new_page() override {
        drawn_.push_back({0, "page", 0});
        return true;
    }
    void apply_font(double points, bool) override { points_ = points; }
    double measure_char_width() const override { return points_ / 2; }
    double measure_text(const QString& t) const override { return t.size() * points_ / 2; }
    double measure_printable_width() const override { return width_; }
    void draw_text(double x, const QString& t) override { drawn_.push_back({x, t, points_}); }
    void end_line() override { drawn_.push_back({0, "|", 0}); }

private:
    double width_;
    std::vector<Drawn>& drawn_;
    double points_ = 0;
};

// What `print` puts on pages 100 units wide.
std::vector<NarrowPage::Drawn> drawn_on_narrow_pages(const std::function<void(PagePrinter&)>& print) {
    std::vector<NarrowPage::Drawn> drawn;
    const auto previous = platform::print_backend_factory();
    platform::set_print_backend_factory([&](const QString&) { return std::make_unique<NarrowPage>(100, drawn); });
    {
        PagePrinter p;
        print(p);
    }
    platform::set_print_backend_factory(previous);
    return drawn;
}

void expect_drawn(const std::vector<NarrowPage::Drawn>& drawn, const std::vector<NarrowPage::Drawn>& want) {
    ASSERT_EQ(drawn.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drawn[i].text, want[i].text);
        EXPECT_NEAR(drawn[i].x, want[i].x, 1e-9);
        EXPECT_NEAR(drawn[i].points, want[i].points, 1e-9);
    }
}

TEST(PagePrinterPage, APageTooWideIsScaledToTheWidthAndOneThatFitsIsNot) {
    using D = NarrowPage::Drawn;
    // At 10 points a column is 5 units: column 11 starts at 50.
    struct Case {
        const char* name;
        std::vector<PrintLine> lines;
        std::vector<D> drawn;
    };
    const std::vector<Case> cases = {
        {"up to the edge exactly", {{tab(11), "abcdefghij"}}, {{50, "abcdefghij", 10}, {0, "|", 0}}},
        {"blanks past the edge leave no ink", {{tab(11), "abcdefghij   "}}, {{50, "abcdefghij   ", 10}, {0, "|", 0}}},
        {"the widest line sets the scale of every line",
         {{"ab", tab(11), "abcdefghijklmnop"}, {tab(5), "x", zone(), "y"}},  // 50 + 80 = 130 units wide
         {{0, "ab", 10 / 1.3},
          {50 / 1.3, "abcdefghijklmnop", 10 / 1.3},
          {0, "|", 0},
          {20 / 1.3, "x", 10 / 1.3},
          {70 / 1.3, "y", 10 / 1.3},
          {0, "|", 0}}},
        {"a wrapped line is measured on its own line",
         {{"abcdefghijklmnopqrst", tab(3), "abc"}},  // 100 units, then 10 + 15 on the next line
         {{0, "abcdefghijklmnopqrst", 10}, {0, "|", 0}, {10, "abc", 10}, {0, "|", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expect_drawn(drawn_on_narrow_pages([&](PagePrinter& p) {
                         for (const PrintLine& l : c.lines) p.line(l);
                     }),
                     c.drawn);
    }
}

TEST(PagePrinterPage, EachPageIsScaledOnItsOwnAndFontsHoldAcrossPages) {
    const auto drawn = drawn_on_narrow_pages([](PagePrinter& p) {
        p.font_size(20);  // a column of 10 units
        p.line({tab(3), "ab"});
        p.font_size(10);
        p.line({tab(11), QString(15, u'x')});  // 125 units: this page is drawn at 0.8
        p.print({"open"});
        p.new_page();
        p.line({tab(11), "fits"});  // laid out at 10 points again
        p.end_document();
        p.font_size(40);  // the next document's first page is too wide at once
        p.line({"abcdef"});
    });
    expect_drawn(drawn, {
                            {16, "ab", 16}, {0, "|", 0}, {40, QString(15, u'x'), 8}, {0, "|", 0},
                            {0, "open", 8}, {0, "|", 0}, {0, "page", 0}, {50, "fits", 10}, {0, "|", 0},
                            {0, "abcdef", 40 * 100.0 / 120}, {0, "|", 0},
                        });
}

// ---------------------------------------------------------------------------
// Typed text on a page 100 units wide: 20 characters at 10 points.

TEST(PagePrinterPage, TypedTextGoesOnBelowAtItsTabAndNeverScalesThePage) {
    using D = NarrowPage::Drawn;
    using platform::typed;
    const D end{0, "|", 0};
    const double s = 10 / 1.3;  // the scale of a page whose own line is 130 wide
    struct Case {
        const char* name;
        std::vector<PrintLine> lines;
        std::vector<D> drawn;
    };
    const std::vector<Case> cases = {
        {"what fits is drawn as laid out",
         {{tab(3), "Name: ", typed("Ann Hale")}},
         {{10, "Name: ", 10}, {40, "Ann Hale", 10}, end}},
        {"broken between words, on at the tab, and the next line moves down",
         {{tab(3), "Name: ", typed("aaaa bbbb cccc dddd eeee")}, {tab(3), "next"}},
         {{10, "Name: ", 10}, {40, "aaaa bbbb", 10}, end, {10, "cccc dddd eeee", 10}, end, {10, "next", 10}, end}},
        {"a word longer than a line is broken",
         {{tab(3), "Name: ", typed("abcdefghijklmnopqrstuvwxyz")}},
         {{10, "Name: ", 10}, {40, "abcdefghijkl", 10}, end, {10, "mnopqrstuvwxyz", 10}, end}},
        {"a word a line holds waits for the next line",
         {{tab(3), "Name: ", typed("abcdefghijklmnop")}},
         {{10, "Name: ", 10}, end, {10, "abcdefghijklmnop", 10}, end}},
        {"past three lines it is cut",
         {{typed("aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk llll mmmm")}},
         {{0, "aaaa bbbb cccc dddd", 10}, end, {0, "eeee ffff gggg hhhh", 10}, end,
          {0, "iiii jjjj kkkk llll\u2026", 10}, end}},
        {"a word too long for three lines is cut",
         {{typed(QString(70, u'x'))}},
         {{0, QString(20, u'x'), 10}, end, {0, QString(20, u'x'), 10}, end,
          {0, QString(19, u'x') + QStringLiteral("\u2026"), 10}, end}},
        {"what follows typed text follows where it ends",
         {{tab(3), typed("aaaa bbbb cccc"), "  ", typed("dddd eeee"), tab(15), "x"}},
         {{10, "aaaa bbbb cccc", 10}, {80, "  ", 10}, end, {10, "dddd eeee", 10}, {70, "x", 10}, end}},
        {"on a page its own text makes smaller, at the smaller size",
         {{"ab", tab(11), "abcdefghijklmnop"}, {tab(3), "Name: ", typed("aaaa bbbb cccc dddd eeee")}},
         {{0, "ab", s},
          {50 / 1.3, "abcdefghijklmnop", s},
          end,
          {10 / 1.3, "Name: ", s},
          {40 / 1.3, "aaaa bbbb cccc", s},
          end,
          {10 / 1.3, "dddd eeee", s},
          end}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expect_drawn(drawn_on_narrow_pages([&](PagePrinter& p) {
                         for (const PrintLine& l : c.lines) p.line(l);
                     }),
                     c.drawn);
    }
}

TEST(PagePrinterLine, TypedTextOnADeviceWithNoEdgeIsWholeAndAMoveApartKeepsABlank) {
    RecordingPrinter rec;
    PagePrinter p;
    p.line({tab(10), "For: ", platform::typed(QString(300, u'x')), "  ", platform::typed("Ann")});
    p.line({"abcd", platform::tab_apart(6), "T"});     // a blank before the column: the column
    p.line({"abcde", platform::tab_apart(6), "T"});    // none: one blank past the text
    p.line({"abcdefgh", platform::tab_apart(6), "T"});  // past it: on the same line all the same
    p.end_document();
    EXPECT_EQ(layouts(rec), QStringList({"         For: " + QString(300, u'x') + "  Ann", "abcd T", "abcde T",
                                         "abcdefgh T"}));
}

// ---------------------------------------------------------------------------
// The PDF file of a system with no printer, read back with poppler.

QString run(const QString& program, const QStringList& args) {
    QProcess proc;
    proc.start(program, args);
    if (!proc.waitForFinished(15000) || proc.exitStatus() != QProcess::NormalExit || proc.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << proc.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(proc.readAllStandardOutput());
}

struct Word {
    int page;
    double x, y;
    QString text;
};

// Each word of the file with the top left of its box, in points.
std::vector<Word> words_of(const QString& pdf) {
    std::vector<Word> out;
    const QString html = run("pdftotext", {"-bbox", pdf, "-"});
    static const QRegularExpression re(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re");
    int page = 0;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0) == "<page ") {
            ++page;
            continue;
        }
        out.push_back({page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)});
    }
    return out;
}

const Word* find_word(const std::vector<Word>& words, const QString& text) {
    for (const Word& w : words)
        if (w.text == text) return &w;
    return nullptr;
}

class NoPrinter : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(QStandardPaths::findExecutable("pdftotext").isEmpty()) << "poppler-utils is needed";
        old_dir_ = qgetenv("TARNWICK_PDF_DIR");
        had_dir_ = qEnvironmentVariableIsSet("TARNWICK_PDF_DIR");
        qputenv("TARNWICK_PDF_DIR", dir_.path().toUtf8());
        platform::set_today_for_testing(QDate(2026, 12, 21));
        previous_ = platform::print_backend_factory();
        // The way a machine without a printer prints.
        platform::set_print_backend_factory(
            [](const QString& what) { return platform::system_print_device(what, QPrinterInfo()); });
    }
    void TearDown() override {
        platform::set_print_backend_factory(previous_);
        platform::set_today_for_testing(QDate());
        if (had_dir_)
            qputenv("TARNWICK_PDF_DIR", old_dir_);
        else
            qunsetenv("TARNWICK_PDF_DIR");
    }

    QTemporaryDir dir_;
    platform::ScriptedResponder script_;
    platform::PrintBackendFactory previous_;
    QByteArray old_dir_;
    bool had_dir_ = false;
};

TEST_F(NoPrinter, TheDocumentBecomesAPdfInItsColumnsAndABoxSaysWhere) {
    {
        PagePrinter p("test report");
        p.blank();
        p.font_size(14);
        p.bold(true);
        p.line({tab(10), "GENERAL"});
        p.font_size(12);
        p.bold(false);
        p.blank();
        p.line({tab(10), "Rounds:", tab(45), "7", zone(), "Alpha"});
        p.line({tab(10), "Pars:", tab(45), "12", zone(), "Beta"});
        p.line({tab(10), "Birdies:", "Three", tab(45), "3"});
        p.new_page();
        p.line({tab(10), "Second"});
        p.end_document();
    }
    const QString path = dir_.filePath("Tarnwick test report 2026-12-21 1.pdf");
    ASSERT_TRUE(QFileInfo::exists(path)) << QDir(dir_.path()).entryList().join(", ").toStdString();
    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].style, platform::style::information);
    EXPECT_TRUE(script_.boxes[0].text.contains(path)) << script_.boxes[0].text.toStdString();

    // As a reader sees it: the values stand in one column under each other.
    const QStringList pages = run("pdftotext", {"-layout", path, "-"}).split(u'\f');
    ASSERT_GE(pages.size(), 2);
    const QStringList lines = pages[0].split(u'\n');
    auto line_with = [&](const QString& s) {
        for (const QString& l : lines)
            if (l.contains(s)) return l;
        return QString();
    };
    EXPECT_FALSE(line_with("GENERAL").isEmpty());
    const QString rounds = line_with("Rounds:"), pars = line_with("Pars:");
    EXPECT_EQ(rounds.indexOf("Rounds:"), pars.indexOf("Pars:"));
    EXPECT_EQ(rounds.indexOf("7"), pars.indexOf("12"));
    EXPECT_EQ(rounds.indexOf("Alpha"), pars.indexOf("Beta"));
    EXPECT_GT(rounds.indexOf("Alpha"), rounds.indexOf("7") + 1);
    EXPECT_TRUE(line_with("Birdies:Three").contains(QRegularExpression("Birdies:Three +3")));  // no gap
    EXPECT_TRUE(pages[1].contains("Second"));

    // Where on the paper: columns from the left margin (36 pt) in the font's
    // average width, one line per 12 points.
    const auto words = words_of(path);
    const Word *r = find_word(words, "Rounds:"), *seven = find_word(words, "7"), *alpha = find_word(words, "Alpha");
    const Word *p = find_word(words, "Pars:"), *twelve = find_word(words, "12"), *title = find_word(words, "GENERAL");
    const Word* second = find_word(words, "Second");
    ASSERT_TRUE(r && seven && alpha && p && twelve && title && second);
    const double col = (r->x - 36) / 9;  // column 10 starts 9 widths in
    EXPECT_GT(col, 4.0);
    EXPECT_LT(col, 9.0);
    EXPECT_NEAR(seven->x, 36 + 44 * col, 0.5);
    EXPECT_NEAR(alpha->x, 36 + 56 * col, 0.5);
    EXPECT_NEAR(twelve->x, seven->x, 0.5);
    EXPECT_NEAR(p->y - r->y, 12, 0.5);
    EXPECT_GT(title->x - 36, 9 * col * 13.0 / 12);  // wider columns at 14 points
    EXPECT_EQ(title->page, 1);
    EXPECT_EQ(second->page, 2);
    EXPECT_LT(second->y, r->y);  // the top of the new page
    EXPECT_TRUE(run("pdffonts", {path}).contains("Bold"));

    // A look at the page: ink inside the margins and nowhere else.
    const QString png = dir_.filePath("page");
    run("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", path, png});
    QImage page(png + ".png");
    ASSERT_FALSE(page.isNull());
    int left = page.width(), dark = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128) {
                ++dark;
                left = std::min(left, x);
            }
    EXPECT_GT(dark, 50);
    EXPECT_GT(left, 30);  // half an inch at 60 dpi, and nine columns more

    // A second printout the same day gets a file of its own.
    const QByteArray first = testing_support::read_bytes(path);
    {
        PagePrinter again("test report");
        again.line({"again"});
        again.end_document();
    }
    EXPECT_TRUE(QFileInfo::exists(dir_.filePath("Tarnwick test report 2026-12-21 2.pdf")));
    EXPECT_EQ(testing_support::read_bytes(path), first);
}

TEST_F(NoPrinter, LinesPastTheBottomContinueOnANewPage) {
    {
        PagePrinter p("long");
        p.font_size(12);
        for (int i = 1; i <= 70; ++i) p.line({tab(10), QStringLiteral("L%1").arg(i)});
        p.end_document();
    }
    const auto words = words_of(dir_.filePath("Tarnwick long 2026-12-21 1.pdf"));
    const Word *last = find_word(words, "L60"), *next = find_word(words, "L61"), *first = find_word(words, "L1");
    ASSERT_TRUE(last && next && first);
    // Letter paper less two half-inch margins holds 60 lines of 12 points.
    EXPECT_EQ(last->page, 1);
    EXPECT_EQ(next->page, 2);
    EXPECT_NEAR(next->y, first->y, 0.5);
}

TEST_F(NoPrinter, AFolderThatCannotBeWrittenIsReportedAndTheProgramGoesOn) {
    const QString plain = dir_.filePath("plain.txt");
    testing_support::write_bytes(plain, "not a folder");
    const QString bad = plain + "/pdfs";
    qputenv("TARNWICK_PDF_DIR", bad.toUtf8());

    PagePrinter p("scorecard");
    p.font_size(12);
    p.line({tab(10), "Scorecard for ", "Joe"});
    p.blank();
    p.new_page();
    p.line({"more"});
    p.end_document();
    ASSERT_EQ(script_.boxes.size(), 1u);  // once for the document, not for every line
    EXPECT_EQ(script_.boxes[0].style, platform::style::exclamation);
    EXPECT_EQ(script_.boxes[0].title, "Print Error");
    EXPECT_TRUE(script_.boxes[0].text.contains(QDir::toNativeSeparators(bad))) << script_.boxes[0].text.toStdString();
    EXPECT_TRUE(script_.boxes[0].text.contains("Nothing was printed"));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList({"plain.txt"}));

    // The next document, once the folder is good, prints as usual.
    qputenv("TARNWICK_PDF_DIR", dir_.path().toUtf8());
    p.line({"after"});
    p.end_document();
    EXPECT_TRUE(QFileInfo::exists(dir_.filePath("Tarnwick scorecard 2026-12-21 1.pdf")));
    ASSERT_EQ(script_.boxes.size(), 2u);
    EXPECT_EQ(script_.boxes[1].style, platform::style::information);
}

TEST(PrinterFailure, APrinterThatCannotOpenIsReportedOncePerDocument) {
    platform::ScriptedResponder script;
    RecordingPrinter rec;
    rec.fail_to_open = true;
    PagePrinter p;
    p.line({"a"});
    p.line({"b"});
    p.end_document();
    rec.fail_to_open = false;
    p.line({"c"});
    p.end_document();
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(script.boxes[0].title, "Print Error");
    EXPECT_EQ(layouts(rec), QStringList({"c"}));
}

}  // namespace
