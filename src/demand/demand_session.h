#pragma once

#include <string_view>

#include "records/calculation_screen.h"

namespace ohmara::demand {

// What the demand worksheet keeps while it is open; every opening starts afresh.
struct DemandSession {
  enum class Screen { Demand, Address };

  int demandWindow = 0;  // 0 while the screen is not open
  int addressWindow = 0;
  bool automatic = false;
  Screen screen = Screen::Demand;
  bool automaticSuspended = false;  // automatic mode waits on the address screen for F6
  double calculatorValue = 0;
};

// Row 25 while the worksheet waits.
inline constexpr std::string_view kKeyLine =
    " F1=Hlp F2=Clr F3=Sw F4=PUC F5=Addr F6=Demand F7=Screen F8=Prt F9=File F10=calc ";
inline constexpr std::string_view kManualText = " Manual Calculate   ";
inline constexpr std::string_view kAutomaticText = " Automatic Calculate ";
void WriteKeyLine();

// The calculation's redraws go to the form of the current window.
class CurrentFormScreen : public CalculationScreen {
 public:
  void RedrawForm() override;
  void RedrawField(int field) override;
};

// The calculation as the worksheet runs it: on the run's worksheet, redrawing the form of the
// current window (the demand form, or the address form when that screen is shown).
void CalculateWorksheet();

// F7, F8, F9 and F10. False when the key went straight back to waiting (no printer to print
// on, a file the user chose not to overwrite).
bool ShowReportOnScreen();
bool PrintReport();
bool WriteReportToFile();
bool CalculateNow();

}  // namespace ohmara::demand
