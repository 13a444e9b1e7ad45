#pragma once

#include <string>
#include <vector>

#include "records/calculation_screen.h"

namespace ohmara {

// Notes what a calculation asks of the screen, in order.
class RecordingScreen : public CalculationScreen {
 public:
  std::vector<std::string> calls;

  void RedrawForm() override { calls.push_back("form"); }
  void RedrawField(int field) override { calls.push_back("field " + std::to_string(field)); }
  void ShowHelpScreen(int screen) override { calls.push_back("help " + std::to_string(screen)); }
};

}  // namespace ohmara
