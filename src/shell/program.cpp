#include "shell/program.h"

#include <string>
#include <vector>

#include "app/job_commands.h"
#include "kit/core/kit.h"
#include "shell/command_line.h"
#include "shell/main_screen.h"
#include "shell/menu_commands.h"
#include "shell/start_up.h"

namespace ohmara {

ProgramEnd RunProgram(std::string_view commandTail, std::span<const MenuCommand> commands) {
  if (!StartUp()) return ProgramEnd::MissingSupportFiles;
  // Job file: "ohmara JOB.json" or "ohmara demand JOB.json" starts with the job open.
  if (const std::string job = JobFileWord(commandTail); !job.empty()) OpenJobAtStart(job);
  const std::vector<std::string> words = SplitCommandLine(commandTail, 2);
  const int worksheet = WorksheetCommandForWord(words.empty() ? std::string() : words.front());
  if (worksheet != 0) {
    // Exactly as the menu command, the steps after it included; then the main screen.
    ShowMouse();
    if (const std::optional<ProgramEnd> end = RunMenuCommand(worksheet, commands)) return *end;
  } else {
    ShowTitleScreen();
  }
  return RunMainScreen(commands);
}

}  // namespace ohmara
