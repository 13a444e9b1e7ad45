#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kit/core/backend.h"

namespace ohmara {

// A display without a terminal, for tests: input comes from a script of keys, mouse reports and
// waits on a virtual clock, and the last presented screen can be read back as text and
// attributes. When the kit waits for input and the script has nothing left, WaitInput throws
// std::runtime_error instead of hanging.
class HeadlessBackend : public Backend {
 public:
  HeadlessBackend();

  // The script, in the order the kit will read it.
  HeadlessBackend& Key(int key);
  HeadlessBackend& Keys(std::string_view text);  // one key per byte
  HeadlessBackend& Mouse(int row, int column, MouseButton button, MouseAction action);
  HeadlessBackend& Click(int row, int column, MouseButton button = MouseButton::Left);
  // No input for this many BIOS clock ticks: the virtual clock moves on while the kit waits.
  HeadlessBackend& WaitTicks(int ticks);
  HeadlessBackend& WaitMilliseconds(std::int64_t milliseconds);
  HeadlessBackend& Resize();
  std::size_t ScriptLeft() const { return script_.size(); }

  // The virtual time of day at clock 0.
  void SetTimeOfDay(TimeOfDay start) { start_ = start; }
  void SetMonochrome(bool monochrome) { monochrome_ = monochrome; }
  void SetMouse(bool present) { mouse_ = present; }
  void SetOwnPointer(bool own) { ownPointer_ = own; }

  // The last presented screen; rows and columns count from 1.
  const ScreenCells& Screen() const { return screen_; }
  std::string Row(int row) const;  // UTF-8, code page 437 symbols as glyphs
  std::string Text(int row, int column, int length) const;
  std::string RowBytes(int row) const;  // the code page 437 bytes
  Cell At(int row, int column) const { return screen_[row - 1][column - 1]; }
  int CursorRow() const { return cursorRow_; }
  int CursorColumn() const { return cursorColumn_; }
  bool CursorVisible() const { return cursorVisible_; }
  int Presents() const { return presents_; }
  // The screen as it stood when each scripted input was read, in order.
  const std::vector<ScreenCells>& ScreensAtInput() const { return screensAtInput_; }
  std::string TextAtInput(std::size_t input, int row, int column, int length) const;
  int Suspends() const { return suspends_; }
  int Beeps() const { return beeps_; }

  // Backend.
  void Present(const ScreenCells& screen, int cursorRow, int cursorColumn,
               bool cursorVisible) override;
  std::optional<InputEvent> WaitInput(int timeoutMs) override;
  std::int64_t NowMilliseconds() override { return clock_; }
  TimeOfDay Now() override;
  bool IsMonochrome() override { return monochrome_; }
  bool HasMouse() override { return mouse_; }
  bool DrawsOwnPointer() override { return ownPointer_; }
  void Suspend() override { ++suspends_; }
  void Resume() override {}
  void Beep() override { ++beeps_; }

 private:
  struct Wait {
    std::int64_t milliseconds = 0;
  };
  std::deque<std::variant<InputEvent, Wait>> script_;
  std::int64_t clock_ = 0;
  TimeOfDay start_{9, 0, 0, 2024, 3, 1, 0};
  bool monochrome_ = false;
  bool mouse_ = true;
  bool ownPointer_ = false;
  ScreenCells screen_{};
  int cursorRow_ = 1, cursorColumn_ = 1;
  bool cursorVisible_ = false;
  int presents_ = 0;
  std::vector<ScreenCells> screensAtInput_;
  int suspends_ = 0;
  int beeps_ = 0;
};

}  // namespace ohmara
