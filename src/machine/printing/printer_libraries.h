#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "machine/printing/printer.h"
#include "machine/printing/runtime_library.h"

namespace ohmara {

// A printer whose jobs need libraries loaded at run time. While one of them is missing the
// printer counts as ready, so that the job is tried and fails with the message saying what to
// install, instead of the printer-not-ready question that no printer switch can answer.
class PrinterNeedingLibraries : public Printer {
 public:
  PrinterNeedingLibraries(std::unique_ptr<Printer> printer,
                          std::initializer_list<RuntimeLibrary*> libraries)
      : printer_(std::move(printer)), libraries_(libraries) {}

  unsigned char Status() override;
  std::string Print(std::string_view job) override;
  std::string NotReadyReason() override { return printer_->NotReadyReason(); }
  std::string JobOutcome() override { return printer_->JobOutcome(); }
  std::string TakeOneTimeAdvice() override { return printer_->TakeOneTimeAdvice(); }

 private:
  const std::string* Missing() const;

  std::unique_ptr<Printer> printer_;
  std::vector<RuntimeLibrary*> libraries_;
};

}  // namespace ohmara
