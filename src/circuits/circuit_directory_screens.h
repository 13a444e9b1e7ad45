#pragma once

#include <string_view>

namespace ohmara {

// The two screens the circuit directory switches between.
enum class DirectoryScreen { Directory, Address };

inline constexpr std::string_view kDirectoryKeyLine =
    " F1=Help    F2=Clear    F4=Calculator    F5=Address    F6=Directory    F8=Print ";

// Draws the desktop and opens the screen's stored picture with its form bound to the record
// (the directory or the run's address lines) and drawn, and the key line on row 25. Gives the
// handle of the picture's window, 0 when the help file could not show it.
int OpenDirectoryScreen(DirectoryScreen screen);

}  // namespace ohmara
