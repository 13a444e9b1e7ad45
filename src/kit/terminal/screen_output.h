#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "kit/core/backend.h"
#include "kit/terminal/colour_map.h"
#include "kit/terminal/screen_diff.h"

namespace ohmara {

// The bytes that bring an ANSI (ECMA-48) terminal from what it shows to the next screen, as few
// as it takes: only the attributes that change, kept from one update to the next (no reset
// after an update), colours 0 to 15 in their short codes, a cursor move only where it is
// shorter than writing the unchanged cells over again, and the cursor saved and restored around
// a change away from it where that is shorter than moving it back.
class ScreenOutput {
 public:
  struct Strings {
    std::string showCursor, hideCursor;
    std::string saveCursor, restoreCursor;  // empty when the terminal has none
  };
  struct Cursor {
    int row = 0, column = 0;  // counting from 0
    bool visible = false;
  };

  ScreenOutput(Strings strings, const std::array<CellLook, 256>& looks,
               const std::array<wchar_t, 256>& glyphs);

  // The bytes for the runs of changed cells of next (see PresentedScreen) and the cursor.
  std::string Update(const ScreenCells& next, const std::vector<CellRun>& runs, Cursor cursor);

  // Nothing is known of the terminal's cursor, attributes or cursor visibility any more.
  void Forget();

  // Normal attributes, for handing the terminal to someone else.
  std::string Reset();

 private:
  struct Style {
    int foreground = -1, background = -1;  // -1: the terminal's own
    bool bold = false, dim = false, blink = false, reverse = false, underline = false;
    friend bool operator==(const Style&, const Style&) = default;
  };
  struct State {
    int row = -1, column = -1;  // -1: unknown (also after the last column, the wrap pending)
    std::optional<Style> style;
    std::optional<bool> cursorShown;
  };

  void Body(State& state, const ScreenCells& next, const std::vector<CellRun>& runs,
            std::string& out) const;
  void Cell(State& state, ohmara::Cell cell, std::string& out) const;
  static std::string StyleChange(const std::optional<Style>& from, const Style& to);
  static std::string Move(const State& state, int row, int column);

  Strings strings_;
  std::array<Style, 256> styles_{};
  std::array<std::string, 256> glyphs_{};  // UTF-8 of each character
  std::array<bool, 256> hidden_{};         // attributes whose characters show as blanks
  State state_;
};

}  // namespace ohmara
