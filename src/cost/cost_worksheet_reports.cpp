// The keys that calculate: F8 prints the report, F9 files it, F10 only calculates.
#include "app/dialogs.h"
#include "app/notices.h"
#include "app/printing.h"
#include "app/run_state.h"
#include "app/screen_attributes.h"
#include "app/stored_screens.h"
#include "cost/cost_worksheet_controller.h"
#include "cost/cost_worksheet_texts.h"
#include "kit/core/kit.h"
#include "kit/forms/forms.h"
#include "machine/system/clock.h"

namespace ohmara {
namespace {

constexpr int kEmptyReportRows = 5;
constexpr int kEmptyReportColumns = 32;
constexpr int kSingleLine = 1;
constexpr int kOpeningEffect = 2;

void WriteKeyLine2() {
  WriteScreenText(kKeyLineRow, kBusyTextColumn, kKeyLineAttribute, kCostKeyLine2);
}

}  // namespace

void CostWorksheetController::WriteBusyText(std::string_view text) const {
  WriteScreenText(kKeyLineRow, kBusyTextColumn, kBusyAttribute, text);
  // The work that follows may take a moment: let the user see why.
  ShowScreenNow();
}

void CostWorksheetController::CalculateOnRequest() {
  WriteBusyText(CostBusyText3());
  variant_.calculate(screen_);
  WriteKeyLine2();
}

void CostWorksheetController::Print() {
  if (!EnsurePrinterReady(kPrinterPointerColumn)) return;
  WriteBusyText(CostBusyText1());
  variant_.calculate(screen_);
  StringSink job(ReportEncoding::Printer);
  if (variant_.print(CurrentDate(), job) == PrintOutcome::EmptyReport) {
    ShowEmptyReportWindow();
  } else {
    HideMouse();
    const std::string failure = SendToPrinter(job.text());
    ShowMouse();
    ReportPrinting(failure);
  }
  // The report has cleaned up the unit names in the record: show them so.
  RedrawForm();
  WriteKeyLine2();
}

void CostWorksheetController::File() {
  fileName_ = EnterFileName();
  if (fileName_.valid && fileName_.abandoned) return;
  if (!fileName_.valid) {
    ShowHelpPage(kFileNameRulesPage);
    return;
  }
  WriteBusyText(kCostBusyText2);
  variant_.calculate(screen_);
  const std::string failure = variant_.writeFile(fileName_.name, CurrentDate());
  RedrawForm();
  if (failure.empty()) {
    ShowBriefNotice(kFileToDiskText, NoticeKey::Keep);
  } else {
    ShowMessage("Report not written: " + failure);
  }
  WriteKeyLine2();
}

void CostWorksheetController::ShowEmptyReportWindow() const {
  const int handle = NextFreeWindow();
  OpenWindow(handle, kEmptyReportRows, kEmptyReportColumns, variant_.emptyReportAttribute,
             kSingleLine, kShadowLeftBelow, kOpeningEffect, kWindowOptions);
  WindowLocate(1, 3);
  WindowPrintLine(variant_.emptyReportText[0]);
  WindowPrintLine(variant_.emptyReportText[1]);
  WindowPrint(variant_.emptyReportText[2]);
  ShowWindow(handle, 0, 0, kEmptyReportRows, kEmptyReportColumns);
  // The key stays for the worksheet's next event.
  WaitForKey(-1, false);
  CloseWindow(handle);
}

}  // namespace ohmara
