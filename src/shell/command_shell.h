#pragma once

namespace ohmara {

// Main-menu command 502: hands the terminal to the system's command interpreter until the user
// leaves it, then repaints the whole screen for the main menu to be built again.
void RunCommandShell();

}  // namespace ohmara
