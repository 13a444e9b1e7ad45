#pragma once

#include "reports/blank_forms.h"

namespace ohmara {

// A main-menu command: prints the empty form on the first parallel port, behind the printing
// notice, once the printer is ready (asking the user when it is not). Entered with the mouse
// pointer hidden; the main menu rebuilds its screen afterwards.
void PrintBlankForm(BlankForm form);

}  // namespace ohmara
