#include "machine/printing/printer_libraries.h"

namespace ohmara {

const std::string* PrinterNeedingLibraries::Missing() const {
  for (RuntimeLibrary* library : libraries_) {
    if (!library->Problem().empty()) return &library->Problem();
  }
  return nullptr;
}

unsigned char PrinterNeedingLibraries::Status() {
  return Missing() != nullptr ? kPrinterReadyStatus : printer_->Status();
}

std::string PrinterNeedingLibraries::Print(std::string_view job) {
  if (const std::string* problem = Missing()) return *problem;
  return printer_->Print(job);
}

}  // namespace ohmara
