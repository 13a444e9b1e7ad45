#pragma once

namespace ohmara {

// What a calculation does to the screen while it runs: the worksheet's controller supplies one
// that redraws its form and shows help pages; the batch report tool passes none.
class CalculationScreen {
 public:
  virtual ~CalculationScreen() = default;
  virtual void RedrawForm() {}
  virtual void RedrawField(int /*field*/) {}
  virtual void ShowHelpScreen(int /*screen*/) {}
};

}  // namespace ohmara
