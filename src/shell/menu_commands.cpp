#include "shell/menu_commands.h"

#include "app/address_screen.h"
#include "app/job_commands.h"
#include "circuits/circuit_directory_controller.h"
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
  if (code == 501) {
    if (!MayLeaveWithJob()) return std::nullopt;  // job file: unsaved changes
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
    case 101:
      RunWorksheet(controllers.demand);
      break;
    case 201:
      RunWorksheet(controllers.singleRate);
      break;
    case 202:
      RunWorksheet(controllers.dualRate);
      break;
    case 301:
      controllers.circuitDirectory();
      break;
    case 402:
      RunAddressScreen();
      ClearScreen();
      break;
    case 502:
      RunCommandShell();
      break;
    // Job file: save and open.
    case 403:
      RunSaveJob();
      break;
    case 404:
      RunOpenJob();
      break;
    default:
      return ProgramEnd::UnknownCommand;
  }
  return std::nullopt;
}

}  // namespace ohmara
