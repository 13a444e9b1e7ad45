#pragma once

#include <string>

namespace ohmara {

// $TERM, or empty.
std::string TerminalName();

// Throws std::runtime_error with a message for the user when the terminal type is unknown or
// cannot place the cursor (TERM=dumb, a printing terminal): the screens would come out as one
// long garbled line. Writes nothing to the terminal.
void RefuseTerminalsWithoutCursorAddressing();

// The terminal takes the request to resize its window (xterm's window operations): terminals of
// that family outside a multiplexer, which would not pass it on.
bool TakesSizeRequest();

}  // namespace ohmara
