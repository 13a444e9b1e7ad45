#include "shell/menu_commands.h"

#include "app/address_screen.h"
#include "app/job_commands.h"
#include "circuits/circuit_directory_controller.h"
#include "content/content_ids.h"
#include "cost/cost_controller.h"
#include "demand/crosscheck_screen.h"
#include "demand/demand_controller.h"
#include "kit/core/kit.h"
#include "shell/blank_form_print.h"
#include "shell/command_shell.h"
#include "shell/ending.h"

namespace ohmara {
namespace {

using After = MenuCommand::After;

constexpr MenuCommand kCommands[] = {
    {content::kDemandWorksheetCommand, RunDemandWorksheet, After::ClearScreenAndIdleTicks},
    {content::kCrossCheckCommand, RunCodeCrossCheckFromMenu, After::ClearScreenAndIdleTicks},
    {content::kSingleRateCommand, RunSingleRateWorksheet, After::ClearScreenAndIdleTicks},
    {content::kDualRateCommand, RunDualRateWorksheet, After::ClearScreenAndIdleTicks},
    {content::kCircuitDirectoryCommand, RunCircuitDirectory, After::Nothing},
    {content::kAddressCommand, RunAddressScreen, After::ClearScreen},
    {content::kCommandShellCommand, RunCommandShell, After::Nothing},
    {content::kSaveJobCommand, RunSaveJob, After::Nothing},
    {content::kOpenJobCommand, [] { RunOpenJob(); }, After::Nothing},
};

constexpr int kEndingCode = content::kExitCommand;
constexpr int kMainScreenIdleTicks = 18;

}  // namespace

std::span<const MenuCommand> MenuCommands() { return kCommands; }

std::optional<ProgramEnd> RunMenuCommand(int code, std::span<const MenuCommand> commands) {
  if (code == kEndingCode) {
    if (!MayLeaveWithJob()) return std::nullopt;  // a job file with unsaved changes
    RunEndingSequence();
    return ProgramEnd::Thanks;
  }
  MenuBarOff();
  if (const std::optional<BlankForm> form = BlankFormForMenuCode(code)) {
    PrintBlankForm(*form);
    return std::nullopt;
  }
  for (const MenuCommand& command : commands) {
    if (command.code != code) continue;
    command.run();
    if (command.after != After::Nothing) ClearScreen();
    if (command.after == After::ClearScreenAndIdleTicks) SetIdleTicks(kMainScreenIdleTicks);
    return std::nullopt;
  }
  return ProgramEnd::UnknownCommand;
}

}  // namespace ohmara
