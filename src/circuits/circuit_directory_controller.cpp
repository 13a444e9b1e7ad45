#include "circuits/circuit_directory_controller.h"

#include <string>

#include "app/clear_address_record.h"
#include "app/dialogs.h"
#include "app/form_redraw_screen.h"
#include "app/job_keys.h"
#include "app/run_state.h"
#include "app/screen_attributes.h"
#include "app/stored_screens.h"
#include "base/template.h"
#include "circuits/circuit_directory_printing.h"
#include "circuits/circuit_directory_screens.h"
#include "kit/core/backend.h"
#include "kit/core/kit.h"
#include "kit/forms/forms.h"
#include "records/circuit_directory.h"

namespace ohmara {
namespace {

enum HotKeyId { kClear = 1, kCalculator = 3, kAddress = 4, kDirectory = 5, kPrint = 7 };

struct HotKeyDefinition {
  int id;
  int scanCode;
};
constexpr HotKeyDefinition kHotKeys[] = {
    {kClear, 60}, {kCalculator, 62}, {kAddress, 63}, {kDirectory, 64}, {kPrint, 66}};

// One visit of the directory: which screen is shown, its window, and the calculator's value,
// which lives as long as the visit.
struct Visit {
  DirectoryScreen screen = DirectoryScreen::Directory;
  int window = 0;
  double calculatorValue = 0;
};

void SwitchTo(Visit& visit, DirectoryScreen screen) {
  if (visit.window != 0) CloseWindow(visit.window);
  visit.window = OpenDirectoryScreen(screen);
  visit.screen = screen;
  RedrawForm();
  if (screen == DirectoryScreen::Address) {
    MoveMouseTo(6, 10);
  } else {
    MoveMouseTo(2, 1);
  }
}

void Clear(const Visit& visit) {
  if (visit.screen == DirectoryScreen::Address) {
    if (AskYesNo(kClearAddressPrompt, kClearPointerColumn)) ClearAddressRecord();
  } else if (AskYesNo(kClearDirectoryPrompt, kClearPointerColumn)) {
    FormRedrawScreen screen;
    ResetCircuitDirectory(TheCircuitDirectoryRun().record, screen);
  }
}

void UseCalculator(Visit& visit) {
  if (PopUpCalculator(0, 0, kDialogBoxAttribute, 7, visit.calculatorValue) == 1) {
    // Only shown: the result goes into no field.
    ShowMessage("The result was:" + FormatNumber(visit.calculatorValue));
  }
}

void OnHotKey(Visit& visit, int id) {
  switch (id) {
    case kClear:
      Clear(visit);
      break;
    case kCalculator:
      UseCalculator(visit);
      break;
    case kAddress:
      HideMouse();
      SwitchTo(visit, DirectoryScreen::Address);
      break;
    case kDirectory:
      SwitchTo(visit, DirectoryScreen::Directory);
      break;
    case kPrint:
      // Without a printer the pointer stays as the question left it.
      if (!PrintDirectoryOnPrinter()) return;
      // Printing moved the descriptions to the left of their fields: show them so.
      RedrawForm();
      break;
    default:
      break;
  }
  ShowMouse();
}

}  // namespace

void RunCircuitDirectory() {
  ClearScreen();
  Visit visit;
  visit.window = OpenDirectoryScreen(DirectoryScreen::Directory);
  for (const HotKeyDefinition& key : kHotKeys) DefineHotKey(key.id, ExtendedKey(key.scanCode));
  DefineJobHotKeys();  // job file
  StoreDefaultsOnFirstVisit(TheCircuitDirectoryRun());
  RedrawForm();
  ShowMouse();
  MoveMouseTo(2, 1);

  for (;;) {
    switch (GetEvent(kWaitEvent)) {
      case kEventEscape:
      case kEventRightButton:
        if (AskYesNo(kLeavePrompt, kLeavePointerColumn)) {
          // The keys are the directory's only: the main screen gets them back.
          for (const HotKeyDefinition& key : kHotKeys) DefineHotKey(key.id, 0);
          ForgetJobHotKeys();  // job file
          if (visit.window != 0) CloseWindow(visit.window);
          HideMouse();
          return;
        }
        break;
      case kEventHelp:
        ShowCurrentHelp();
        break;
      case kEventHotKey:
        if (const int id = GetEvent(kHotKeyId); !HandleJobHotKey(id))
          OnHotKey(visit, id);  // job file
        break;
      default:
        break;
    }
  }
}

}  // namespace ohmara
