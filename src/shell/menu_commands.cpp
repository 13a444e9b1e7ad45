#include "shell/menu_commands.h"

#include "app/address_screen.h"
#include "circuits/circuit_directory_controller.h"
#include "content/content_ids.h"
#include "cost/cost_controller.h"
#include "demand/demand_controller.h"
#include "kit/core/kit.h"
#include "shell/blank_form_print.h"
#include "shell/command_shell.h"
#include "shell/ending.h"

namespace ohmara {
namespace {

WorksheetControllers& Installed() {
  static WorksheetControllers controllers = DefaultWorksheetControllers();
  return controllers;
}

// The demand and cost worksheets leave their screen and idle interval behind.
void RunWorksheet(void (*controller)()) {
  controller();
  ClearScreen();
  SetIdleTicks(18);
}

}  // namespace

WorksheetControllers DefaultWorksheetControllers() {
  return {RunDemandWorksheet, RunSingleRateWorksheet, RunDualRateWorksheet, RunCircuitDirectory};
}

WorksheetControllers ReplaceWorksheetControllers(const WorksheetControllers& controllers) {
  const WorksheetControllers previous = Installed();
  Installed() = controllers;
  return previous;
}

std::optional<ProgramEnd> RunMenuCommand(int code) {
  if (code == content::kExitCommand) {
    RunEndingSequence();
    return ProgramEnd::Thanks;
  }
  MenuBarOff();
  if (const std::optional<BlankForm> form = BlankFormForMenuCode(code)) {
    PrintBlankForm(*form);
    return std::nullopt;
  }
  const WorksheetControllers& controllers = Installed();
  switch (code) {
    case content::kDemandWorksheetCommand:
      RunWorksheet(controllers.demand);
      break;
    case content::kSingleRateCommand:
      RunWorksheet(controllers.singleRate);
      break;
    case content::kDualRateCommand:
      RunWorksheet(controllers.dualRate);
      break;
    case content::kCircuitDirectoryCommand:
      controllers.circuitDirectory();
      break;
    case content::kAddressCommand:
      RunAddressScreen();
      ClearScreen();
      break;
    case content::kCommandShellCommand:
      RunCommandShell();
      break;
    default:
      return ProgramEnd::UnknownCommand;
  }
  return std::nullopt;
}

}  // namespace ohmara
