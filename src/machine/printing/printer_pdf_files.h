#pragma once

#include <string>

#include "machine/printing/printer.h"

namespace ohmara {

// Writes every job as a PDF (as for a CUPS queue) to one file, replacing the previous job's
// file only once the new one is complete. Always ready.
class PdfFilePrinter : public Printer {
 public:
  explicit PdfFilePrinter(std::string path) : path_(std::move(path)) {}

  unsigned char Status() override { return kPrinterReadyStatus; }
  std::string Print(std::string_view job) override;

 private:
  std::string path_;
};

// The printer of a machine without one: each job becomes a new file ohmara-1.pdf,
// ohmara-2.pdf, ... in a folder, never replacing a file that is already there.
class NumberedPdfPrinter : public Printer {
 public:
  explicit NumberedPdfPrinter(std::string folder) : folder_(std::move(folder)) {}

  unsigned char Status() override { return kPrinterReadyStatus; }
  std::string Print(std::string_view job) override;

 private:
  std::string folder_;
  long next_ = 1;
};

}  // namespace ohmara
