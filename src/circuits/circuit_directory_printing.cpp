#include "circuits/circuit_directory_printing.h"

#include <string>

#include "app/dialogs.h"
#include "app/machine_services.h"
#include "app/printing.h"
#include "app/run_state.h"
#include "app/worksheet_report_keys.h"
#include "kit/forms/forms.h"
#include "reports/circuit_directory_report.h"
#include "reports/report_sink.h"

namespace ohmara {

void PrintDirectory(WorksheetController&) {
  if (!EnsurePrinterReady(kPrinterPointerColumn)) return;
  StringSink job(ReportEncoding::Printer);
  RunState& run = CurrentRunState();
  PrintCircuitDirectory(job, run.circuitDirectory.record, run.address, CurrentDate());
  ReportPrinting(PrintJob(job.text()));
  // Printing moved the descriptions to the left of their fields: show them so.
  RedrawForm();
}

}  // namespace ohmara
