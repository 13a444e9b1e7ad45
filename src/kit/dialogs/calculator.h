#pragma once

#include "kit/core/modal_host.h"
#include "kit/dialogs/calculator_engine.h"

namespace ohmara {

// The calculator box, worked by keyboard or mouse. P (or the Paste button) passes the result
// back; Escape, the right button or Exit leaves without it.
class Calculator {
 public:
  Calculator(ModalHost& host, double start);
  // Gives 1 when the user pastes the result (value then holds it), 0 when the user leaves.
  int Run(int row, int column, int colour, int displayColour, double& value);

 private:
  // Which key of the box a screen cell belongs to, 0 for none.
  static char KeyAt(const KitWindow& box, int screenRow, int screenColumn);

  ModalHost& host_;
  CalculatorEngine engine_;
};

}  // namespace ohmara
