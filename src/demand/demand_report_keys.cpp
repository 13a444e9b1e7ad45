// The worksheet's calculate key and its three report destinations: the screen, the printer and
// a file.
#include "demand/demand_report_keys.h"

#include <string>

#include "app/dialogs.h"
#include "app/machine_services.h"
#include "app/printing.h"
#include "app/run_state.h"
#include "app/worksheet_report_keys.h"
#include "app/worksheet_texts.h"
#include "demand/demand_screen_report.h"
#include "kit/core/kit.h"
#include "reports/demand_report.h"
#include "reports/report_sink.h"

namespace ohmara::demand {
namespace {

constexpr int kBarAttribute = 19;  // cyan on blue

}  // namespace

void ShowReportOnScreen(WorksheetController& worksheet) {
  WriteBusyText(ReportBusyText(), true);
  worksheet.Calculate();
  WriteScreenText(kKeyLineRow, kBusyTextColumn, kBarAttribute,
                  std::string(79, static_cast<char>(177)));
  const RunState& run = CurrentRunState();
  ShowDemandReport(run.demand.worksheet, run.address);
  worksheet.WriteKeyLine();
}

void PrintReport(WorksheetController& worksheet) {
  if (!EnsurePrinterReady(kPrinterPointerColumn)) return;
  WriteBusyText(ReportBusyText(), true);
  worksheet.Calculate();
  StringSink job(ReportEncoding::Printer);
  const RunState& run = CurrentRunState();
  PrintDemandReport(job, run.demand.worksheet, run.address, CurrentDate());
  const std::string failure = PrintJob(job.text());
  worksheet.WriteKeyLine();
  ReportPrinting(failure);
}

void WriteReportToFile(WorksheetController& worksheet) {
  FileReport(worksheet, {.write =
                             [](const std::string& name, std::string_view date) {
                               const RunState& run = CurrentRunState();
                               return WriteDemandReportFile(name, run.demand.worksheet, run.address,
                                                            date);
                             },
                         .keyDuringNotice = NoticeKey::Consume});
}

void CalculateNow(WorksheetController& worksheet) { CalculateOnRequest(worksheet, false); }

}  // namespace ohmara::demand
