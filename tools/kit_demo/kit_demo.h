#pragma once

#include "kit/core/backend.h"

namespace ohmara {

// The window kit's demonstration: a desktop with a clock and the menu bar of HOMEVOLT.API, windows,
// dialogs, the calculator, the line editor, a help page and a command shell, on hot keys, so the
// kit can be tried by hand. Ends when the user leaves.
void RunKitDemo(Backend& backend);

}  // namespace ohmara
