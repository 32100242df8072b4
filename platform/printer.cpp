#include "printer.h"

#include <cmath>

namespace platform {

namespace {

PrintBackendFactory g_factory;
// The toolkit's, installed at start.
PrintBackendFactory g_system;
PrintFailureReport g_report;

// ---------------------------------------------------------------------------

class RecordingDevice : public PageDevice {
public:
    RecordingDevice(RecordingPrinter& recorder, const QString& what) : recorder_(recorder), what_(what) {}

protected:
    bool open() override {
        if (recorder_.fail_to_open) {
            fail(QStringLiteral("The printer could not be opened.") + nothing_printed);
            return false;
        }
        recorder_.documents << what_;
        return true;
    }
    bool close() override {
        recorder_.entries.push_back({RecordingPrinter::Entry::document_end, {}});
        return true;
    }
    bool start_new_page() override {
        recorder_.entries.push_back({RecordingPrinter::Entry::page_break, {}});
        return true;
    }
    void apply_font(double points, bool bold) override {
        points_ = points;
        bold_ = bold;
    }
    double measure_char_width() const override { return 1; }
    double measure_text(const QString& text) const override { return text.size(); }
    void draw_text(double x, const QString& text) override {
        if (line_.texts.empty()) stamp_font();
        line_.texts.push_back({static_cast<int>(std::lround(x)) + 1, text});
    }
    void end_line() override {
        if (line_.texts.empty()) stamp_font();
        recorder_.entries.push_back({RecordingPrinter::Entry::line, std::move(line_)});
        line_ = {};
    }

private:
    void stamp_font() {
        line_.font_size = points_;
        line_.bold = bold_;
    }

    RecordingPrinter& recorder_;
    QString what_;
    RecordingPrinter::Line line_;
    double points_ = default_print_font_size;
    bool bold_ = false;
};

}  // namespace

// ---------------------------------------------------------------------------

bool PageDevice::begin_document() {
    if (state_ == State::idle) {
        state_ = State::open;
        if (!open()) report_and_abandon();
    }
    return state_ == State::open && !failed_;
}

void PageDevice::set_font(double points, bool bold) {
    if (state_ == State::open && !failed_) apply_font(points, bold);
}

void PageDevice::text(double x, const QString& text) {
    if (state_ != State::open || failed_) return;
    draw_text(x, text);
    if (!why_.isEmpty()) report_and_abandon();
}

void PageDevice::new_line() {
    if (state_ == State::open && !failed_) end_line();
}

void PageDevice::new_page() {
    if (state_ != State::open || failed_) return;
    if (!start_new_page()) report_and_abandon();
}

void PageDevice::end_document() {
    if (state_ == State::open && !failed_ && !close()) report_and_abandon();
    state_ = State::done;
}

void PageDevice::fail(const QString& why) {
    if (why_.isEmpty()) why_ = why.isEmpty() ? QStringLiteral("The document could not be printed.") : why;
}

void PageDevice::report_and_abandon() {
    if (failed_) return;
    failed_ = true;
    fail(QString());
    abandon();
    if (g_report) g_report(why_);
}

// ---------------------------------------------------------------------------

void set_print_backend_factory(PrintBackendFactory factory) { g_factory = std::move(factory); }
PrintBackendFactory print_backend_factory() { return g_factory; }

void set_system_printing(PrintBackendFactory devices, PrintFailureReport report) {
    g_system = std::move(devices);
    g_report = std::move(report);
}

std::unique_ptr<PageDevice> make_print_device(const QString& what) {
    if (g_factory) return g_factory(what);
    return g_system ? g_system(what) : nullptr;
}

// ---------------------------------------------------------------------------

RecordingPrinter::RecordingPrinter() : previous_(print_backend_factory()) {
    set_print_backend_factory(
        [this](const QString& what) { return std::make_unique<RecordingDevice>(*this, what); });
}

RecordingPrinter::~RecordingPrinter() { set_print_backend_factory(previous_); }

std::vector<RecordingPrinter::Line> RecordingPrinter::lines() const {
    std::vector<Line> out;
    for (const Entry& e : entries)
        if (e.kind == Entry::line) out.push_back(e.content);
    return out;
}

int RecordingPrinter::count(Entry::Kind kind) const {
    int n = 0;
    for (const Entry& e : entries) n += e.kind == kind;
    return n;
}

QString RecordingPrinter::layout(const Line& line) {
    QString out;
    for (const Text& t : line.texts) out = out.leftJustified(t.column - 1, u' ', true) + t.text;
    return out;
}

}  // namespace platform
