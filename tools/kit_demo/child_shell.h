#pragma once

#include "kit/core/backend.h"

namespace ohmara {

// Hands the terminal to $SHELL (else /bin/sh), waits for it and takes the terminal back. Gives
// the shell's wait status, or -1 when it could not be started.
int RunChildShell(Backend& backend);

}  // namespace ohmara
