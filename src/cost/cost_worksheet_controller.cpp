#include "cost/cost_worksheet_controller.h"

#include "app/clear_address_record.h"
#include "app/desktop.h"
#include "app/dialogs.h"
#include "app/job_keys.h"
#include "app/run_state.h"
#include "app/screen_attributes.h"
#include "app/stored_screens.h"
#include "base/template.h"
#include "cost/cost_worksheet_texts.h"
#include "kit/core/backend.h"
#include "kit/core/kit.h"
#include "kit/forms/forms.h"

namespace ohmara {
namespace {

// The kit trims the blank; the program has always passed the name with it.
constexpr std::string_view kFormFile = "HOMEVOLT.API ";
constexpr int kKeysHelpScreen = 10;

constexpr int kManualIdleTicks = 18;
constexpr int kAutomaticIdleTicks = 36;

enum HotKey {
  kClearKey = 1,  // F2
  kSwitchModeKey,
  kCalculatorKey,
  kAddressKey,
  kCostKey,
  kNoReportWindowKey,  // F7: defined, does nothing
  kPrintKey,
  kFileKey,
  kCalculateKey,  // F10
  kKeysHelpKey,   // Shift+F1
};
constexpr int kFirstFunctionKeyScanCode = 60;  // F2; F3 to F10 follow
constexpr int kShiftF1ScanCode = 84;

constexpr int kAddressPointerRow = 6;
constexpr int kAddressPointerColumn = 10;

}  // namespace

void CostWorksheetController::Run() {
  Open();
  while (Handle(GetEvent(kWaitEvent))) {
  }
  Leave();
}

void CostWorksheetController::Open() {
  ClearScreen();
  DrawDesktop();
  OpenCostScreen();
  WriteModeText();
  WriteScreenText(kKeyLineRow, 1, kKeyLineAttribute, kCostKeyLine1);
  for (int id = kClearKey; id <= kCalculateKey; ++id) {
    DefineHotKey(id, ExtendedKey(kFirstFunctionKeyScanCode + id - kClearKey));
  }
  DefineHotKey(kKeysHelpKey, ExtendedKey(kShiftF1ScanCode));
  DefineJobHotKeys();  // job file
  variant_.setDefaults();
  if (costWindow_ != 0 && CurrentWindow() == costWindow_) {
    RedrawForm();
    // The form marks these display-only too; a form from elsewhere might not.
    for (int field : variant_.displayOnlyFields) SetFieldEnabled(field, 0);
  }
  ShowMouse();
  MoveMouseTo(variant_.pointerRow, variant_.pointerColumn);
}

void CostWorksheetController::Leave() {
  CloseScreens();
  HideMouse();
  // The main screen has no use for the worksheet's keys (F10 belongs to its menu bar there).
  for (int id = kClearKey; id <= kKeysHelpKey; ++id) DefineHotKey(id, 0);
  ForgetJobHotKeys();  // job file
}

bool CostWorksheetController::Handle(int event) {
  switch (event) {
    case kEventEscape:
    case kEventRightButton:
      return !AskYesNo(kLeavePrompt, kLeavePointerColumn);
    case kEventIdle:
      if (mode_ == Mode::Automatic) variant_.calculate(screen_);
      return true;
    case kEventHelp:
      ShowCurrentHelp();
      return true;
    case kEventHotKey:
      HandleHotKey(GetEvent(kHotKeyId));
      ShowMouse();
      return true;
    default:
      return true;
  }
}

void CostWorksheetController::HandleHotKey(int id) {
  switch (id) {
    case kClearKey:
      Clear();
      break;
    case kSwitchModeKey:
      if (shown_ == Shown::Cost) SwitchMode();
      break;
    case kCalculatorKey:
      PopUpTheCalculator();
      break;
    case kAddressKey:
      ShowAddressScreen();
      break;
    case kCostKey:
      ShowCostScreen();
      break;
    case kPrintKey:
      Print();
      break;
    case kFileKey:
      File();
      break;
    case kCalculateKey:
      CalculateOnRequest();
      break;
    case kKeysHelpKey:
      ShowHelpScreen(kKeysHelpScreen, TheHelpFileRecord());
      RunHelpViewer();
      break;
    default:                // F7: the cost worksheets have no report on the screen
      HandleJobHotKey(id);  // job file
      break;
  }
}

void CostWorksheetController::Clear() {
  if (shown_ == Shown::Address) {
    if (AskYesNo(kClearAddressPrompt, kClearPointerColumn)) {
      ClearAddressRecord();
    }
  } else if (AskYesNo(variant_.clearPrompt, kClearPointerColumn)) {
    variant_.clear(screen_);
  }
}

void CostWorksheetController::SwitchMode() { SetAutomatic(mode_ == Mode::Manual); }

void CostWorksheetController::SetAutomatic(bool on) {
  mode_ = on ? Mode::Automatic : Mode::Manual;
  SetIdleTicks(on ? kAutomaticIdleTicks : kManualIdleTicks);
  WriteModeText();
}

void CostWorksheetController::WriteModeText() const {
  WriteScreenText(variant_.modeTextRow, kModeTextColumn, kDesktopAttribute,
                  mode_ == Mode::Automatic ? kAutomaticModeText : kManualModeText);
}

void CostWorksheetController::PopUpTheCalculator() {
  if (PopUpCalculator(0, 3, kDialogBoxAttribute, 7, calculatorValue_) == 1) {
    ShowMessage(std::string(kCalculatorResultText) + FormatNumber(calculatorValue_));
  }
}

void CostWorksheetController::ShowAddressScreen() {
  HideMouse();
  CloseScreens();
  if (variant_.repaintDesktop) DrawDesktop();
  addressWindow_ = OpenStoredScreen(ScreenForDisplay(kAddressScreen, kAddressScreenMono));
  WriteScreenText(kKeyLineRow, 1, kKeyLineAttribute, kCostKeyLine1);
  if (addressWindow_ != 0 && CurrentWindow() == addressWindow_) {
    SetFormBuffer(TheAddressRecord());
    LoadForm(kFormFile, kAddressForm, addressWindow_);
    RedrawForm();
  }
  shown_ = Shown::Address;
  MoveMouseTo(kAddressPointerRow, kAddressPointerColumn);
  if (mode_ == Mode::Automatic) {
    // The address screen never calculates by itself; F6 brings the mode back.
    automaticSuspended_ = true;
    mode_ = Mode::Manual;
    SetIdleTicks(kManualIdleTicks);
  }
}

void CostWorksheetController::ShowCostScreen() {
  CloseScreens();
  if (variant_.repaintDesktop) DrawDesktop();
  OpenCostScreen();
  WriteScreenText(kKeyLineRow, 1, kKeyLineAttribute, kCostKeyLine1);
  MoveMouseTo(variant_.pointerRow, variant_.pointerColumn);
  SetAutomatic(mode_ == Mode::Automatic);
  shown_ = Shown::Cost;
  if (automaticSuspended_) {
    automaticSuspended_ = false;
    SetAutomatic(true);
  }
}

void CostWorksheetController::OpenCostScreen() {
  costWindow_ = OpenStoredScreen(ScreenForDisplay(variant_.screen, variant_.monochromeScreen));
  // Without the help file, or with a help file lacking the screen (screen 0, a help page, then
  // comes instead), there is no window to bind the form to.
  if (costWindow_ == 0 || CurrentWindow() != costWindow_) return;
  SetFormBuffer(variant_.record());
  LoadForm(kFormFile, variant_.form, costWindow_);
  RedrawForm();
}

void CostWorksheetController::CloseScreens() {
  // Closing a window that is not open is harmless.
  CloseWindow(addressWindow_);
  CloseWindow(costWindow_);
  addressWindow_ = 0;
  costWindow_ = 0;
}

}  // namespace ohmara
