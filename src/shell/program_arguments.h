#pragma once

#include <string>
#include <string_view>

namespace ohmara {

inline constexpr std::string_view kProgramName = "Ohmara";
inline constexpr std::string_view kProgramVersion = "1.0";

// The program's arguments: words beginning with "--" are options; the others make the command
// tail whose first word may name a worksheet.
struct ProgramArguments {
  enum class Action { Run, Help, Version, BadOption };
  Action action = Action::Run;
  std::string commandTail;  // the other words joined by single blanks, as a command tail
  std::string badOption;    // the option not understood
};

ProgramArguments ReadProgramArguments(int argc, const char* const* argv);

// What --help prints.
std::string UsageText();
// What --version prints.
std::string VersionText();

}  // namespace ohmara
