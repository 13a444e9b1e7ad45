#pragma once

namespace ohmara {

// Main-menu command 101 (and the DEMAND start-up word): the dwelling demand worksheet until the
// user leaves it. Entered with the menu bar off and the mouse pointer hidden; need not restore
// the screen.
void RunDemandWorksheet();

}  // namespace ohmara
