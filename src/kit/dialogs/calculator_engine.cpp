#include "kit/dialogs/calculator_engine.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ohmara {
namespace {

constexpr std::size_t kMaxDigits = 15;

std::size_t DigitCount(const std::string& entry) {
  std::size_t n = 0;
  for (char ch : entry) n += ch >= '0' && ch <= '9';
  return n;
}

}  // namespace

std::string CalculatorText(double value) {
  if (value == 0) return "0";  // no "-0"
  char text[32];
  std::snprintf(text, sizeof text, "%.12g", value);
  return text;
}

CalculatorEngine::CalculatorEngine(double start) : shown_(std::isfinite(start) ? start : 0) {}

double CalculatorEngine::Current() const {
  if (!entering_) return shown_;
  return entry_.empty() || entry_ == "-" ? 0 : std::strtod(entry_.c_str(), nullptr);
}

std::string CalculatorEngine::Display() const {
  if (error_) return "Error";
  if (!entering_) return CalculatorText(shown_);
  if (entry_.empty()) return "0";
  if (entry_ == "-") return "-0";
  return entry_;
}

void CalculatorEngine::Apply() {
  const double b = Current();
  double r = accumulator_;
  switch (pending_) {
    case '+':
      r += b;
      break;
    case '-':
      r -= b;
      break;
    case '*':
      r *= b;
      break;
    case '/':
      if (b == 0) {
        error_ = true;
        return;
      }
      r /= b;
      break;
    default:
      r = b;
      break;
  }
  if (!std::isfinite(r)) {
    error_ = true;
    return;
  }
  accumulator_ = r;
  shown_ = r;
  entering_ = false;
}

void CalculatorEngine::Operation(char op) {
  if (pending_ != 0 && entering_) {
    Apply();
  } else if (pending_ == 0) {
    accumulator_ = Current();
    shown_ = accumulator_;
    entering_ = false;
  }
  // An operation right after another only replaces it.
  pending_ = op;
}

bool CalculatorEngine::Press(char key) {
  if (error_ && key != 'C' && key != 'E') return key == '=' || key == 'S';
  switch (key) {
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
      if (!entering_) {
        entry_.clear();
        entering_ = true;
      }
      if (DigitCount(entry_) >= kMaxDigits) return true;
      if (entry_ == "0" || entry_ == "-0") entry_.pop_back();
      entry_.push_back(key);
      return true;
    case '.':
      if (!entering_) {
        entry_.clear();
        entering_ = true;
      }
      if (entry_.find('.') != std::string::npos) return true;
      if (entry_.empty() || entry_ == "-") entry_.push_back('0');
      entry_.push_back('.');
      return true;
    case '+':
    case '-':
    case '*':
    case '/':
      Operation(key);
      return true;
    case '=':
      if (pending_ != 0) {
        Apply();
        pending_ = 0;
      } else {
        shown_ = Current();
        entering_ = false;
      }
      return true;
    case '%': {
      double b = Current();
      b = pending_ == '+' || pending_ == '-' ? accumulator_ * b / 100 : b / 100;
      shown_ = b;
      entering_ = false;
      return true;
    }
    case 'S':
      if (entering_) {
        if (!entry_.empty() && entry_[0] == '-') {
          entry_.erase(0, 1);
        } else {
          entry_.insert(0, 1, '-');
        }
      } else {
        shown_ = -shown_;
      }
      return true;
    case 'C':
      *this = CalculatorEngine();
      return true;
    case 'E':
      error_ = false;
      entering_ = true;
      entry_.clear();
      return true;
    case '\b':
      if (entering_ && !entry_.empty()) entry_.pop_back();
      return true;
    default:
      return false;
  }
}

std::optional<double> CalculatorEngine::Result() {
  if (pending_ != 0) Press('=');
  if (error_) return std::nullopt;
  return std::strtod(Display().c_str(), nullptr);
}

}  // namespace ohmara
