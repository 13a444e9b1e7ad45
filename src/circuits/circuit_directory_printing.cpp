#include "circuits/circuit_directory_printing.h"

#include <string>

#include "app/dialogs.h"
#include "app/printing.h"
#include "app/run_state.h"
#include "kit/core/kit.h"
#include "machine/system/clock.h"
#include "records/circuit_directory.h"
#include "reports/circuit_directory_report.h"
#include "reports/report_sink.h"

namespace ohmara {

bool PrintDirectoryOnPrinter() {
  if (!EnsurePrinterReady(kPrinterPointerColumn)) return false;
  HideMouse();
  StringSink job(ReportEncoding::Printer);
  PrintCircuitDirectory(job, TheCircuitDirectoryRun().record, TheAddressRecord(), CurrentDate());
  const std::string failure = SendToPrinter(job.text());
  ShowMouse();
  ReportPrinting(failure);
  return true;
}

}  // namespace ohmara
