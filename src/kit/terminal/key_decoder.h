#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "kit/core/backend.h"

namespace ohmara {

// Turns what ncurses reads into PC key codes (see backend.h) and mouse events.

// A key ncurses knows only by the terminal description's extended name (Ctrl+Home and the
// like): its code is looked up when the terminal is opened.
struct NamedKey {
  const char* capability;
  int pcKey;
};
std::span<const NamedKey> NamedKeys();

// Sequences of keys that a terminal description may lack, though the terminal sends them.
struct FallbackKey {
  const char* sequence;
  int pcKey;
};
std::span<const FallbackKey> FallbackKeys();

// A key code ncurses made up at start-up, and the PC key it stands for.
struct DefinedKey {
  int cursesCode;
  int pcKey;
};

// A function key code from ncurses (KEY_F(1), KEY_HOME, ...); nothing for keys a PC lacks.
std::optional<int> PcKeyFromCursesKey(int code, std::span<const DefinedKey> defined);

// A typed character (Unicode): its code page 437 byte, or the control code; nothing for a
// character the code page does not have.
std::optional<int> PcKeyFromCharacter(char32_t ch);

// The character that followed a lone Escape at once: Alt with that key, if a PC has it.
std::optional<int> PcAltKey(char32_t ch);

// A mouse report (ncurses button state bits, position counting from 0) as the kit's events;
// presses and moves off the 80 x 25 screen are dropped, releases are kept at its edge.
std::vector<InputEvent> PcMouseEvents(std::uint32_t buttonState, int y, int x);

}  // namespace ohmara
