#pragma once

#include "platform/printer.h"

#include <QString>
#include <memory>

class QPrinterInfo;

namespace platform {

// Printing on this machine: the default printer, or a PDF file when there
// is none, with a failed job told in a box. The program installs it at
// start, as the window tests do.
void use_system_printer();

// The system's choice: the given printer, or a PDF file when it is null
// (the system has no printer).
std::unique_ptr<PageDevice> system_print_device(const QString& what, const QPrinterInfo& printer);
// A PDF file in pdf_folder(), named for the document and the day and never
// over an earlier one; a box tells the user where it was written.
std::unique_ptr<PageDevice> pdf_print_device(const QString& what);
// TARNWICK_PDF_DIR when it is set, else the user's documents folder.
QString pdf_folder();

}  // namespace platform
