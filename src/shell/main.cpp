// Ohmara on the terminal: reads the options, runs the program on the terminal backend, and
// prints the last word once the terminal is given back.
#include <cstdio>
#include <exception>
#include <string>

#include "app/run_state.h"
#include "base/fatal.h"
#include "kit/core/window_kit.h"
#include "kit/terminal/terminal_backend.h"
#include "shell/program.h"
#include "shell/program_arguments.h"
#include "shell/support_files.h"

namespace {

void PrintLine(std::FILE* stream, std::string_view text) {
  if (!text.empty()) std::fprintf(stream, "%.*s\n", static_cast<int>(text.size()), text.data());
}

}  // namespace

int main(int argc, char** argv) {
  using namespace ohmara;
  const ProgramArguments arguments = ReadProgramArguments(argc, argv);
  switch (arguments.action) {
    case ProgramArguments::Action::Help:
      std::fputs(UsageText().c_str(), stdout);
      return 0;
    case ProgramArguments::Action::Version:
      std::fputs(VersionText().c_str(), stdout);
      return 0;
    case ProgramArguments::Action::BadOption:
      std::fprintf(stderr, "ohmara: unknown option %s\nTry 'ohmara --help'.\n",
                   arguments.badOption.c_str());
      return 2;
    case ProgramArguments::Action::Run:
      break;
  }
  try {
    TerminalBackend backend;
    ProgramEnd end = ProgramEnd::Thanks;
    try {
      WindowKit kit(backend, {.openingEffects = true});
      CurrentKit current(kit);
      RunState run;
      CurrentRun currentRun(run);
      end = RunProgram(arguments.commandTail);
    } catch (const FatalError& error) {
      backend.Restore();  // the message must land on the shell's screen, not the program's
      PrintLine(stderr, error.what());
      return 1;
    }
    backend.Restore();
    // The last line stands alone on a cleared screen, as the program's own screen did.
    if (!EndMessage(end).empty()) backend.ClearShellScreen();
    PrintLine(end == ProgramEnd::Thanks ? stdout : stderr, EndMessage(end));
    if (end == ProgramEnd::MissingSupportFiles) {
      std::fputs(MissingSupportFilesDetails(SupportFolders()).c_str(), stderr);
    }
    return ExitStatus(end);
  } catch (const std::exception& error) {
    // The terminal cannot be used, or the program failed unexpectedly; the backend has given
    // the terminal back by now.
    std::fprintf(stderr, "ohmara: %s\n", error.what());
    return 1;
  }
}
