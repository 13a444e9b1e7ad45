#pragma once

#include "kit/forms/forms.h"
#include "records/calculation_screen.h"

namespace ohmara {

// The clears redraw through this seam: on screen it is the form of the current window.
class FormRedrawScreen : public CalculationScreen {
 public:
  void RedrawForm() override { ohmara::RedrawForm(); }
  void RedrawField(int field) override { ohmara::RedrawField(field); }
};

}  // namespace ohmara
