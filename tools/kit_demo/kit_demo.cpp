#include "kit_demo.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "child_shell.h"
#include "demo_form.h"
#include "demo_help_page.h"
#include "kit/core/keys.h"
#include "kit/core/kit.h"
#include "kit/core/window_kit.h"

namespace ohmara {
namespace {

constexpr int kDesktop = 63;
constexpr int kStatus = 48;
constexpr int kDialogBox = 112;
constexpr int kDialogButton = 127;
constexpr int kClockColour = 23;
constexpr int kOptions = 581;  // the options the program passes to every window

enum HotKeyId { kWindows = 2, kDialog, kCalculator, kEditor, kShell, kAbout, kForm };

constexpr const char* kScreenDefinitions = "HOMEVOLT.API";

void DrawDesktop() {
  FillScreen(1, 1, 25, 80, 0xB0, kDesktop);
  FillScreen(1, 1, 1, 80, ' ', kStatus);
  WriteScreenText(1, 2, kStatus, "Window kit demonstration");
  FillScreen(25, 1, 25, 80, ' ', kStatus);
  WriteScreenText(25, 2, kStatus,
                  "F1 Help  F2 Windows  F3 Dialog  F4 Calc  F5 Edit  F6 Shell  F7 Form  Esc Quit");
}

// Row 24 tells what the last action gave, so that it can be checked by eye (or by a test).
void Report(const std::string& text) {
  std::string line = " " + text;
  line.resize(80, ' ');
  WriteScreenText(24, 1, kStatus, line);
}

void ShowWindows() {
  HideMouse();
  OpenWindow(1, 12, 44, 0x1E, 1, kShadowRightBelow, 0, kOptions);
  SetWindowTitle(1, " First window ", kTitleTopLeft);
  ShowWindow(1, 3, 4, 12, 44);
  WindowPrintLine("A single border, a shadow, a title.");
  WindowPrintLine();
  WindowPrintUsing("Service load ###### VA", std::int32_t{24500});
  WindowPrintLine();
  WindowPrintUsing("Rate per kWh  ##.#### $", 0.1375);
  WindowPrintLine();
  WindowPrintLine();
  SetWindowColour(0x1F);
  WindowPrintLine("\x10 Colours change within a window.");

  OpenWindow(2, 9, 46, 0x4F, 2, kShadowRightBelow, 1, kOptions);
  SetWindowTitle(2, " Second window ", kTitleTopCentre);
  ShowWindow(2, 10, 30, 9, 46);
  WindowPrintLine("A double border over the first window.");
  WindowPrintLine();
  WindowPrintLine("Press a key or click to close both;");
  WindowPrintLine("what lay beneath comes back.");
  ShowMouse();
  for (;;) {
    const int event = GetEvent(kWaitEvent);
    if (event != kEventIdle && event != kEventLeftPress) break;
  }
  HideMouse();
  CloseWindow(2);
  CloseWindow(1);
  ShowMouse();
  Report("The windows were closed.");
}

void AskDialog() {
  const int answer = ShowDialog(0, 0, kDialogBox, kDialogButton, "Save the changes?", "Yes", 'Y',
                                "No", 'N', "Cancel", 'C');
  Report("The dialog gave " + std::to_string(answer) + ".");
}

void UseCalculator() {
  double value = 0;
  if (PopUpCalculator(0, 0, 0x70, 0x0F, value) == 1) {
    char text[64];
    std::snprintf(text, sizeof text, "The calculator gave %.10g.", value);
    Report(text);
  } else {
    Report("The calculator was left without a result.");
  }
}

void EditName() {
  OpenWindow(3, 5, 44, kDialogBox, 1, kShadowRightBelow, 0, kOptions);
  SetWindowTitle(3, " Line editor ", kTitleTopLeft);
  ShowWindow(3, 10, 18, 5, 44);
  WindowLocate(2, 2);
  WindowPrint("Name:");
  std::string name(30, ' ');
  const int result = EditLine(12, 26, 15, name, false);
  CloseWindow(3);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  Report(result == 1 ? "The editor gave \"" + name + "\"." : "The editor was left with Escape.");
}

void ShowHelp(WindowKit& kit) {
  HideMouse();
  kit.ShowStoredScreen(DemoHelpPage(), 2);
  ShowMouse();
  RunHelpViewer();
  Report("The help page was closed.");
}

void RunShell(Backend& backend) {
  const int status = RunChildShell(backend);
  Report("The shell ended with status " + std::to_string(status) + ".");
}

// The program's menu bar over the title row, when HOMEVOLT.API is in the current folder (as in
// the run folder of ./run.sh); without it the title row stays.
bool ShowMenuBar() {
  ClearMenus(0);
  LoadMenus(kScreenDefinitions, 1, 0);
  if (LastLoadStatus() != 0) return false;
  LoadMenuColours(kScreenDefinitions, IsMonochrome() ? 3 : 1);
  SetMenuOptions(1, 1);
  MenuBarOn();
  return true;
}

std::string Hex(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%03X", value);
  return text;
}

}  // namespace

void RunKitDemo(Backend& backend) {
  WindowKit kit(backend, KitOptions{.openingEffects = true});
  CurrentKit current(kit);
  InitWindowArrays(KitCapacities{.windows = 5, .windowStack = 5, .imageWords = 32001});
  InitWindowManager();
  InitForms();
  DrawDesktop();
  const bool menuBar = ShowMenuBar();
  Report(std::string(IsMonochrome() ? "Monochrome" : "Colour") + " display. Press F1 for help." +
         (menuBar ? " F10 opens the menus." : " No HOMEVOLT.API here: no menu bar."));
  ShowClock(0, 1, 71, kClockColour, true);
  SetIdleTicks(18);
  for (int n = 2; n <= 6; ++n) DefineHotKey(n, keys::F(n));
  DefineHotKey(kAbout, keys::ShiftF(1));
  DefineHotKey(kForm, keys::kF7);
  if (MouseInit()) ShowMouse();

  for (;;) {
    const int event = GetEvent(kWaitEvent);
    switch (event) {
      case kEventIdle:
        break;
      case kEventEscape:
      case kEventRightButton:
        if (ShowDialog(0, 0, kDialogBox, kDialogButton, "Leave the demonstration?", "Yes", 'Y',
                       "No", 'N') == 1) {
          MouseShutdown();
          return;
        }
        Report("Staying.");
        break;
      case kEventHelp:
        ShowHelp(kit);
        break;
      case kEventMenuPicked:
        Report("Menu entry " + std::to_string(GetEvent(kMenuCode)) + " was picked.");
        break;
      case kEventHotKey:
        switch (GetEvent(kHotKeyId)) {
          case kWindows:
            ShowWindows();
            break;
          case kDialog:
            AskDialog();
            break;
          case kCalculator:
            UseCalculator();
            break;
          case kEditor:
            EditName();
            break;
          case kShell:
            RunShell(backend);
            break;
          case kForm:
            Report(RunDemoForm());
            break;
          case kAbout:
            ShowDialog(0, 0, kDialogBox, kDialogButton, "Shift+F1: a dialog with a lone OK");
            Report("Shift+F1 was pressed.");
            break;
          default:
            break;
        }
        break;
      default:
        if (event >= kEventLeftPress && event <= kEventLeftDrag) {
          Report("Event " + std::to_string(event) + " at row " + std::to_string(LastMouseRow()) +
                 ", column " + std::to_string(LastMouseColumn()) + ".");
        } else {
          Report("Event " + std::to_string(event) + ", key " + Hex(LastKey()) + ".");
        }
        break;
    }
  }
}

}  // namespace ohmara
