// The demand worksheet's key loop: the demand and address screens, manual and automatic
// calculation, the clear key, the calculator, and the report keys of demand_output_keys.cpp.
#include "demand/demand_controller.h"

#include <string>

#include "app/clear_address_record.h"
#include "app/desktop.h"
#include "app/dialogs.h"
#include "app/job_keys.h"
#include "app/run_state.h"
#include "app/stored_screens.h"
#include "base/template.h"
#include "demand/demand_session.h"
#include "kit/core/backend.h"
#include "kit/core/kit.h"
#include "kit/forms/forms.h"
#include "records/demand_worksheet.h"

namespace ohmara {
namespace {

using demand::DemandSession;
using Screen = DemandSession::Screen;

constexpr int kDemandScreen = 1;
constexpr int kDemandScreenMono = 14;
constexpr int kKeysPage = 3;
// The worksheets name the file with a trailing blank; the loader drops it.
constexpr std::string_view kFormFile = "HOMEVOLT.API ";
constexpr int kDemandForm = 1;
constexpr int kFirstDisplayField = 71;
constexpr int kLastDisplayField = 90;

constexpr int kManualTicks = 18;
constexpr int kAutomaticTicks = 36;
constexpr int kModeAttribute = 63;

// Hot key ids: F2 to F10 (scan codes 60 to 68), then Shift+F1 (scan code 84).
enum HotKey {
  kClear = 1,
  kSwitchMode,
  kCalculator,
  kAddress,
  kDemand,
  kReportOnScreen,
  kPrint,
  kFile,
  kCalculate,
  kKeysHelp,
};

void DefineHotKeys() {
  for (int id = kClear; id <= kCalculate; ++id) DefineHotKey(id, ExtendedKey(59 + id));
  DefineHotKey(kKeysHelp, ExtendedKey(84));
  DefineJobHotKeys();  // job file
}

// The main menu has no use for them, and must not lose F2 to F10 to a worksheet it left.
void ForgetHotKeys() {
  for (int id = kClear; id <= kKeysHelp; ++id) DefineHotKey(id, 0);
  ForgetJobHotKeys();  // job file
}

void WriteMode(const DemandSession& s) {
  WriteScreenText(1, 3, kModeAttribute, s.automatic ? demand::kAutomaticText : demand::kManualText);
}

void SetMode(DemandSession& s, bool automatic) {
  s.automatic = automatic;
  SetIdleTicks(automatic ? kAutomaticTicks : kManualTicks);
}

void CloseScreens(DemandSession& s) {
  CloseWindow(s.addressWindow);
  CloseWindow(s.demandWindow);
  s.addressWindow = s.demandWindow = 0;
}

// The demand window with its form bound to the worksheet. False without the help file, or with
// one that lacks the screen (a help page then comes instead and leaves no window to bind to).
bool ShowDemandScreen(DemandSession& s) {
  s.demandWindow = OpenStoredScreen(ScreenForDisplay(kDemandScreen, kDemandScreenMono));
  if (s.demandWindow == 0 || CurrentWindow() != s.demandWindow) return false;
  SetFormBuffer(DemandRun().worksheet);
  LoadForm(kFormFile, kDemandForm, s.demandWindow);
  return true;
}

void SwitchMode(DemandSession& s) {
  if (s.screen != Screen::Demand) return;
  SetMode(s, !s.automatic);
  WriteMode(s);
}

void ShowAddressScreen(DemandSession& s) {
  HideMouse();
  CloseScreens(s);
  DrawDesktop();
  s.addressWindow = OpenStoredScreen(ScreenForDisplay(kAddressScreen, kAddressScreenMono));
  if (s.addressWindow != 0 && CurrentWindow() == s.addressWindow) {
    SetFormBuffer(TheAddressRecord());
    LoadForm(kFormFile, kAddressForm, s.addressWindow);
  }
  demand::WriteKeyLine();
  RedrawForm();
  s.screen = Screen::Address;
  MoveMouseTo(6, 10);
  if (s.automatic) {
    s.automaticSuspended = true;
    SetMode(s, false);
  }
}

void ShowDemandScreenAgain(DemandSession& s) {
  CloseScreens(s);
  ShowDemandScreen(s);  // without it the keys still work, with nothing to edit
  demand::WriteKeyLine();
  RedrawForm();
  SetMode(s, s.automatic);
  WriteMode(s);
  s.screen = Screen::Demand;
  MoveMouseTo(2, 1);
  if (s.automaticSuspended) {
    s.automaticSuspended = false;
    SwitchMode(s);
  }
}

void Clear(const DemandSession& s) {
  const bool address = s.screen == Screen::Address;
  if (!AskYesNo(address ? kClearAddressPrompt : kClearDemandPrompt, kClearPointerColumn)) return;
  if (address) {
    ClearAddressRecord();
    return;
  }
  demand::CurrentFormScreen screen;
  ClearDemandWorksheet(DemandRun().worksheet, &screen);
}

void Calculator(DemandSession& s) {
  if (PopUpCalculator(10, 1, 112, 7, s.calculatorValue) == 1) {
    ShowMessage("The result was:" + FormatNumber(s.calculatorValue));
  }
}

// One hot key; false when it went straight back to waiting, without showing the pointer.
bool HandleHotKey(DemandSession& s, int id) {
  switch (id) {
    case kClear:
      Clear(s);
      return true;
    case kSwitchMode:
      SwitchMode(s);
      return true;
    case kCalculator:
      Calculator(s);
      return true;
    case kAddress:
      ShowAddressScreen(s);
      return true;
    case kDemand:
      ShowDemandScreenAgain(s);
      return true;
    case kReportOnScreen:
      return demand::ShowReportOnScreen();
    case kPrint:
      return demand::PrintReport();
    case kFile:
      return demand::WriteReportToFile();
    case kCalculate:
      return demand::CalculateNow();
    case kKeysHelp:
      ShowHelpScreen(kKeysPage, TheHelpFileRecord());
      RunHelpViewer();
      return true;
    default:
      HandleJobHotKey(id);  // job file
      return true;
  }
}

void RunLoop(DemandSession& s) {
  for (;;) {
    switch (GetEvent(kWaitEvent)) {
      case kEventEscape:
      case kEventRightButton:
        if (AskYesNo(kLeavePrompt, kLeavePointerColumn)) return;
        break;
      case kEventIdle:
        if (s.automatic) demand::CalculateWorksheet();
        break;
      case kEventHelp:
        ShowCurrentHelp();
        break;
      case kEventHotKey:
        if (HandleHotKey(s, GetEvent(kHotKeyId))) ShowMouse();
        break;
      default:
        break;
    }
  }
}

}  // namespace

void RunDemandWorksheet() {
  DemandRunState& run = DemandRun();
  SetDemandDefaults(run);
  ClearScreen();
  DrawDesktop();
  DemandSession session;
  if (!ShowDemandScreen(session)) {
    CloseScreens(session);  // a help page may stand in for the missing screen
    return;
  }
  WriteMode(session);
  demand::WriteKeyLine();
  RedrawForm();
  DefineHotKeys();
  for (int field = kFirstDisplayField; field <= kLastDisplayField; ++field) {
    SetFieldEnabled(field, 0);
  }
  ShowMouse();
  MoveMouseTo(2, 1);
  RunLoop(session);
  ForgetHotKeys();
  CloseScreens(session);
  HideMouse();
}

}  // namespace ohmara
