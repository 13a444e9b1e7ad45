#pragma once

#include <stdexcept>
#include <string>

namespace ohmara {

// A fault in fixed program data (a template without fields, a bad form entry) or an exhausted
// table of the window kit. It unwinds to main, which restores the terminal, prints the message
// and ends the program.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fatal(const std::string& message);

}  // namespace ohmara
