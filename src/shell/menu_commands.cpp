#include "shell/menu_commands.h"

#include "app/address_screen.h"
#include "circuits/circuit_directory_controller.h"
#include "cost/cost_controller.h"
#include "demand/demand_controller.h"
#include "kit/core/kit.h"
#include "shell/blank_form_print.h"
#include "shell/command_shell.h"
#include "shell/ending.h"

namespace ohmara {
namespace {

using After = MenuCommand::After;

constexpr MenuCommand kCommands[] = {
    {101, RunDemandWorksheet, After::ClearScreenAndIdleTicks},
    {201, RunSingleRateWorksheet, After::ClearScreenAndIdleTicks},
    {202, RunDualRateWorksheet, After::ClearScreenAndIdleTicks},
    {301, RunCircuitDirectory, After::Nothing},
    {402, RunAddressScreen, After::ClearScreen},
    {502, RunCommandShell, After::Nothing},
};

constexpr int kEndingCode = 501;
constexpr int kMainScreenIdleTicks = 18;

}  // namespace

std::span<const MenuCommand> MenuCommands() { return kCommands; }

std::optional<ProgramEnd> RunMenuCommand(int code, std::span<const MenuCommand> commands) {
  if (code == kEndingCode) {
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
