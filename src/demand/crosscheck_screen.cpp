// The code cross-check beside the demand worksheet: its own small form, the two sets of results
// side by side, and the report keys through the worksheets' printer rule and file-name entry.
#include "demand/crosscheck_screen.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/desktop.h"
#include "app/dialogs.h"
#include "app/file_name_entry.h"
#include "app/notices.h"
#include "app/printing.h"
#include "app/run_state.h"
#include "app/screen_attributes.h"
#include "app/stored_screens.h"
#include "app/worksheet_report_keys.h"
#include "content/content_ids.h"
#include "kit/core/keys.h"
#include "kit/core/kit.h"
#include "kit/forms/forms.h"
#include "machine/system/clock.h"
#include "records/cross_check_inputs.h"
#include "records/demand_worksheet.h"
#include "reports/code_crosscheck.h"
#include "reports/code_crosscheck_report.h"
#include "reports/report_sink.h"

namespace ohmara {
namespace {

using crosscheck::CrossCheckResult;

constexpr int kScreen = content::kCrossCheckScreen;
constexpr int kScreenMono = content::kCrossCheckScreenMono;
constexpr int kLinesScreen = content::kCrossCheckLinesScreen;
constexpr std::string_view kFormFile = "HOMEVOLT.API ";
constexpr int kForm = content::kCrossCheckForm;

constexpr std::string_view kKeyLine =
    " F1=Hlp F7=Lines F8=Prt F9=File F10=calc Esc=Back                               ";

// Hot key ids of this screen; the demand worksheet defines its own again afterwards.
enum HotKey { kLines = 1, kPrint, kFile, kCalculate };
constexpr int kLastHotKey = 11;  // every id a worksheet may have left defined (F11: 11)

void DefineHotKeys() {
  for (int id = 1; id <= kLastHotKey; ++id) DefineHotKey(id, 0);
  DefineHotKey(kLines, keys::kF7);
  DefineHotKey(kPrint, keys::kF8);
  DefineHotKey(kFile, keys::kF9);
  DefineHotKey(kCalculate, keys::kF10);
}

void ForgetHotKeys() {
  for (int id = 1; id <= kLastHotKey; ++id) DefineHotKey(id, 0);
}

void WriteKeyLine() { WriteScreenText(25, 1, kKeyLineAttribute, kKeyLine); }

CrossCheckResult Calculate() {
  CrossCheckInputs& inputs = CurrentRunState().crossCheck;
  crosscheck::NormaliseCrossCheckInputs(inputs);
  RedrawForm();
  return crosscheck::CalculateCrossCheck(CurrentRunState().demand.worksheet, inputs);
}

std::string Grouped(std::int64_t value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return (value < 0 ? "-" : "") + digits;
}

std::string RightAligned(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string Amps(double amps, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f A", decimals, amps);
  return text;
}

void TextAt(int row, int column, const std::string& text) {
  WindowLocate(row, column);
  WindowPrint(text);
}

// Rows 9 and 10: the worksheet's results at column 30, the cross-check's at 54; rows 13 to 18:
// the lines the worksheet's methods have no counterpart for, with their sections.
void ShowResults(const CrossCheckResult& r) {
  SetWindowColour(MakeAttribute(15, 3));
  const std::string blank(24, ' ');
  const auto pair = [](std::int64_t va, const std::string& amps) {
    return RightAligned(Grouped(va), 9) + " VA " + RightAligned(amps, 9);
  };
  TextAt(9, 30, blank + blank);
  TextAt(9, 30, pair(r.worksheetGeneralWatts, Amps(r.worksheetGeneralAmps, 0)));
  TextAt(9, 54, pair(r.standard.totalVa, Amps(r.standard.amps, 1)));
  TextAt(10, 30, blank + blank);
  // The worksheet's report rounds its optional current halves away from zero.
  TextAt(10, 30, pair(r.worksheetOptionalWatts, Amps(std::round(r.worksheetOptionalAmps), 0)));
  TextAt(10, 54, pair(r.optional.totalVa, Amps(r.optional.amps, 1)));

  std::vector<const crosscheck::CodeLine*> shown;
  for (const auto& line : r.standard.lines) {
    if (line.section == "220.57" || line.section == "220.60") shown.push_back(&line);
  }
  for (const auto& line : r.optional.lines) {
    if (line.section == "220.82(B)" && line.label.starts_with("EV")) shown.push_back(&line);
    if (line.section == "220.82(C)") shown.push_back(&line);
  }
  int row = 13;
  for (const crosscheck::CodeLine* line : shown) {
    if (row > 18) break;
    std::string text = " " + std::string(line->label);
    text.resize(54, ' ');
    text += std::string(line->section);
    text.resize(68, ' ');
    text += RightAligned(Grouped(line->va), 9) + " VA";
    TextAt(row++, 1, text);
  }
  RedrawForm();
}

void ShowLines(const CrossCheckResult& r) {
  const int caller = CurrentWindow();
  const int window = NextFreeWindow();
  ShowHelpScreen(kLinesScreen, CurrentRunState().helpFile);
  if (LastLoadStatus() != 0 || window == 0 || TopWindow() != window) return;
  SetCurrentWindow(window);
  SetWindowColour(MakeAttribute(0, 3));
  const std::vector<std::string> lines =
      crosscheck::CrossCheckLines(r, CurrentRunState().address, CurrentDate());
  // The heading stands on the window's border.
  for (std::size_t i = 2; i < lines.size(); ++i) WindowPrintLine(lines[i]);
  MoveMouseTo(23, 80);
  RunHelpViewer();
  if (TopWindow() == window) CloseWindow(window);
  SetCurrentWindow(caller);
}

bool Print() {
  if (!EnsurePrinterReady(kPrinterPointerColumn)) return false;
  const CrossCheckResult r = Calculate();
  ShowResults(r);
  StringSink job(ReportEncoding::Printer);
  crosscheck::PrintCrossCheckReport(job, r, CurrentRunState().address, CurrentDate());
  const std::string failure = PrintJob(job.text());
  WriteKeyLine();
  ReportPrinting(failure);
  return true;
}

bool File() {
  const FileNameEntry entry = EnterFileName();
  if (entry.valid && entry.abandoned) return false;
  if (!entry.valid) {
    ShowHelpPage(kFileNameRulesPage);
    return true;
  }
  const CrossCheckResult r = Calculate();
  ShowResults(r);
  const std::string failure = crosscheck::WriteCrossCheckReportFile(
      entry.name, r, CurrentRunState().address, CurrentDate());
  if (failure.empty()) {
    ShowBriefNotice(" File to disk", NoticeKey::Consume);
  } else {
    ShowMessage("Report not written: " + failure);
  }
  WriteKeyLine();
  return true;
}

bool HandleHotKey(int id) {
  switch (id) {
    case kLines:
      ShowLines(Calculate());
      return true;
    case kPrint:
      return Print();
    case kFile:
      return File();
    case kCalculate:
      ShowResults(Calculate());
      return true;
    default:
      return true;
  }
}

}  // namespace

void RunCodeCrossCheck() {
  HideMouse();
  const int window = OpenStoredScreen(ScreenForDisplay(kScreen, kScreenMono));
  if (window == 0 || CurrentWindow() != window) {
    if (window != 0) CloseWindow(window);  // a help page stood in for the missing screen
    ShowMouse();
    return;
  }
  SetFormBuffer(CurrentRunState().crossCheck);
  LoadForm(kFormFile, kForm, window);
  WriteKeyLine();
  DefineHotKeys();
  ShowResults(Calculate());
  ShowMouse();
  MoveMouseTo(5, 34);
  for (bool done = false; !done;) {
    switch (GetEvent(kWaitEvent)) {
      case kEventEscape:
      case kEventRightButton:
        done = true;
        break;
      case kEventHelp:
        ShowCurrentHelp();
        break;
      case kEventHotKey:
        if (HandleHotKey(GetEvent(kHotKeyId))) ShowMouse();
        break;
      default:
        break;
    }
  }
  ForgetHotKeys();
  HideMouse();
  CloseWindow(window);
}

void RunCodeCrossCheckFromMenu() {
  SetDemandDefaults(CurrentRunState().demand);
  ClearScreen();
  DrawDesktop();
  RunCodeCrossCheck();
}

}  // namespace ohmara
