#include "kit/terminal/screen_output.h"

#include <string_view>

namespace ohmara {
namespace {

std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::string Csi(int count, char final) {
  return "\033[" + (count == 1 ? std::string() : std::to_string(count)) + final;
}

// Moves along the row the cursor is on.
std::string Across(int from, int to) {
  if (from == to) return {};
  if (to > from) return Csi(to - from, 'C');
  std::string best = from - to <= 3 ? std::string(from - to, '\b') : Csi(from - to, 'D');
  const std::string absolute = Csi(to + 1, 'G');
  if (absolute.size() < best.size()) best = absolute;
  const std::string fromStart = "\r" + Across(0, to);
  if (fromStart.size() < best.size()) best = fromStart;
  return best;
}

void AddCode(std::string& params, int code) {
  if (!params.empty()) params += ';';
  params += std::to_string(code);
}

void AddColour(std::string& params, int colour, int base) {
  if (colour < 0) {
    AddCode(params, base + 9);
  } else if (colour < 8) {
    AddCode(params, base + colour);
  } else if (colour < 16) {
    AddCode(params, base + 60 + colour - 8);
  } else {
    AddCode(params, base + 8);
    AddCode(params, 5);
    AddCode(params, colour);
  }
}

}  // namespace

ScreenOutput::ScreenOutput(Strings strings, const std::array<CellLook, 256>& looks,
                           const std::array<wchar_t, 256>& glyphs)
    : strings_(std::move(strings)) {
  for (int i = 0; i < 256; ++i) {
    const CellLook& look = looks[i];
    styles_[i] = {look.foreground, look.background, look.bold,     look.dim,
                  look.blink,      look.reverse,    look.underline};
    hidden_[i] = look.hidden;
    glyphs_[i] = Utf8(static_cast<char32_t>(glyphs[i]));
  }
}

void ScreenOutput::Forget() { state_ = {}; }

std::string ScreenOutput::Reset() {
  std::string out;
  if (!state_.style || !(*state_.style == Style{})) out = "\033[m";
  state_.style = Style{};
  return out;
}

std::string ScreenOutput::StyleChange(const std::optional<Style>& from, const Style& to) {
  std::string full = from ? "" : "0";
  if (to.bold) AddCode(full, 1);
  if (to.dim) AddCode(full, 2);
  if (to.underline) AddCode(full, 4);
  if (to.blink) AddCode(full, 5);
  if (to.reverse) AddCode(full, 7);
  if (to.foreground >= 0) AddColour(full, to.foreground, 30);
  if (to.background >= 0) AddColour(full, to.background, 40);
  if (!from) return "\033[" + full + "m";
  if (*from == to) return {};
  // From what is set: codes that switch off what goes, on what comes, and changed colours.
  std::string change;
  const bool intensityOff = (from->bold && !to.bold) || (from->dim && !to.dim);
  if (intensityOff) AddCode(change, 22);
  if (to.bold && (intensityOff || !from->bold)) AddCode(change, 1);
  if (to.dim && (intensityOff || !from->dim)) AddCode(change, 2);
  if (from->underline != to.underline) AddCode(change, to.underline ? 4 : 24);
  if (from->blink != to.blink) AddCode(change, to.blink ? 5 : 25);
  if (from->reverse != to.reverse) AddCode(change, to.reverse ? 7 : 27);
  if (from->foreground != to.foreground) AddColour(change, to.foreground, 30);
  if (from->background != to.background) AddColour(change, to.background, 40);
  // A reset first, then only what the new style sets, where that is shorter.
  const std::string reset = full.empty() ? "" : "0;" + full;
  return "\033[" + (reset.size() < change.size() ? reset : change) + "m";
}

std::string ScreenOutput::Move(const State& state, int row, int column) {
  if (state.row == row && state.column == column) return {};
  std::string best = "\033[";
  if (row != 0 || column != 0) best += std::to_string(row + 1);
  if (column != 0) best += ";" + std::to_string(column + 1);
  best += 'H';
  if (state.row < 0 || state.column < 0) return best;
  const auto consider = [&best](std::string candidate) {
    if (candidate.size() < best.size()) best = std::move(candidate);
  };
  if (state.row == row) {
    consider(Across(state.column, column));
  } else {
    const int down = row - state.row;
    consider(Csi(down > 0 ? down : -down, down > 0 ? 'B' : 'A') + Across(state.column, column));
    if (down == 1) consider("\r\n" + Across(0, column));
  }
  return best;
}

void ScreenOutput::Cell(State& state, ohmara::Cell cell, std::string& out) const {
  const Style& style = styles_[cell.attr];
  out += StyleChange(state.style, style);
  state.style = style;
  out += hidden_[cell.attr] ? std::string_view(" ") : std::string_view(glyphs_[cell.ch]);
  // At the last column the terminal waits to wrap: where the cursor is then differs between
  // terminals, so the next move is absolute.
  if (++state.column >= kScreenColumns) state.column = -1;
}

void ScreenOutput::Body(State& state, const ScreenCells& next, const std::vector<CellRun>& runs,
                        std::string& out) const {
  for (const CellRun& run : runs) {
    const auto& row = next[run.row];
    if (state.row == run.row && state.column >= 0 && state.column < run.column) {
      // The unchanged cells between two changes: written again where that is shorter.
      State rewritten = state;
      std::string gap;
      for (int column = state.column; column < run.column; ++column) {
        Cell(rewritten, row[column], gap);
      }
      const std::string move = Move(state, run.row, run.column);
      if (gap.size() <= move.size()) {
        out += gap;
        state = rewritten;
      } else {
        out += move;
      }
    } else {
      out += Move(state, run.row, run.column);
    }
    state.row = run.row;
    state.column = run.column;
    for (int i = 0; i < run.length; ++i) Cell(state, row[run.column + i], out);
  }
}

std::string ScreenOutput::Update(const ScreenCells& next, const std::vector<CellRun>& runs,
                                 Cursor cursor) {
  std::string out;
  const bool show = cursor.visible;
  if (!show && state_.cursorShown != false) {
    out += strings_.hideCursor;
    state_.cursorShown = false;
  }
  State moved = state_;
  Body(moved, next, runs, out);
  if (show) {
    // Either back to the cursor's place from wherever the changes ended, or the whole change
    // between a save and a restore of the cursor (which restores the attributes as well).
    const bool canRestore = !runs.empty() && !strings_.saveCursor.empty() &&
                            state_.cursorShown == true && state_.row == cursor.row &&
                            state_.column == cursor.column;
    std::string back = Move(moved, cursor.row, cursor.column);
    if (canRestore) {
      State saved = state_;
      std::string wrapped = strings_.saveCursor;
      Body(saved, next, runs, wrapped);
      wrapped += strings_.restoreCursor;
      if (wrapped.size() < out.size() + back.size()) {
        return wrapped;  // state_ is as it was before
      }
    }
    out += back;
    moved.row = cursor.row;
    moved.column = cursor.column;
    if (moved.cursorShown != true) {
      out += strings_.showCursor;
      moved.cursorShown = true;
    }
  }
  state_ = moved;
  return out;
}

}  // namespace ohmara
