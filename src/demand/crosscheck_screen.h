#pragma once

namespace ohmara {

// The code cross-check screen: the extra inputs as a small form, the demand worksheet's two
// results beside the cross-check's, and its keys (F7 every line, F8 print, F9 file, F10
// calculate, Esc back). Reached from the demand worksheet and from the Demand menu; it reads
// the run's worksheet and never changes it. Returns with its windows closed and its hot keys
// forgotten.
void RunCodeCrossCheck();

// The Demand menu's entry: the same screen over the desktop, for the run's worksheet as its
// first opening would leave it.
void RunCodeCrossCheckFromMenu();

}  // namespace ohmara
