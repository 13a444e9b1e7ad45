#pragma once

#include <span>

#include "shell/menu_commands.h"
#include "shell/program_end.h"

namespace ohmara {

// Draws the main screen from scratch: desktop, status line, and the menu bar read again from
// HOMEVOLT.API.
void BuildMainScreen();

// Builds the main screen and runs its event loop, building it again after every command that
// returns, until the program ends.
ProgramEnd RunMainScreen(std::span<const MenuCommand> commands);

}  // namespace ohmara
