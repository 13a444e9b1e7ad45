#include "circuits/circuit_directory_printing.h"

#include <string>

#include "circuits/circuit_directory.h"
#include "circuits/circuit_directory_report.h"
#include "platform/clock.h"
#include "platform/kit.h"
#include "platform/printer_port.h"
#include "report/report_sink.h"
#include "shell/dialogs.h"
#include "shell/run_state.h"

namespace ohmara {

bool PrintDirectoryOnPrinter() {
  if (!EnsurePrinterReady(kPrinterPointerColumn)) return false;
  HideMouse();
  StringSink job(ReportEncoding::Printer);
  PrintCircuitDirectory(job, TheCircuitDirectoryRun().record, TheAddressRecord(), CurrentDate());
  const std::string failure = PrintOnFirstParallelPort(job.text());
  ShowMouse();
  // The port was ready, yet the job can still fail on its way (no print service, a full disk
  // behind a file printer): say so rather than let it pass for printed.
  if (!failure.empty()) ShowMessage(failure);
  return true;
}

}  // namespace ohmara
