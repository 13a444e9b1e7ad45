#include "machine/printing/printer_port.h"

#include <cstdlib>

#include "machine/printing/printer_choice.h"

namespace ohmara {
namespace {

std::unique_ptr<Printer>& Installed() {
  static std::unique_ptr<Printer> printer;
  return printer;
}

}  // namespace

Printer& FirstParallelPort() {
  std::unique_ptr<Printer>& printer = Installed();
  if (!printer) {
    const char* setting = std::getenv("OHMARA_PRINTER");
    printer = MakePrinter(setting == nullptr ? "" : setting);
  }
  return *printer;
}

std::unique_ptr<Printer> ReplaceFirstParallelPort(std::unique_ptr<Printer> printer) {
  std::swap(Installed(), printer);
  return printer;
}

int PrinterReady(int port) {
  if (port != 0) return 0;
  return FirstParallelPort().Status() == kPrinterReadyStatus ? 1 : 0;
}

std::string PrintOnFirstParallelPort(std::string_view job) {
  return FirstParallelPort().Print(job);
}

}  // namespace ohmara
