#pragma once

namespace ohmara {

// The text attributes (background x 16 + foreground) every screen of the program shares.
inline constexpr int kDesktopAttribute = 63;     // bright white on cyan: desktop and windows
inline constexpr int kKeyLineAttribute = 48;     // black on cyan: status and key lines
inline constexpr int kDialogBoxAttribute = 112;  // black on light grey
inline constexpr int kDialogButtonAttribute = 127;
inline constexpr int kBusyAttribute = 79;   // busy texts
inline constexpr int kEntryAttribute = 15;  // the file-name entry field
inline constexpr int kClockAttribute = 23;  // white on blue

inline constexpr unsigned char kDesktopCharacter = 177;  // the medium shade pattern

}  // namespace ohmara
