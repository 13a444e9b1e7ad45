#include "machine/printing/printer_wait.h"

#include <utility>

namespace ohmara {
namespace {

PrinterWaitHook& Hook() {
  static PrinterWaitHook hook;
  return hook;
}

}  // namespace

PrinterWaitHook SetPrinterWaitHook(PrinterWaitHook hook) {
  std::swap(Hook(), hook);
  return hook;
}

bool KeepWaitingForPrinter() { return !Hook() || Hook()(); }

}  // namespace ohmara
