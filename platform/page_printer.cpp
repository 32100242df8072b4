#include "page_printer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Positions are sums of text widths: a hair's difference is no move.
constexpr double kSlack = 1e-6;

// The part of a text that leaves ink: blanks at its end reach no edge.
QString inked(const QString& text) {
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ') --n;
    return text.left(n);
}

}  // namespace

PagePrinter::PagePrinter(const QString& what) : what_(what) {}

PagePrinter::~PagePrinter() { end_document(); }

void PagePrinter::font_size(double points) {
    points_ = points;
    set_device_font();
}

void PagePrinter::bold(bool on) {
    bold_ = on;
    set_device_font();
}

void PagePrinter::set_device_font() {
    if (!device_ || device_->failed()) return;
    device_->set_font(points_, bold_);
    page_.push_back({Drawn::Kind::font, 0, {}, points_, bold_});
}

PageDevice* PagePrinter::device() {
    if (!device_) {
        device_ = make_print_device(what_);
        if (!device_) return nullptr;
        if (device_->begin_document()) device_->set_font(points_, bold_);
        page_.clear();
        page_points_ = points_;
        page_bold_ = bold_;
        reach_ = 0;
    }
    // A failed job has been reported; the rest of its document goes nowhere.
    return device_->failed() ? nullptr : device_.get();
}

double PagePrinter::char_width() const {
    const double w = device_->char_width();
    return w > 0 ? w : 1;
}

void PagePrinter::print(const PrintLine& items) {
    PageDevice* d = device();
    if (!d) return;
    line_open_ = true;
    for (const PrintItem& item : items) {
        const double cw = char_width();
        switch (item.kind()) {
            case PrintItem::Kind::text:
                if (item.text().isEmpty()) break;
                page_.push_back({Drawn::Kind::text, x_, item.text(), 0, false});
                reach_ = std::max(reach_, x_ + d->text_width(inked(item.text())));
                x_ += d->text_width(item.text());
                break;
            case PrintItem::Kind::column: {
                const double target = (std::max(item.column_number(), 1) - 1) * cw;
                // Already past it: the next line.
                if (x_ > target + kSlack * cw) hold_line_end();
                x_ = target;
                break;
            }
            case PrintItem::Kind::zone: {
                // The first zone start to the right of the position, even at a zone start.
                const double zone = zone_width * cw;
                x_ = (std::floor(x_ / zone + kSlack) + 1) * zone;
                break;
            }
        }
    }
}

void PagePrinter::hold_line_end() { page_.push_back({Drawn::Kind::line_end, 0, {}, 0, false}); }

void PagePrinter::end_line() {
    if (device()) hold_line_end();
    x_ = 0;
    line_open_ = false;
}

void PagePrinter::line(const PrintLine& items) {
    print(items);
    end_line();
}

void PagePrinter::new_page() {
    PageDevice* d = device();
    if (d && line_open_) hold_line_end();
    finish_page();
    if (d) d->new_page();
    x_ = 0;
    line_open_ = false;
}

void PagePrinter::end_document() {
    if (!device_) return;
    if (line_open_ && !device_->failed()) hold_line_end();
    finish_page();
    device_->end_document();
    device_.reset();
    x_ = 0;
    line_open_ = false;
}

void PagePrinter::finish_page() {
    if (device_ && !device_->failed()) {
        PageDevice& d = *device_;
        const double room = d.printable_width();
        double scale = 1;
        if (room > 0 && reach_ > room) {
            // Text widths do not change quite in step with their font: measure
            // again at the new size and take the largest scale found to fit.
            double fits = 0;
            double trial = room / reach_;
            for (int i = 0; i < 8; ++i) {
                const double reach = page_reach(d, trial);
                if (reach <= room) {
                    fits = std::max(fits, trial);
                    if (reach >= room * (1 - 1e-4)) break;
                }
                trial *= room / reach;
            }
            scale = fits > 0 ? fits : trial;
        }
        draw_page(d, scale);
        // Columns of the next page are laid out at the font asked for.
        if (scale != 1) d.set_font(points_, bold_);
    }
    page_.clear();
    page_points_ = points_;
    page_bold_ = bold_;
    reach_ = 0;
}

double PagePrinter::page_reach(PageDevice& d, double scale) {
    double reach = 0;
    d.set_font(page_points_ * scale, page_bold_);
    for (const Drawn& step : page_) {
        if (step.kind == Drawn::Kind::font) d.set_font(step.points * scale, step.bold);
        if (step.kind == Drawn::Kind::text) reach = std::max(reach, step.x * scale + d.text_width(inked(step.text)));
    }
    return reach;
}

void PagePrinter::draw_page(PageDevice& d, double scale) {
    d.set_font(page_points_ * scale, page_bold_);
    for (const Drawn& step : page_) {
        switch (step.kind) {
            case Drawn::Kind::font: d.set_font(step.points * scale, step.bold); break;
            case Drawn::Kind::text: d.text(step.x * scale, step.text); break;
            case Drawn::Kind::line_end: d.new_line(); break;
        }
    }
}

}  // namespace platform
