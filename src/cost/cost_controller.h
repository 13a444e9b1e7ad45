#pragma once

namespace ohmara {

// Main-menu commands 201 and 202 (and the SINGLE and DUAL start-up words): the cost worksheets
// until the user leaves them. Entered with the menu bar off and the mouse pointer hidden; need
// not restore the screen.
void RunSingleRateWorksheet();
void RunDualRateWorksheet();

}  // namespace ohmara
