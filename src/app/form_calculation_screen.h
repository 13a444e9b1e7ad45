#pragma once

#include "records/calculation_screen.h"

namespace ohmara {

// A calculation's screen effects on the kit: redraws act on the current window's form, help
// pages are shown and run until the user closes them.
class FormCalculationScreen : public CalculationScreen {
 public:
  void RedrawForm() override;
  void RedrawField(int field) override;
  void ShowHelpScreen(int screen) override;
};

}  // namespace ohmara
