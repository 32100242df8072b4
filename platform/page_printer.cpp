#include "page_printer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Positions are sums of text widths: a hair's difference is no move.
constexpr double kSlack = 1e-6;

// The part of a text that leaves ink: blanks at its end reach no edge.
QString inked(QStringView text) {
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ') --n;
    return text.left(n).toString();
}

// Typed text takes at most this many lines.
constexpr int kTypedLines = 3;
const QString kCutMark = QStringLiteral("\u2026");

// The longest start of `text` that ends a word and fits `width`, the whole
// text when it fits; 0 when not even its first word does.
qsizetype words_fitting(const PageDevice& d, QStringView text, double width) {
    if (d.text_width(inked(text)) <= width) return text.size();
    std::vector<qsizetype> ends;
    for (qsizetype i = 1; i < text.size(); ++i)
        if (text[i] == u' ' && text[i - 1] != u' ') ends.push_back(i);
    // Wider with every word: the last end that fits, by halving.
    qsizetype lo = 0, hi = static_cast<qsizetype>(ends.size());
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (d.text_width(text.left(ends[mid - 1]).toString()) <= width)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo > 0 ? ends[lo - 1] : 0;
}

// The longest start of `text` that fits `width`, broken anywhere but inside
// a character.
qsizetype characters_fitting(const PageDevice& d, QStringView text, double width) {
    qsizetype lo = 0, hi = text.size();
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (d.text_width(text.left(mid).toString()) <= width)
            lo = mid;
        else
            hi = mid - 1;
    }
    if (lo > 0 && lo < text.size() && text[lo - 1].isHighSurrogate()) --lo;
    return lo;
}

// The three moves, alike when laid out and when typed text has pushed the
// pen on: a column is on the next line when the pen is already past it; a
// column kept apart gives way to one blank past the pen; a zone move goes
// to the next zone start, even from one.
bool past_column(double pen, double target, double char_width) { return pen > target + kSlack * char_width; }
double column_apart(double pen, double target, double blank, double char_width) {
    const double apart = pen + blank;
    return past_column(apart, target, char_width) ? apart : target;
}
double next_zone(double pen, double zone) { return (std::floor(pen / zone + kSlack) + 1) * zone; }

QStringView first_word(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    while (i < text.size() && text[i] != u' ') ++i;
    return text.left(i);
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
        const double target = (std::max(item.column_number(), 1) - 1) * cw;
        // After typed text, where things go is known only when the page is drawn.
        if (flowing_) {
            Drawn step{Drawn::Kind::text, target, item.text(), 0, false, item.is_typed(), true, 0};
            switch (item.kind()) {
                case PrintItem::Kind::text:
                    if (item.text().isEmpty()) continue;
                    break;
                case PrintItem::Kind::column: step.kind = Drawn::Kind::column; break;
                case PrintItem::Kind::column_apart: step.kind = Drawn::Kind::column_apart; break;
                case PrintItem::Kind::zone:
                    step.kind = Drawn::Kind::zone;
                    step.x = zone_width * cw;
                    break;
            }
            page_.push_back(step);
            continue;
        }
        switch (item.kind()) {
            case PrintItem::Kind::text:
                if (item.text().isEmpty()) break;
                if (item.is_typed()) {
                    page_.push_back({Drawn::Kind::text, x_, item.text(), 0, false, true, false, tab_});
                    flowing_ = true;
                    break;
                }
                page_.push_back({Drawn::Kind::text, x_, item.text(), 0, false});
                reach_ = std::max(reach_, x_ + d->text_width(inked(item.text())));
                x_ += d->text_width(item.text());
                break;
            case PrintItem::Kind::column:
                if (past_column(x_, target, cw)) hold_line_end();
                x_ = tab_ = target;
                break;
            case PrintItem::Kind::column_apart:
                x_ = tab_ = column_apart(x_, target, d->text_width(QStringLiteral(" ")), cw);
                break;
            case PrintItem::Kind::zone: x_ = tab_ = next_zone(x_, zone_width * cw); break;
        }
    }
}

void PagePrinter::hold_line_end() {
    page_.push_back({Drawn::Kind::line_end, 0, {}, 0, false});
    tab_ = 0;
    flowing_ = false;
}

void PagePrinter::end_line() {
    if (device()) hold_line_end();
    x_ = tab_ = 0;
    line_open_ = flowing_ = false;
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
    x_ = tab_ = 0;
    line_open_ = flowing_ = false;
}

void PagePrinter::end_document() {
    if (!device_) return;
    if (line_open_ && !device_->failed()) hold_line_end();
    finish_page();
    device_->end_document();
    device_.reset();
    x_ = tab_ = 0;
    line_open_ = flowing_ = false;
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
        if (step.kind == Drawn::Kind::text && !step.typed && !step.flows)
            reach = std::max(reach, step.x * scale + d.text_width(inked(step.text)));
    }
    return reach;
}

void PagePrinter::draw_page(PageDevice& d, double scale) {
    const double room = d.printable_width();
    double pen = 0, tab = 0;
    d.set_font(page_points_ * scale, page_bold_);
    for (const Drawn& step : page_) {
        switch (step.kind) {
            case Drawn::Kind::font: d.set_font(step.points * scale, step.bold); break;
            case Drawn::Kind::text: {
                const double at = step.flows ? pen : step.x * scale;
                if (step.typed) {
                    if (!step.flows) tab = step.tab * scale;
                    pen = draw_typed(d, at, tab, room, step.text);
                } else {
                    d.text(at, step.text);
                    pen = at + d.text_width(step.text);
                }
                break;
            }
            case Drawn::Kind::column:
                if (past_column(pen, step.x * scale, d.char_width())) d.new_line();
                pen = tab = step.x * scale;
                break;
            case Drawn::Kind::column_apart:
                pen = tab = column_apart(pen, step.x * scale, d.text_width(QStringLiteral(" ")), d.char_width());
                break;
            case Drawn::Kind::zone: pen = tab = next_zone(pen, step.x * scale); break;
            case Drawn::Kind::line_end:
                d.new_line();
                pen = tab = 0;
                break;
        }
    }
}

double PagePrinter::draw_typed(PageDevice& d, double x, double tab, double room, const QString& text) {
    // A device with no right edge takes any line.
    if (room <= 0) {
        d.text(x, text);
        return x + d.text_width(text);
    }
    const double line_width = room - tab;
    auto take = [&](QStringView rest, double width) -> qsizetype {
        if (const qsizetype n = words_fitting(d, rest, width)) return n;
        // A word that a line of its own holds waits for the next line; a longer one is broken.
        const bool whole_line = width >= line_width - kSlack;
        if (!whole_line && d.text_width(first_word(rest).toString()) <= line_width) return 0;
        return std::max<qsizetype>(characters_fitting(d, rest, width), whole_line ? 1 : 0);
    };
    QStringView rest(text);
    // Nothing of it fits the rest of its line: it begins on the next.
    if (take(rest, room - x) == 0) {
        d.new_line();
        x = tab;
    }
    for (int line = 1;; ++line) {
        const double width = room - x;
        qsizetype n = take(rest, width);
        if (n >= rest.size()) {
            d.text(x, rest.toString());
            return x + d.text_width(rest.toString());
        }
        if (line == kTypedLines) {
            const double before_mark = width - d.text_width(kCutMark);
            n = words_fitting(d, rest, before_mark);
            if (n == 0) n = characters_fitting(d, rest, before_mark);
            const QString cut = inked(rest.left(n)) + kCutMark;
            d.text(x, cut);
            return x + d.text_width(cut);
        }
        d.text(x, rest.left(n).toString());
        rest = rest.mid(n);
        while (!rest.isEmpty() && rest.front() == u' ') rest = rest.mid(1);
        d.new_line();
        x = tab;
    }
}

}  // namespace platform
