#pragma once

#include "platform/printer.h"

#include <QString>
#include <memory>
#include <vector>

namespace platform {

// One item of a printed line: a text, a move to a column, or a move to the
// next print zone. Texts that follow one another print with no gap.
class PrintItem {
public:
    enum class Kind { text, column, column_apart, zone };

    PrintItem(const QString& text) : kind_(Kind::text), text_(text) {}
    PrintItem(const char* text) : kind_(Kind::text), text_(QString::fromUtf8(text)) {}

    static PrintItem column(int n) { return PrintItem(Kind::column, n); }
    static PrintItem column_apart(int n) { return PrintItem(Kind::column_apart, n); }
    static PrintItem zone() { return PrintItem(Kind::zone, 0); }
    // A text the golfer typed: a name, the partners, the weather.
    static PrintItem typed(const QString& text) {
        PrintItem item(text);
        item.typed_ = true;
        return item;
    }

    Kind kind() const { return kind_; }
    const QString& text() const { return text_; }
    bool is_typed() const { return typed_; }
    int column_number() const { return column_; }

private:
    PrintItem(Kind kind, int column) : kind_(kind), column_(column) {}

    Kind kind_;
    QString text_;
    int column_ = 0;
    bool typed_ = false;
};

// Moves to character column n (counted from 1); from past it, to column n
// of the next line.
inline PrintItem tab(int n) { return PrintItem::column(n); }
// Moves to column n, or one blank past the text before it when that text
// ends within a blank of column n or past it: the next text never joins it.
inline PrintItem tab_apart(int n) { return PrintItem::column_apart(n); }
// Moves to the next print zone: zones are 14 columns wide, from column 1.
inline PrintItem zone() { return PrintItem::zone(); }
// Text the golfer typed, which may be of any length (see PagePrinter).
inline PrintItem typed(const QString& text) { return PrintItem::typed(text); }

using PrintLine = std::vector<PrintItem>;

// Text sent line by line to the printer, as every printout describes its
// pages:
//
//     PagePrinter p("scorecard");
//     p.font_size(12);
//     p.bold(true);
//     p.line({tab(10), "Scorecard for ", name});
//     p.line({tab(45), count, zone(), percent});
//     p.blank();
//     p.end_document();
//
// A column is the average character width of the font in use; a line is as
// high as its font size. The document starts with the first thing printed
// and goes to the printer at end_document; a printer that fails is
// reported where it fails, and the rest of that document is dropped.
//
// A page is drawn when it is finished (new_page, end_document). A page whose
// widest line of the program's own text would pass the right edge of the
// printable area is drawn smaller, font sizes and positions alike, so that
// that line just fits and every column keeps its place relative to the
// others; a page that fits is drawn as it was laid out.
//
// Typed text never makes the page smaller: what does not fit the rest of its
// line goes on at the line's last column stop on the lines below, broken
// between words (a word longer than a line is broken too); what three lines
// cannot hold is cut, with an ellipsis at its end. The lines below move down,
// and past the foot of the paper onto a new page. Whatever follows typed
// text on its line follows it where it ends.
class PagePrinter {
public:
    static constexpr int zone_width = 14;

    // `what` names the document for the print job and the PDF file.
    explicit PagePrinter(const QString& what = QStringLiteral("printout"));
    // A document still open is ended, so nothing printed is lost.
    ~PagePrinter();
    PagePrinter(const PagePrinter&) = delete;
    PagePrinter& operator=(const PagePrinter&) = delete;

    // In force for everything printed afterwards, across documents, until changed.
    void font_size(double points);
    void bold(bool on);
    double font_size() const { return points_; }
    bool bold() const { return bold_; }

    // Prints the items from column 1 of a new line and ends the line.
    void line(const PrintLine& items);
    // Prints the items and leaves the line open for more.
    void print(const PrintLine& items);
    void end_line();
    // A line with nothing on it, as high as the font size.
    void blank() { line({}); }
    // What follows begins at the top of a new page.
    void new_page();
    // Releases the document; what follows begins a new one.
    void end_document();

private:
    // One step of drawing a page, as laid out at the fonts asked for. What
    // follows typed text on its line is placed only when the page is drawn,
    // where the typed text ends: those steps flow.
    struct Drawn {
        enum class Kind { font, text, line_end, column, column_apart, zone } kind;
        double x = 0;  // a text: where it starts; a move: its column, or a zone's width
        QString text;
        double points = 0;  // a font
        bool bold = false;
        bool typed = false;
        bool flows = false;
        double tab = 0;  // typed text: where its further lines start
    };

    PageDevice* device();
    double char_width() const;
    void set_device_font();
    void hold_line_end();
    // Draws the page held so far, smaller if it must be, and starts the next.
    void finish_page();
    // How far right the page reaches with everything scaled by `scale`,
    // measured at the scaled fonts.
    double page_reach(PageDevice& d, double scale);
    void draw_page(PageDevice& d, double scale);
    // Draws typed text from x on lines `room` wide, further lines from `tab`;
    // gives where it ends.
    static double draw_typed(PageDevice& d, double x, double tab, double room, const QString& text);

    QString what_;
    std::unique_ptr<PageDevice> device_;
    double points_ = default_print_font_size;
    bool bold_ = false;
    double x_ = 0;  // print position on the open line, in device units
    bool line_open_ = false;
    double tab_ = 0;        // the open line's last column stop
    bool flowing_ = false;  // the open line has had typed text

    std::vector<Drawn> page_;
    double page_points_ = default_print_font_size;  // the font the page began with
    bool page_bold_ = false;
    double reach_ = 0;  // the right end of the page's widest line of the program's text
};

}  // namespace platform
