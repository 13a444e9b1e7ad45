#pragma once

#include <string>

#include "machine/printing/printer.h"
#include "machine/printing/printer_cups.h"
#include "machine/printing/printer_pdf_files.h"

namespace ohmara {

// The printer when none is named: the CUPS default destination when the machine has one,
// otherwise a new PDF file per job in a folder, as a desktop's print-to-PDF printer. Looked up
// at every call, so a printer set up while the program runs is used from then on.
class DefaultPrinter : public Printer {
 public:
  explicit DefaultPrinter(std::string folder = ".", std::string cupsServer = {})
      : cups_({}, std::move(cupsServer)), pdfFiles_(std::move(folder)) {}

  unsigned char Status() override { return Current().Status(); }
  std::string Print(std::string_view job) override { return Current().Print(job); }

 private:
  Printer& Current() {
    if (cups_.Exists()) return cups_;
    return pdfFiles_;
  }

  CupsPrinter cups_;
  NumberedPdfPrinter pdfFiles_;
};

}  // namespace ohmara
