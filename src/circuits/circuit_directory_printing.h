#pragma once

namespace ohmara {

// F8: prints the run's schedule on the first parallel port once the printer is ready, asking
// the user once when it is not. False when the user gave up on the printer (nothing printed).
// A job the printer refuses on its way is reported in a message box.
bool PrintDirectoryOnPrinter();

}  // namespace ohmara
