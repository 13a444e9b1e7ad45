#pragma once

#include <optional>

#include "shell/program_end.h"

namespace ohmara {

// The worksheet controllers the main menu runs; tests put their own in place.
struct WorksheetControllers {
  void (*demand)();
  void (*singleRate)();
  void (*dualRate)();
  void (*circuitDirectory)();
};
WorksheetControllers DefaultWorksheetControllers();
// Gives back the ones that were in place.
WorksheetControllers ReplaceWorksheetControllers(const WorksheetControllers& controllers);

// Runs one main-menu command (menu x 100 + entry), entered with the mouse pointer hidden.
// Nothing when the command returned and the main screen is to be built again; otherwise how
// the program ends (501 leaves, an unknown code ends it at once).
std::optional<ProgramEnd> RunMenuCommand(int code);

}  // namespace ohmara
