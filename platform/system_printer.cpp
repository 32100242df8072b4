/*
 * Draws documents with a painter, on a printer or, when there is none, into a PDF file. The shared
 * base keeps the vertical position and turns the page when a line would not fit; the two devices
 * add how a job is opened, closed and dropped. Paper and margins are set before painting starts,
 * and a font must be set before any text because it gives the line height. The painter has to end
 * before the device it draws on goes away.
 */
#include "system_printer.h"

#include "dates.h"
#include "dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace platform {

namespace {

const QString kErrorTitle = QStringLiteral("Print Error");

// Half an inch all round: callers keep their own left margin in columns.
const QMarginsF kMargins(36, 36, 36, 36);

QString job_name(const QString& what) { return QStringLiteral("Tarnwick ") + what; }

// ---------------------------------------------------------------------------
// Pages drawn with a painter: the printer and the PDF file.

class PaintedPages : public PageDevice {
protected:
    explicit PaintedPages(const QString& what) : what_(what), metrics_(QFont()) {
        // Qt knows no default face of a printer: the system's own font stands in.
        family_ = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        if (family_.isEmpty()) family_ = QFont().family();
    }

    bool start_painting(QPagedPaintDevice& device) {
        device_ = &device;
        if (!painter_.begin(&device)) return false;
        page_height_ = device.height();
        y_ = 0;
        return true;
    }
    bool finish_painting() { return !painter_.isActive() || painter_.end(); }
    void stop_painting() {
        if (painter_.isActive()) painter_.end();
    }

    // What the box says when the job breaks after it was started.
    virtual QString broken_job_text() const = 0;

    void apply_font(double points, bool bold) override {
        QFont f(family_);
        f.setPointSizeF(points);
        f.setBold(bold);
        painter_.setFont(f);
        metrics_ = QFontMetricsF(f, device_);
        line_height_ = points * device_->logicalDpiY() / 72.0;
    }
    double measure_char_width() const override { return metrics_.averageCharWidth(); }
    double measure_text(const QString& text) const override { return metrics_.horizontalAdvance(text); }
    double measure_printable_width() const override { return device_ ? device_->width() : 0; }

    // Only the first text of a line can turn the page here, so a line already begun is not split.
    // At y_ 0 the page never turns, or a line higher than the page would leave an empty sheet
    // before it. If the turn fails, PageDevice::text() finds the reason left by fail().
    void draw_text(double x, const QString& text) override {
        // A line that would pass the bottom of the page starts the next page.
        if (!line_has_text_ && y_ > 0 && y_ + line_height_ > page_height_ && !start_new_page()) return;
        line_has_text_ = true;
        // The font's ascent and descent share the line's height.
        const double full = metrics_.ascent() + metrics_.descent();
        // With a line height of 100, an ascent of 90 and a descent of 30, the baseline lies 75
        // below y_. A font that reports no height gets its baseline at the foot of the line.
        const double baseline = y_ + (full > 0 ? line_height_ * metrics_.ascent() / full : line_height_);
        painter_.drawText(QPointF(x, baseline), text);
    }
    void end_line() override {
        // Blank lines may run past the foot of the page; it turns only when the next text comes.
        y_ += line_height_;
        line_has_text_ = false;
    }
    bool start_new_page() override {
        if (!device_->newPage()) {
            fail(broken_job_text());
            return false;
        }
        y_ = 0;
        line_has_text_ = false;
        return true;
    }

    QString what_;

private:
    QPagedPaintDevice* device_ = nullptr;
    QPainter painter_;
    QString family_;
    QFontMetricsF metrics_;
    double line_height_ = 0;
    double page_height_ = 0;
    double y_ = 0;
    bool line_has_text_ = false;
};

class PrinterPages : public PaintedPages {
public:
    PrinterPages(const QString& what, const QPrinterInfo& info)
        : PaintedPages(what), printer_(info, QPrinter::HighResolution), name_(info.printerName()) {}

protected:
    bool open() override {
        printer_.setDocName(job_name(what_));
        // Puts x 0 and y 0 at the corner inside the margins, so the device's width and height are
        // those of the printable area.
        printer_.setFullPage(false);
        printer_.setPageMargins(kMargins, QPageLayout::Point);
        if (!printer_.isValid() || !start_painting(printer_)) {
            fail(QStringLiteral("The printer \"%1\" could not be opened.").arg(name_) + nothing_printed);
            return false;
        }
        return true;
    }
    bool close() override {
        if (!finish_painting() || printer_.printerState() == QPrinter::Error) {
            fail(broken_job_text());
            return false;
        }
        return true;
    }
    void abandon() override {
        // The abort comes before the painter ends, since ending it would complete the job with the
        // pages drawn so far.
        if (printer_.printerState() == QPrinter::Active) printer_.abort();
        stop_painting();
    }
    QString broken_job_text() const override {
        return QStringLiteral("Printing on \"%1\" failed.\n\nThe %2 was not printed.").arg(name_, what_);
    }

private:
    QPrinter printer_;
    QString name_;
};

// Letter where the locale measures in inches, A4 elsewhere.
QPageSize local_paper() {
    // Only the US system gets Letter; the UK's imperial system is a separate value in Qt and gets
    // A4.
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

// Characters that Windows bars from file names, and control characters, become dashes: "a/b" is
// written as "a-b".
QString pdf_file_name(const QString& what, int n) {
    QString name = what;
    for (QChar& c : name)
        if (QStringLiteral("\\/:*?\"<>|").contains(c) || c < u' ') c = u'-';
    return QStringLiteral("Tarnwick %1 %2 %3.pdf").arg(name, today().toString(QStringLiteral("yyyy-MM-dd"))).arg(n);
}

class PdfPages : public PaintedPages {
public:
    explicit PdfPages(const QString& what) : PaintedPages(what) {}

protected:
    bool open() override {
        const QString folder = pdf_folder();
        // The documents folder may not be made yet; a folder the user named must exist.
        if (qEnvironmentVariableIsEmpty("TARNWICK_PDF_DIR")) QDir().mkpath(folder);
        // Each document gets a file of its own: an earlier one is never replaced.
        QString why = QStringLiteral("too many files of that name");
        // With numbers 1 and 2 taken, this creates number 3. NewOnly makes the creation fail if
        // the file has appeared since the check, and the next number is tried. Another failure
        // ends the search and its reason is kept; the text why starts with remains only when all
        // the numbers are used up.
        for (int n = 1; n <= 9999 && !created_; ++n) {
            const QString path = QDir(folder).filePath(pdf_file_name(what_, n));
            if (QFileInfo::exists(path)) continue;
            file_.setFileName(path);
            created_ = file_.open(QIODevice::WriteOnly | QIODevice::NewOnly);
            if (!created_ && !QFileInfo::exists(path)) {  // not just made meanwhile by someone else
                why = file_.errorString();
                break;
            }
        }
        if (!created_) {
            fail(QStringLiteral("There is no printer, and the PDF file could not be written in the folder "
                                "\"%1\": %2.")
                     .arg(QDir::toNativeSeparators(folder), why) +
                 nothing_printed);
            return false;
        }
        writer_ = std::make_unique<QPdfWriter>(&file_);
        writer_->setTitle(job_name(what_));
        writer_->setCreator(QStringLiteral("Tarnwick"));
        writer_->setPageSize(local_paper());
        writer_->setPageMargins(kMargins, QPageLayout::Point);
        if (!start_painting(*writer_)) {
            fail(broken_job_text());
            return false;
        }
        return true;
    }
    bool close() override {
        // Ending the painter writes the end of the PDF, and the flush shows whether the buffered
        // rest could be written. On failure end_document() goes on to abandon(), which removes the
        // file.
        bool ok = finish_painting();
        writer_.reset();
        ok = ok && file_.flush() && file_.error() == QFileDevice::NoError;
        file_.close();
        if (!ok) {
            fail(broken_job_text());
            return false;
        }
        msg_box(nullptr,
                QStringLiteral("There is no printer, so Tarnwick wrote the %1 to a PDF file:\n\n%2")
                    .arg(what_, echo(QDir::toNativeSeparators(file_.fileName()))),
                style::information, QStringLiteral("Printed to a PDF File"));
        return true;
    }
    // Also runs after a failed open() or close(), when the painter, writer or file may already be
    // finished with.
    void abandon() override {
        stop_painting();
        writer_.reset();
        file_.close();
        // Half a document is no use to anyone.
        if (created_) file_.remove();
    }
    QString broken_job_text() const override {
        QString why = file_.errorString();
        if (file_.error() == QFileDevice::NoError || why.isEmpty()) why = QStringLiteral("the PDF could not be made");
        return QStringLiteral("The PDF file \"%1\" could not be written: %2.")
                   .arg(echo(QDir::toNativeSeparators(file_.fileName())), why) +
               nothing_printed;
    }

private:
    QFile file_;
    std::unique_ptr<QPdfWriter> writer_;
    // Until this is true, file_ may name a file that someone else made, which abandon() must not
    // remove.
    bool created_ = false;
};

}  // namespace

void use_system_printer() {
    set_system_printing([](const QString& what) { return system_print_device(what, QPrinterInfo::defaultPrinter()); },
                        [](const QString& why) { msg_box(nullptr, why, style::exclamation, kErrorTitle); });
}

std::unique_ptr<PageDevice> system_print_device(const QString& what, const QPrinterInfo& printer) {
    // The printer is null when the system names no default, which can happen even with printers
    // installed.
    if (printer.isNull()) return pdf_print_device(what);
    return std::make_unique<PrinterPages>(what, printer);
}

std::unique_ptr<PageDevice> pdf_print_device(const QString& what) { return std::make_unique<PdfPages>(what); }

QString pdf_folder() {
    // An empty variable counts as unset, matching the test by which open() decides whether to make
    // the folder.
    const QString named = qEnvironmentVariable("TARNWICK_PDF_DIR");
    if (!named.isEmpty()) return named;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

}  // namespace platform
