#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "app/form_calculation_screen.h"

namespace ohmara {

class WorksheetController;

// A key a worksheet adds to the ones every worksheet has: F1 help, F2 clear, F3 manual or
// automatic calculation, F4 calculator, F5 address screen, F6 its own screen, Shift+F1 its
// keys page. Adding one is a row in the worksheet's table of keys.
struct WorksheetKey {
  int key = 0;  // named in kit/core/keys.h: keys::F(8), keys::AltLetter('J'), ...
  // Nothing: the key is taken from the form and does nothing.
  void (*run)(WorksheetController& worksheet) = nullptr;
};

// What sets one worksheet apart; WorksheetController does the rest. The operations act on the
// worksheet's records in the current run state, which outlive every opening.
struct WorksheetVariant {
  // Its own screen: a stored picture (colour and monochrome) and a form bound to the record.
  int screen = 0;
  int monochromeScreen = 0;
  int form = 0;
  std::span<std::byte> (*record)() = nullptr;
  std::string_view keyLine;  // row 25, written whenever one of its screens is built
  int pointerRow = 0;        // where the mouse pointer goes on its own screen
  int pointerColumn = 0;
  // Whether the desktop is painted again before its own screen or the address screen opens.
  bool desktopBeforeOwnScreen = true;
  bool desktopBeforeAddress = true;
  // Opening with a help file that lacks its screen: leave at once, rather than wait on a
  // screen with nothing to edit.
  bool leaveWithoutScreen = false;

  void (*setDefaults)() = nullptr;  // at every opening, before anything is shown
  std::string_view clearPrompt;
  void (*clear)(CalculationScreen& screen) = nullptr;

  // Manual and automatic calculation (F3, the idle event, and what the report keys calculate
  // first); nothing for a worksheet that does not calculate.
  void (*calculate)(CalculationScreen& screen) = nullptr;
  int modeTextRow = 0;
  int modeTextColumn = 0;

  int calculatorRow = 0;  // where F4's calculator opens
  int calculatorColumn = 0;
  int keysHelpPage = 0;  // Shift+F1's help page; 0 for none

  std::span<const WorksheetKey> keys;  // its own keys
};

// The key loop every worksheet shares: its own screen and the address screen, manual and
// automatic calculation, the calculator, the clear and leave questions and help. One
// controller per opening.
class WorksheetController {
 public:
  explicit WorksheetController(const WorksheetVariant& variant) : variant_(variant) {}
  WorksheetController(const WorksheetController&) = delete;
  WorksheetController& operator=(const WorksheetController&) = delete;

  // Until the user confirms "Exit to main menu?". Entered with the menu bar off and the mouse
  // pointer hidden; leaves its keys undefined and the pointer hidden.
  void Run();

  // For the worksheet's own keys.
  void Calculate();  // the worksheet's calculation, redrawing the current window's form
  void WriteKeyLine() const;
  bool OnAddressScreen() const { return shown_ == Shown::Address; }
  // After one of its keys ran a screen of its own, which took the hot keys: its keys again and
  // its own screen.
  void Resume();

 private:
  enum class Shown { Own, Address };

  bool Open();
  void Leave();
  void DefineKeys();
  void DefineKey(int id, int key);
  // False once the user has chosen to leave.
  bool Handle(int event);
  void HandleKey(int id);

  void Clear();
  void SwitchMode();
  void SetAutomatic(bool on);
  void WriteModeText() const;
  void UseCalculator();
  void ShowAddressScreen();
  void ShowOwnScreen();
  bool OpenScreen(int colour, int monochrome, std::span<std::byte> record, int form);
  void CloseScreen();

  const WorksheetVariant& variant_;
  FormCalculationScreen screen_;
  std::vector<int> keyIds_;
  int window_ = 0;
  Shown shown_ = Shown::Own;
  bool automatic_ = false;
  bool automaticSuspended_ = false;  // F5 left automatic mode; F6 brings it back
  double calculatorValue_ = 0;
};

}  // namespace ohmara
