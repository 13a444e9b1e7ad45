#pragma once

#include <optional>
#include <string>

namespace ohmara {

// The four-function calculator behind PopUpCalculator: enter a number, an operation, another
// number; "=" or a further operation completes it. Percent turns the entry into a percentage of
// the first number for + and -, and into hundredths for * and /. Dividing by zero shows "Error"
// until cleared.
class CalculatorEngine {
 public:
  explicit CalculatorEngine(double start = 0);

  // Keys: '0'-'9', '.', '+', '-', '*', '/', '=', '%', 'S' sign change, 'C' clear, 'E' clear
  // entry, '\b' last digit off. False for any other key.
  bool Press(char key);

  std::string Display() const;
  bool InError() const { return error_; }
  // Completes a waiting operation and gives the number shown; nothing in an error state.
  std::optional<double> Result();

 private:
  double Current() const;
  void Operation(char op);
  void Apply();

  double accumulator_ = 0;
  double shown_ = 0;
  char pending_ = 0;
  bool entering_ = false;
  std::string entry_;  // digits being typed, with "-" and "." as typed
  bool error_ = false;
};

// The calculator's text of a number: up to 12 significant digits, no trailing zeros.
std::string CalculatorText(double value);

}  // namespace ohmara
