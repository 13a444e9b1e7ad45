#pragma once

#include <functional>

namespace ohmara {

// A printer that waits on something outside the program (a print server's answer) calls
// KeepWaitingForPrinter every quarter of a second or so. The program sets a hook that keeps its
// screen alive meanwhile and gives false once the user has asked to stop; the printer then gives
// up. Without a hook waiting goes on, within the printer's own limits.
using PrinterWaitHook = std::function<bool()>;

// Sets the hook (an empty one removes it) and gives back the one that was set.
PrinterWaitHook SetPrinterWaitHook(PrinterWaitHook hook);

bool KeepWaitingForPrinter();

}  // namespace ohmara
