// The keys that report: F8 prints the report, F9 files it.
#include <string>

#include "app/dialogs.h"
#include "app/machine_services.h"
#include "app/printing.h"
#include "app/run_state.h"
#include "app/worksheet_report_keys.h"
#include "app/worksheet_texts.h"
#include "cost/cost_worksheet_variant.h"
#include "kit/core/kit.h"
#include "kit/forms/forms.h"

namespace ohmara {
namespace {

constexpr int kEmptyReportRows = 5;
constexpr int kEmptyReportColumns = 32;
constexpr int kSingleLine = 1;
constexpr int kOpeningEffect = 2;

void ShowEmptyReportWindow(const CostReport& report) {
  const int handle = NextFreeWindow();
  OpenWindow(handle, kEmptyReportRows, kEmptyReportColumns, report.emptyReportAttribute,
             kSingleLine, kShadowLeftBelow, kOpeningEffect, kWindowOptions);
  WindowLocate(1, 3);
  WindowPrintLine(report.emptyReportText[0]);
  WindowPrintLine(report.emptyReportText[1]);
  WindowPrint(report.emptyReportText[2]);
  ShowWindow(handle, 0, 0, kEmptyReportRows, kEmptyReportColumns);
  // The key stays for the worksheet's next event.
  WaitForKey(-1, false);
  CloseWindow(handle);
}

}  // namespace

void PrintCostReport(WorksheetController& worksheet, const CostReport& report) {
  if (!EnsurePrinterReady(kPrinterPointerColumn)) return;
  WriteBusyText(ReportBusyText(), true);
  worksheet.Calculate();
  StringSink job(ReportEncoding::Printer);
  if (report.print(CurrentDate(), job) == PrintOutcome::EmptyReport) {
    ShowEmptyReportWindow(report);
  } else {
    ReportPrinting(PrintJob(job.text()));
  }
  // The report has cleaned up the unit names in the record: show them so.
  RedrawForm();
  worksheet.WriteKeyLine();
}

void FileCostReport(WorksheetController& worksheet, const CostReport& report) {
  FileReport(worksheet,
             {.write = report.writeFile, .keyDuringNotice = NoticeKey::Keep, .redrawForm = true});
}

}  // namespace ohmara
