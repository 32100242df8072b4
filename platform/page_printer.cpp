#include "page_printer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Positions are sums of text widths: a hair's difference is no move.
constexpr double kSlack = 1e-6;

}  // namespace

PagePrinter::PagePrinter(const QString& what) : what_(what) {}

PagePrinter::~PagePrinter() { end_document(); }

void PagePrinter::font_size(double points) {
    points_ = points;
    if (device_) device_->set_font(points_, bold_);
}

void PagePrinter::bold(bool on) {
    bold_ = on;
    if (device_) device_->set_font(points_, bold_);
}

PageDevice* PagePrinter::device() {
    if (!device_) {
        device_ = make_print_device(what_);
        if (!device_) return nullptr;
        if (device_->begin_document()) device_->set_font(points_, bold_);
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
                d->text(x_, item.text());
                x_ += d->text_width(item.text());
                break;
            case PrintItem::Kind::column: {
                const double target = (std::max(item.column_number(), 1) - 1) * cw;
                if (x_ > target + kSlack * cw) d->new_line();  // already past it: the next line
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

void PagePrinter::end_line() {
    if (PageDevice* d = device()) d->new_line();
    x_ = 0;
    line_open_ = false;
}

void PagePrinter::line(const PrintLine& items) {
    print(items);
    end_line();
}

void PagePrinter::new_page() {
    PageDevice* d = device();
    if (d && line_open_) d->new_line();
    if (d) d->new_page();
    x_ = 0;
    line_open_ = false;
}

void PagePrinter::end_document() {
    if (!device_) return;
    if (line_open_ && !device_->failed()) device_->new_line();
    device_->end_document();
    device_.reset();
    x_ = 0;
    line_open_ = false;
}

}  // namespace platform
