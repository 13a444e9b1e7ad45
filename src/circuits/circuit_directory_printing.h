#pragma once

#include "app/worksheet_controller.h"

namespace ohmara {

// F8: prints the run's schedule on the first parallel port once the printer is ready, asking
// the user once when it is not. A job the printer refuses on its way is reported in a message
// box.
void PrintDirectory(WorksheetController& worksheet);

}  // namespace ohmara
