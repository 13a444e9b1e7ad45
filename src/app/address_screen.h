#pragma once

namespace ohmara {

// Main-menu command 402: edits the address lines; F2 empties them, F3 saves them to
// homevolt.cfg and leaves, Escape asks before leaving without saving. Entered with the menu bar
// off and the mouse pointer hidden.
void RunAddressScreen();

}  // namespace ohmara
