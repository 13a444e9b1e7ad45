#pragma once

#include <string_view>

namespace ohmara {

inline constexpr std::string_view kMissingSupportFilesMessage = "Could not locate support files";

// Prepares the kit at the program's capacities, checks the support files, starts the clock and
// reads homevolt.cfg into the address record. The support files are read from the first folder
// of SupportFolders() that holds both. False when none does: the message is then on the
// cleared screen and the program must end.
bool StartUp();

// The title screen until a key is pressed (mouse clicks do not count), then a cleared screen.
void ShowTitleScreen();

}  // namespace ohmara
