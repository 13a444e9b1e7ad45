#pragma once

#include <string>

#include "machine/printing/printer.h"

namespace ohmara {

// Appends every job to a file, byte for byte as a printer would receive it: code page 437 with
// carriage return and line feed, so the file compares exactly with what was printed. Always
// ready. A job that cannot be written whole leaves the file as it was.
class FilePrinter : public Printer {
 public:
  explicit FilePrinter(std::string path) : path_(std::move(path)) {}

  unsigned char Status() override { return kPrinterReadyStatus; }
  std::string Print(std::string_view job) override;
  std::string JobOutcome() override { return "Appended to " + path_; }

 private:
  std::string path_;
};

}  // namespace ohmara
