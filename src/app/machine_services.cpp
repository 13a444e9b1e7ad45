#include "app/machine_services.h"

#include <cstdlib>

#include "app/run_state.h"
#include "kit/core/window_kit.h"
#include "machine/printing/printer_choice.h"

namespace ohmara {
namespace {

MachineServices& Services() { return CurrentRunState().services; }

}  // namespace

TimeOfDay ScreenClock::Now() {
  if (HasCurrentWindowKit()) return CurrentWindowKit().GetBackend().Now();
  return SystemClock().Now();
}

std::string CurrentDate() { return DateText(Services().clock->Now()); }
std::string CurrentTime() { return TimeText(Services().clock->Now()); }

std::optional<DiskFigures> DiskFreeSpace(int drive) { return Services().disk->Figures(drive); }

std::string RunCommandInterpreter() { return Services().commandInterpreter->Run(); }

Printer& FirstParallelPort() {
  std::unique_ptr<Printer>& printer = Services().firstParallelPort;
  if (!printer) {
    const char* setting = std::getenv("OHMARA_PRINTER");
    printer = MakePrinter(setting == nullptr ? "" : setting);
  }
  return *printer;
}

int PrinterReady(int port) {
  if (port != 0) return 0;
  return FirstParallelPort().Status() == kPrinterReadyStatus ? 1 : 0;
}

std::string PrintOnFirstParallelPort(std::string_view job) {
  return FirstParallelPort().Print(job);
}

}  // namespace ohmara
