#pragma once

#include "app/file_name_entry.h"
#include "app/form_calculation_screen.h"
#include "cost/cost_worksheet_variant.h"

namespace ohmara {

// The key loop of a cost worksheet: its cost screen and the address screen, the calculation
// modes, the calculator, printing and the report file. One controller per opening; the
// worksheet's record outlives it.
class CostWorksheetController {
 public:
  explicit CostWorksheetController(const CostWorksheetVariant& variant) : variant_(variant) {}

  // Until the user confirms "Exit to main menu?".
  void Run();

 private:
  enum class Mode { Manual, Automatic };
  enum class Shown { Cost, Address };

  void Open();
  void Leave();
  // False once the user has chosen to leave.
  bool Handle(int event);
  void HandleHotKey(int id);

  void Clear();
  void SwitchMode();
  void SetAutomatic(bool on);
  void PopUpTheCalculator();
  void ShowAddressScreen();
  void ShowCostScreen();
  void OpenCostScreen();
  void CloseScreens();
  void Print();
  void File();
  void CalculateOnRequest();
  void ShowEmptyReportWindow() const;

  void WriteModeText() const;
  void WriteBusyText(std::string_view text) const;

  const CostWorksheetVariant& variant_;
  FormCalculationScreen screen_;
  int costWindow_ = 0;
  int addressWindow_ = 0;
  Mode mode_ = Mode::Manual;
  Shown shown_ = Shown::Cost;
  bool automaticSuspended_ = false;  // F5 left automatic mode; F6 brings it back
  double calculatorValue_ = 0;
  FileNameEntry fileName_;
};

}  // namespace ohmara
