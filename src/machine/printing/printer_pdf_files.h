#pragma once

#include <string>

#include "machine/printing/printer.h"

namespace ohmara {

// Writes every job as a PDF (as for a CUPS queue) to a new file, never replacing one: the first
// to PATH, and when a file of that name is there, to the first free of PATH-2, PATH-3, ... with
// the number before the extension (report.pdf, report-2.pdf, ...). Always ready.
class PdfFilePrinter : public Printer {
 public:
  explicit PdfFilePrinter(std::string path) : path_(std::move(path)) {}

  unsigned char Status() override { return kPrinterReadyStatus; }
  std::string Print(std::string_view job) override;
  std::string JobOutcome() override { return outcome_; }

 private:
  std::string path_;
  std::string outcome_;
};

// The printer of a machine without one: each job becomes a new file ohmara-1.pdf,
// ohmara-2.pdf, ... in a folder, never replacing a file that is already there.
class NumberedPdfPrinter : public Printer {
 public:
  explicit NumberedPdfPrinter(std::string folder) : folder_(std::move(folder)) {}

  unsigned char Status() override { return kPrinterReadyStatus; }
  std::string Print(std::string_view job) override;
  std::string JobOutcome() override { return outcome_; }

 private:
  std::string folder_;
  long next_ = 1;
  std::string outcome_;
};

}  // namespace ohmara
