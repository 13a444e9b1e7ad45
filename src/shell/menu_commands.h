#pragma once

#include <optional>
#include <span>

#include "shell/program_end.h"

namespace ohmara {

// One main-menu command: its code (menu x 100 + entry, as content/ numbers the menus' entries)
// and what it runs, entered with the menu bar off and the mouse pointer hidden.
struct MenuCommand {
  // What the main screen needs once the command has returned, before it is built again.
  enum class After {
    Nothing,
    ClearScreen,
    ClearScreenAndIdleTicks,  // a worksheet may leave automatic mode's idle interval behind
  };
  int code = 0;
  void (*run)() = nullptr;
  After after = After::Nothing;
};

// The program's commands: the worksheets, the address screen and the command shell. The blank
// forms (their own table) and 501, the ending, are not among them. A new command is a row here
// and an entry in content/'s menus.
std::span<const MenuCommand> MenuCommands();

// Runs one main-menu command, entered with the mouse pointer hidden. Nothing when the command
// returned and the main screen is to be built again; otherwise how the program ends (501
// leaves, an unknown code ends it at once). Tests pass commands of their own.
std::optional<ProgramEnd> RunMenuCommand(int code,
                                         std::span<const MenuCommand> commands = MenuCommands());

}  // namespace ohmara
