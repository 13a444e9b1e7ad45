#include "circuits/circuit_directory_printing.h"

#include <string>

#include "app/dialogs.h"
#include "app/machine_services.h"
#include "app/run_state.h"
#include "kit/core/kit.h"
#include "records/circuit_directory.h"
#include "reports/circuit_directory_report.h"
#include "reports/report_sink.h"

namespace ohmara {

bool PrintDirectoryOnPrinter() {
  if (!EnsurePrinterReady(kPrinterPointerColumn)) return false;
  HideMouse();
  StringSink job(ReportEncoding::Printer);
  PrintCircuitDirectory(job, CurrentRunState().circuitDirectory.record, CurrentRunState().address,
                        CurrentDate());
  const std::string failure = PrintOnFirstParallelPort(job.text());
  ShowMouse();
  // The port was ready, yet the job can still fail on its way (no print service, a full disk
  // behind a file printer): say so rather than let it pass for printed.
  if (!failure.empty()) ShowMessage(failure);
  return true;
}

}  // namespace ohmara
