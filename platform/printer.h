#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// One printed document, filled line by line from the top of the page.
// Positions and widths are in the device's own units, x counted from the
// left edge of the printable area. A device serves one document: it is made
// for it, begun, drawn on and ended.
//
// A failure (the printer or the file cannot be opened, the job breaks on
// the way) is reported to the user by the device itself and the document
// is abandoned: every later call does nothing. The printing code never has
// to check, and the program goes on.
class PageDevice {
public:
    virtual ~PageDevice() = default;

    // False when the job could not be started (already reported).
    bool begin_document();
    void set_font(double points, bool bold);
    // The average character width of the font in use.
    double char_width() const { return measure_char_width(); }
    double text_width(const QString& text) const { return measure_text(text); }
    // The width of the printable area; 0 when the device has no right edge.
    double printable_width() const { return measure_printable_width(); }
    // Prints a text at x on the current line.
    void text(double x, const QString& text);
    // The next line starts one line lower; a line is as high as its font size.
    void new_line();
    void new_page();
    // Releases the document to the printer.
    void end_document();

    bool failed() const { return failed_; }

protected:
    // Each returns false, after fail(), when the job cannot go on.
    virtual bool open() = 0;
    virtual bool close() = 0;
    virtual bool start_new_page() = 0;
    // Drops whatever part of the job exists.
    virtual void abandon() {}

    virtual void apply_font(double points, bool bold) = 0;
    virtual double measure_char_width() const = 0;
    virtual double measure_text(const QString& text) const = 0;
    virtual double measure_printable_width() const { return 0; }
    virtual void draw_text(double x, const QString& text) = 0;
    virtual void end_line() = 0;

    // Says what went wrong; the box shows it.
    void fail(const QString& why);

private:
    void report_and_abandon();

    enum class State { idle, open, done } state_ = State::idle;
    bool failed_ = false;
    QString why_;
};

// Makes the device for a document; `what` names it ("scorecard").
using PrintBackendFactory = std::function<std::unique_ptr<PageDevice>(const QString& what)>;

// Where printing goes. Tests install their own; an empty factory goes back
// to the system's.
void set_print_backend_factory(PrintBackendFactory factory);
PrintBackendFactory print_backend_factory();
// A device of the installed factory, else of the system's; none when no
// system printing is installed, and then nothing is printed.
std::unique_ptr<PageDevice> make_print_device(const QString& what);

// Tells the user why a document was abandoned.
using PrintFailureReport = std::function<void(const QString& why)>;
// The system's printers and its way of telling a failure belong to the
// toolkit: platform::use_system_printer() (system_printer.h) installs them.
void set_system_printing(PrintBackendFactory devices, PrintFailureReport report);

// Ends the text of a failure that left nothing on paper.
inline const QString nothing_printed = QStringLiteral("\n\nNothing was printed.");

// The font of a printed page before a size is set.
constexpr double default_print_font_size = 10;

// For tests: installs a factory of recording devices while it lives and
// keeps what was printed. The recorder's font has a fixed pitch of one
// unit per character, so a text's position is its column.
class RecordingPrinter {
public:
    struct Text {
        int column = 1;  // counted from 1 at the left edge
        QString text;
        bool operator==(const Text&) const = default;
    };
    struct Line {
        std::vector<Text> texts;  // none: a blank line
        double font_size = default_print_font_size;
        bool bold = false;
    };
    struct Entry {
        enum Kind { line, page_break, document_end } kind = line;
        Line content;  // of a line
    };

    RecordingPrinter();
    ~RecordingPrinter();
    RecordingPrinter(const RecordingPrinter&) = delete;
    RecordingPrinter& operator=(const RecordingPrinter&) = delete;

    std::vector<Entry> entries;
    QStringList documents;  // what each begun document was made for
    // When set, every job fails to start, as a printer that cannot be opened.
    bool fail_to_open = false;

    // The lines alone, in order.
    std::vector<Line> lines() const;
    int count(Entry::Kind kind) const;
    // A line as a fixed-pitch printer would show it: each text at its column.
    static QString layout(const Line& line);

private:
    PrintBackendFactory previous_;
};

}  // namespace platform
