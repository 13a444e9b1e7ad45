#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "base/time_of_day.h"

namespace ohmara {

// The 80 x 25 text screen as the kit keeps it: code page 437 characters and PC text attributes
// (background x 16 + foreground, + 128 blinking).
constexpr int kScreenRows = 25;
constexpr int kScreenColumns = 80;

struct Cell {
  unsigned char ch = ' ';
  unsigned char attr = 7;
  friend bool operator==(Cell, Cell) = default;
};

using ScreenCells = std::array<std::array<Cell, kScreenColumns>, kScreenRows>;

// Keys as a PC keyboard reports them: a character is its code page 437 byte (1 to 255; Enter
// 13, Escape 27, Tab 9, Backspace 8); an extended key is kExtendedKey + its scan code (F1 59 ..
// F10 68, Shift+F1 84, Home 71, Up 72, PgUp 73, Left 75, Right 77, End 79, Down 80, PgDn 81,
// Insert 82, Delete 83, Shift+Tab 15, Ctrl+End 117, Ctrl+Home 119, Alt+letter the letter's
// scan code: Alt+Q 16 ... Alt+M 50).
constexpr int kExtendedKey = 0x100;
constexpr int ExtendedKey(int scanCode) { return kExtendedKey + scanCode; }

enum class MouseButton : std::uint8_t { None, Left, Right, Middle };
enum class MouseAction : std::uint8_t { Press, Release, Move };

struct InputEvent {
  enum class Kind : std::uint8_t { Key, Mouse, Resize } kind = Kind::Key;
  int key = 0;  // Kind::Key
  // Kind::Mouse: position on the screen, rows and columns counting from 1.
  int row = 0;
  int column = 0;
  MouseButton button = MouseButton::None;
  MouseAction action = MouseAction::Press;
};

// What the kit needs of a display: the terminal backend draws on a real terminal, the headless
// one keeps the screen for tests and runs on a virtual clock.
class Backend {
 public:
  virtual ~Backend() = default;

  // Shows the screen; only cells that changed since the last call need to be sent. The cursor is
  // shown at (row, column), counting from 1, when visible.
  virtual void Present(const ScreenCells& screen, int cursorRow, int cursorColumn,
                       bool cursorVisible) = 0;

  // Waits at most timeoutMs milliseconds (0 = just look, negative = no limit) for input. The
  // only place the program sleeps.
  virtual std::optional<InputEvent> WaitInput(int timeoutMs) = 0;

  // Milliseconds on a monotonic clock; the kit counts clock ticks (18.2 a second) from it.
  virtual std::int64_t NowMilliseconds() = 0;
  virtual TimeOfDay Now() = 0;

  // A terminal without colours (or NO_COLOR set) is a monochrome display.
  virtual bool IsMonochrome() = 0;
  virtual bool HasMouse() = 0;
  // The display shows its own mouse pointer (every terminal emulator does), so the kit draws
  // none over the screen.
  virtual bool DrawsOwnPointer() { return false; }

  // Hands the terminal to a child process and takes it back, drawing the whole screen again.
  virtual void Suspend() = 0;
  virtual void Resume() = 0;

  // Tells the user a key was refused.
  virtual void Beep() = 0;
};

}  // namespace ohmara
