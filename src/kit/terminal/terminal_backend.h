#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/core/backend.h"
#include "kit/terminal/colour_map.h"
#include "kit/terminal/input_decoder.h"
#include "kit/terminal/key_decoder.h"
#include "kit/terminal/screen_diff.h"
#include "kit/terminal/screen_output.h"

namespace ohmara {

// The kit's display on a real terminal, through ncursesw. One at a time: ncurses has a single
// screen. The terminal is given back to the shell by the destructor, by Restore, at exit() and
// when a signal ends the program.
class TerminalBackend final : public Backend, private RawInputSource {
 public:
  // Throws std::runtime_error with a message for the user when standard input and output are
  // not a usable terminal. Later, a user who leaves the too-small screen (Escape, q or Ctrl+C)
  // ends the program through TerminalLeft, thrown from Present or WaitInput.
  TerminalBackend();
  ~TerminalBackend() override;
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  void Present(const ScreenCells& screen, int cursorRow, int cursorColumn,
               bool cursorVisible) override;
  std::optional<InputEvent> WaitInput(int timeoutMs) override;
  std::int64_t NowMilliseconds() override;
  TimeOfDay Now() override;
  bool IsMonochrome() override { return depth_ == ColourDepth::Monochrome; }
  bool HasMouse() override { return hasMouse_; }
  // Terminals draw their own pointer; a block drawn by the kit would be a second, stray one.
  bool DrawsOwnPointer() override { return true; }
  void Suspend() override;
  void Resume() override;
  void Beep() override;

  // Gives the terminal back to the shell at once, so that a fatal error's message is readable;
  // safe to call more than once, and the backend draws nothing afterwards.
  void Restore();

  // Clears the shell's screen (the terminal's own, outside the program's), as the program does
  // before its last line and before a command shell's greeting; usable after Restore.
  void ClearShellScreen() const;

  ColourDepth Depth() const { return depth_; }

  // On a 256-colour terminal the PC colours are the terminal's 16 ANSI colours, whose codes are
  // short; this shows them in the palette entries nearest the PC's own colours instead (as
  // OHMARA_COLOURS=exact does), for a display whose point is the exact colours.
  void UseExactColours();

 private:
  struct Cursor {
    int row = 0, column = 0;
    bool visible = false;
  };

  void SetUpColours();
  void ChooseLooks();
  void SetUpOutput();
  void PresentDirect(const ScreenCells& cells);
  void HandOutputToCurses();
  void SetUpKeys();
  void SetUpMouse();
  std::string ResetSequence() const;

  bool TooSmall() const;
  void AskForRoom();
  void WaitForRoom();
  void DrawSizeMessage();
  void RedrawAll();
  void StopForShell();
  void HandOverTerminal();
  void DrawChanges(const std::vector<CellRun>& runs);
  void PlaceCursor(const Cursor& cursor, bool force);

  std::optional<RawInput> Read(int timeoutMs) override;
  std::vector<MouseReport> TakeMouseReports() override;
  void CheckTerminalStillThere();

  bool active_ = false;
  bool suspended_ = false;
  ColourDepth depth_ = ColourDepth::Monochrome;
  bool palette256_ = false;  // the terminal has 256 colours
  bool exactColours_ = false;
  // Screen updates written straight to the terminal, one write each, on terminals that take
  // ANSI sequences (nearly all); others are drawn through ncurses.
  std::optional<ScreenOutput> output_;
  bool hasMouse_ = false;
  std::array<wchar_t, 256> glyphs_{};
  std::array<CellLook, 256> looks_{};
  std::vector<DefinedKey> definedKeys_;
  std::string clearSequence_;
  PresentedScreen presented_;
  Cursor cursor_;
  std::optional<bool> cursorShown_;
  InputDecoder decoder_{*this, definedKeys_};
};

// The user left the program from the too-small screen; the terminal is given back by the time
// it is caught.
class TerminalLeft : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace ohmara
