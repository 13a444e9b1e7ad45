#pragma once

#include <span>
#include <string_view>

#include "shell/menu_commands.h"
#include "shell/program_end.h"

namespace ohmara {

// The whole run on the current kit: start-up, the worksheet the command tail names or the title
// screen, then the main screen until the program ends.
ProgramEnd RunProgram(std::string_view commandTail,
                      std::span<const MenuCommand> commands = MenuCommands());

}  // namespace ohmara
