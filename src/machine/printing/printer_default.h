#pragma once

#include <string>

#include "machine/printing/printer.h"
#include "machine/printing/printer_cups.h"
#include "machine/printing/printer_pdf_files.h"

namespace ohmara {

// The printer when none is named: the CUPS default destination when the machine has one,
// otherwise a new PDF file per job in a folder, as a desktop's print-to-PDF printer. Looked up
// at every status question, so a printer set up while the program runs is used from then on;
// a job goes where the status question before it found.
class DefaultPrinter : public Printer {
 public:
  explicit DefaultPrinter(std::string folder = ".", std::string cupsServer = {})
      : cups_({}, std::move(cupsServer)), pdfFiles_(std::move(folder)) {}

  unsigned char Status() override {
    const CupsQueueState queue = cups_.Query();
    // A wait the user stopped is not taken for "no CUPS here": the question says it stopped.
    if (queue.found || queue.stopped) {
      chosen_ = &cups_;
      return CupsStatusByte(queue);
    }
    chosen_ = &pdfFiles_;
    return pdfFiles_.Status();
  }
  std::string Print(std::string_view job) override {
    if (chosen_ == nullptr) Status();
    return chosen_->Print(job);
  }
  std::string NotReadyReason() override { return chosen_ ? chosen_->NotReadyReason() : ""; }
  std::string JobOutcome() override { return chosen_ ? chosen_->JobOutcome() : ""; }

 private:
  CupsPrinter cups_;
  NumberedPdfPrinter pdfFiles_;
  Printer* chosen_ = nullptr;
};

}  // namespace ohmara
