#include "app/worksheet_controller.h"

#include <string>

#include "app/clear_address_record.h"
#include "app/desktop.h"
#include "app/dialogs.h"
#include "app/job_keys.h"
#include "app/run_state.h"
#include "app/screen_attributes.h"
#include "app/stored_screens.h"
#include "app/worksheet_texts.h"
#include "kit/core/keys.h"
#include "kit/core/kit.h"
#include "kit/dialogs/calculator_engine.h"
#include "kit/forms/forms.h"

namespace ohmara {
namespace {

// The worksheets name the file with a trailing blank; the loader drops it.
constexpr std::string_view kFormFile = "HOMEVOLT.API ";

constexpr int kManualIdleTicks = 18;
constexpr int kAutomaticIdleTicks = 36;

constexpr int kAddressPointerRow = 6;
constexpr int kAddressPointerColumn = 10;

// Hot key ids of the keys every worksheet has; the worksheet's own keys follow.
std::span<std::byte> AddressRecordBytes() {
  return std::as_writable_bytes(std::span<AddressRecord, 1>(&CurrentRunState().address, 1));
}

enum CommonKey {
  kClearKey = 1,
  kSwitchModeKey,
  kCalculatorKey,
  kAddressKey,
  kOwnScreenKey,
  kKeysHelpKey,
  kFirstOwnKey,
};

}  // namespace

void WorksheetController::Run() {
  if (Open()) {
    while (Handle(GetEvent(kWaitEvent))) {
    }
    Leave();
  }
}

bool WorksheetController::Open() {
  variant_.setDefaults();
  ClearScreen();
  DrawDesktop();
  if (!OpenScreen(variant_.screen, variant_.monochromeScreen, variant_.record(), variant_.form) &&
      variant_.leaveWithoutScreen) {
    CloseScreen();  // a help page may stand in for the missing screen
    return false;
  }
  if (variant_.calculate != nullptr) WriteModeText();
  WriteKeyLine();
  DefineKeys();
  ShowMouse();
  MoveMouseTo(variant_.pointerRow, variant_.pointerColumn);
  return true;
}

void WorksheetController::Resume() {
  DefineKeys();
  ShowOwnScreen();
}

void WorksheetController::DefineKeys() {
  keyIds_.clear();
  DefineKey(kClearKey, keys::F(2));
  if (variant_.calculate != nullptr) DefineKey(kSwitchModeKey, keys::F(3));
  DefineKey(kCalculatorKey, keys::F(4));
  DefineKey(kAddressKey, keys::F(5));
  DefineKey(kOwnScreenKey, keys::F(6));
  for (std::size_t i = 0; i < variant_.keys.size(); ++i) {
    DefineKey(kFirstOwnKey + static_cast<int>(i), variant_.keys[i].key);
  }
  if (variant_.keysHelpPage != 0) DefineKey(kKeysHelpKey, keys::ShiftF(1));
  // Save job and Open job, on every worksheet.
  DefineJobHotKeys();
  keyIds_.insert(keyIds_.end(), std::begin(kJobHotKeys), std::end(kJobHotKeys));
}

void WorksheetController::DefineKey(int id, int key) {
  DefineHotKey(id, key);
  keyIds_.push_back(id);
}

void WorksheetController::Leave() {
  // The main screen has no use for the worksheet's keys (F10 belongs to its menu bar there).
  for (int id : keyIds_) DefineHotKey(id, 0);
  CloseScreen();
  HideMouse();
}

bool WorksheetController::Handle(int event) {
  switch (event) {
    case kEventEscape:
    case kEventRightButton:
      return !AskYesNo(kLeavePrompt, kLeavePointerColumn);
    case kEventIdle:
      if (automatic_) Calculate();
      return true;
    case kEventHelp:
      ShowCurrentHelp();
      return true;
    case kEventHotKey:
      HandleKey(GetEvent(kHotKeyId));
      ShowMouse();
      return true;
    default:
      return true;
  }
}

void WorksheetController::HandleKey(int id) {
  switch (id) {
    case kClearKey:
      Clear();
      return;
    case kSwitchModeKey:
      if (shown_ == Shown::Own) SwitchMode();
      return;
    case kCalculatorKey:
      UseCalculator();
      return;
    case kAddressKey:
      ShowAddressScreen();
      return;
    case kOwnScreenKey:
      ShowOwnScreen();
      return;
    case kKeysHelpKey:
      ShowHelpPage(variant_.keysHelpPage);
      return;
    default:
      break;
  }
  if (HandleJobHotKey(id)) return;
  const std::size_t own = static_cast<std::size_t>(id - kFirstOwnKey);
  if (id >= kFirstOwnKey && own < variant_.keys.size() && variant_.keys[own].run != nullptr) {
    variant_.keys[own].run(*this);
  }
}

void WorksheetController::Calculate() {
  if (variant_.calculate != nullptr) variant_.calculate(screen_);
}

void WorksheetController::WriteKeyLine() const {
  WriteScreenText(kKeyLineRow, 1, kKeyLineAttribute, variant_.keyLine);
}

void WorksheetController::Clear() {
  if (shown_ == Shown::Address) {
    if (AskYesNo(kClearAddressPrompt, kClearPointerColumn)) ClearAddressRecord();
  } else if (AskYesNo(variant_.clearPrompt, kClearPointerColumn)) {
    variant_.clear(screen_);
  }
}

void WorksheetController::SwitchMode() { SetAutomatic(!automatic_); }

void WorksheetController::SetAutomatic(bool on) {
  automatic_ = on;
  SetIdleTicks(on ? kAutomaticIdleTicks : kManualIdleTicks);
  WriteModeText();
}

void WorksheetController::WriteModeText() const {
  const std::string_view text = automatic_ ? kAutomaticModeText : kManualModeText;
  const int row = variant_.modeTextRow;
  const int column = variant_.modeTextColumn;
  WriteScreenText(row, column, kDesktopAttribute, text);
  // The manual text is shorter than the automatic one: the desktop comes back after it.
  const int shorter = static_cast<int>(kAutomaticModeText.size() - text.size());
  if (shorter > 0) {
    const int after = column + static_cast<int>(text.size());
    FillScreen(row, after, row, after + shorter - 1, kDesktopCharacter, kDesktopAttribute);
  }
}

void WorksheetController::UseCalculator() {
  if (PopUpCalculator(variant_.calculatorRow, variant_.calculatorColumn, kDialogBoxAttribute, 7,
                      calculatorValue_) == 1) {
    // Only shown, as the calculator's display showed it: the result goes into no field.
    ShowMessage(std::string(kCalculatorResultText) + " " + CalculatorText(calculatorValue_));
  }
}

void WorksheetController::ShowAddressScreen() {
  HideMouse();
  CloseScreen();
  if (variant_.desktopBeforeAddress) DrawDesktop();
  OpenScreen(kAddressScreen, kAddressScreenMono, AddressRecordBytes(), kAddressForm);
  WriteKeyLine();
  shown_ = Shown::Address;
  MoveMouseTo(kAddressPointerRow, kAddressPointerColumn);
  if (automatic_) {
    // The address screen never calculates by itself; F6 brings the mode back.
    automaticSuspended_ = true;
    automatic_ = false;
    SetIdleTicks(kManualIdleTicks);
  }
}

void WorksheetController::ShowOwnScreen() {
  CloseScreen();
  if (variant_.desktopBeforeOwnScreen) DrawDesktop();
  OpenScreen(variant_.screen, variant_.monochromeScreen, variant_.record(), variant_.form);
  WriteKeyLine();
  MoveMouseTo(variant_.pointerRow, variant_.pointerColumn);
  shown_ = Shown::Own;
  if (variant_.calculate == nullptr) return;
  SetAutomatic(automatic_ || automaticSuspended_);
  automaticSuspended_ = false;
}

bool WorksheetController::OpenScreen(int colour, int monochrome, std::span<std::byte> record,
                                     int form) {
  window_ = OpenStoredScreen(ScreenForDisplay(colour, monochrome));
  // Without the help file, or with a help file lacking the screen (a help page then comes
  // instead), there is no window to bind the form to.
  if (window_ == 0 || CurrentWindow() != window_) return false;
  SetFormBuffer(record);
  LoadForm(kFormFile, form, window_);
  RedrawForm();
  return true;
}

void WorksheetController::CloseScreen() {
  // Closing a window that is not open is harmless.
  CloseWindow(window_);
  window_ = 0;
}

}  // namespace ohmara
