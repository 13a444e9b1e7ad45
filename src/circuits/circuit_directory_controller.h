#pragma once

namespace ohmara {

// Main-menu command 301 (and the PANEL start-up word): the circuit directory until the user
// leaves it. Entered with the menu bar off and the mouse pointer hidden; need not restore the
// screen.
void RunCircuitDirectory();

}  // namespace ohmara
