// The worksheet's calculate key and its three report destinations: the screen, the printer and
// a file. Every report follows a fresh calculation.
#include <string>

#include "app/dialogs.h"
#include "app/file_name_entry.h"
#include "app/notices.h"
#include "app/printing.h"
#include "app/run_state.h"
#include "app/screen_attributes.h"
#include "app/stored_screens.h"
#include "demand/demand_screen_report.h"
#include "demand/demand_session.h"
#include "kit/core/kit.h"
#include "kit/forms/forms.h"
#include "machine/system/clock.h"
#include "reports/calculate_demand.h"
#include "reports/demand_report.h"
#include "reports/report_sink.h"

namespace ohmara::demand {
namespace {

constexpr char kShade = static_cast<char>(177);
constexpr int kBarAttribute = 19;  // cyan on blue

std::string Shades(int count) { return std::string(static_cast<std::size_t>(count), kShade); }

// Busy texts go on the display at once: printing and writing a file can take a moment.
void ShowBusy(const std::string& text) {
  WriteScreenText(25, 2, kBusyAttribute, text);
  ShowScreenNow();
}

// The busy texts written over the key line.
std::string ReportBusyText() {
  return Shades(10) + "PLEASE BE PATIENT WHILE I CALCULATE THIS SCREEN THANK YOU!" + Shades(10);
}
std::string DiskBusyText() {
  return "PLEASE BE PATIENT WHILE I CALCULATE THIS SCREEN BEFORE GOING TO DISK THANK YOU";
}
std::string CalculatingBusyText() { return Shades(30) + ">>> Calculating <<<" + Shades(29); }

}  // namespace

void CurrentFormScreen::RedrawForm() { ohmara::RedrawForm(); }
void CurrentFormScreen::RedrawField(int field) { ohmara::RedrawField(field); }

void WriteKeyLine() { WriteScreenText(25, 1, kKeyLineAttribute, kKeyLine); }

void CalculateWorksheet() {
  CurrentFormScreen screen;
  CalculateDemand(DemandRun().worksheet, &screen);
}

bool ShowReportOnScreen() {
  ShowBusy(ReportBusyText());
  CalculateWorksheet();
  WriteScreenText(25, 2, kBarAttribute, Shades(79));
  ShowDemandReport(DemandRun().worksheet, TheAddressRecord());
  WriteKeyLine();
  return true;
}

bool PrintReport() {
  if (!EnsurePrinterReady(kPrinterPointerColumn)) return false;
  ShowBusy(ReportBusyText());
  CalculateWorksheet();
  StringSink job(ReportEncoding::Printer);
  PrintDemandReport(job, DemandRun().worksheet, TheAddressRecord(), CurrentDate());
  const std::string failure = SendToPrinter(job.text());
  WriteKeyLine();
  ReportPrinting(failure);
  return true;
}

bool WriteReportToFile() {
  const FileNameEntry entry = EnterFileName();
  if (entry.valid && entry.abandoned) return false;
  if (!entry.valid) {
    // A refused name, Escape in the name box or a full disk: the page on file names.
    ShowHelpPage(kFileNameRulesPage);
    return true;
  }
  ShowBusy(DiskBusyText());
  CalculateWorksheet();
  const std::string failure =
      WriteDemandReportFile(entry.name, DemandRun().worksheet, TheAddressRecord(), CurrentDate());
  if (failure.empty()) {
    ShowBriefNotice(" File to disk", NoticeKey::Consume);
  } else {
    ShowMessage("Report not written: " + failure);
  }
  WriteKeyLine();
  return true;
}

bool CalculateNow() {
  WriteScreenText(25, 2, kBusyAttribute, CalculatingBusyText());
  CalculateWorksheet();
  WriteKeyLine();
  return true;
}

}  // namespace ohmara::demand
