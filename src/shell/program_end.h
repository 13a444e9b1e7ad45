#pragma once

#include <string_view>

namespace ohmara {

// How a run of the program ends.
enum class ProgramEnd {
  Thanks,               // the user left: "Thanks for running Ohmara!"
  MissingSupportFiles,  // "Could not locate support files"
  UnknownCommand,       // a menu code outside the table: no message
};

// What the program prints as it ends, after the terminal is given back (empty for none).
std::string_view EndMessage(ProgramEnd end);
int ExitStatus(ProgramEnd end);

}  // namespace ohmara
