#include "kit/headless/headless_backend.h"

#include <chrono>
#include <stdexcept>

#include "base/cp437.h"
#include "kit/core/bios_ticks.h"

namespace ohmara {

HeadlessBackend::HeadlessBackend() {
  for (auto& row : screen_) row.fill(Cell{});
}

HeadlessBackend& HeadlessBackend::Key(int key) {
  InputEvent input;
  input.key = key;
  script_.emplace_back(input);
  return *this;
}

HeadlessBackend& HeadlessBackend::Keys(std::string_view text) {
  for (char ch : text) Key(static_cast<unsigned char>(ch));
  return *this;
}

HeadlessBackend& HeadlessBackend::Mouse(int row, int column, MouseButton button,
                                        MouseAction action) {
  InputEvent input;
  input.kind = InputEvent::Kind::Mouse;
  input.row = row;
  input.column = column;
  input.button = button;
  input.action = action;
  script_.emplace_back(input);
  return *this;
}

HeadlessBackend& HeadlessBackend::Click(int row, int column, MouseButton button) {
  Mouse(row, column, button, MouseAction::Press);
  return Mouse(row, column, button, MouseAction::Release);
}

HeadlessBackend& HeadlessBackend::WaitTicks(int ticks) {
  return WaitMilliseconds(MillisecondsAtTick(ticks));
}

HeadlessBackend& HeadlessBackend::WaitMilliseconds(std::int64_t milliseconds) {
  script_.emplace_back(Wait{milliseconds});
  return *this;
}

HeadlessBackend& HeadlessBackend::Resize() {
  InputEvent input;
  input.kind = InputEvent::Kind::Resize;
  script_.emplace_back(input);
  return *this;
}

void HeadlessBackend::Present(const ScreenCells& screen, int cursorRow, int cursorColumn,
                              bool cursorVisible) {
  screen_ = screen;
  cursorRow_ = cursorRow;
  cursorColumn_ = cursorColumn;
  cursorVisible_ = cursorVisible;
  ++presents_;
}

std::optional<InputEvent> HeadlessBackend::WaitInput(int timeoutMs) {
  std::int64_t left = timeoutMs;  // negative: no limit
  for (;;) {
    if (script_.empty()) {
      if (timeoutMs == 0) return std::nullopt;  // only a look, not a wait
      throw std::runtime_error("headless script ran out while the window kit waits for input");
    }
    if (auto* input = std::get_if<InputEvent>(&script_.front())) {
      const InputEvent next = *input;
      script_.pop_front();
      screensAtInput_.push_back(screen_);
      return next;
    }
    auto& wait = std::get<Wait>(script_.front());
    if (left >= 0 && wait.milliseconds > left) {
      clock_ += left;
      wait.milliseconds -= left;
      return std::nullopt;
    }
    clock_ += wait.milliseconds;
    if (left >= 0) left -= wait.milliseconds;
    script_.pop_front();
    if (left == 0) return std::nullopt;
  }
}

TimeOfDay HeadlessBackend::Now() {
  using namespace std::chrono;
  const sys_days startDay =
      year_month_day{year{start_.year}, month{static_cast<unsigned>(start_.month)},
                     day{static_cast<unsigned>(start_.day)}};
  const sys_time<milliseconds> at = startDay + hours{start_.hour} + minutes{start_.minute} +
                                    seconds{start_.second} +
                                    milliseconds{start_.millisecond + clock_};
  const sys_days today = floor<days>(at);
  const year_month_day date{today};
  const hh_mm_ss time{at - today};
  TimeOfDay now;
  now.year = static_cast<int>(date.year());
  now.month = static_cast<int>(static_cast<unsigned>(date.month()));
  now.day = static_cast<int>(static_cast<unsigned>(date.day()));
  now.hour = static_cast<int>(time.hours().count());
  now.minute = static_cast<int>(time.minutes().count());
  now.second = static_cast<int>(time.seconds().count());
  now.millisecond = static_cast<int>(time.subseconds().count());
  return now;
}

std::string HeadlessBackend::RowBytes(int row) const {
  std::string bytes;
  for (const Cell& cell : screen_[row - 1]) bytes.push_back(static_cast<char>(cell.ch));
  return bytes;
}

std::string HeadlessBackend::Row(int row) const {
  return Cp437ToUtf8(RowBytes(row), Cp437Controls::AsGlyphs);
}

std::string HeadlessBackend::TextAtInput(std::size_t input, int row, int column, int length) const {
  std::string bytes;
  for (int c = column; c < column + length; ++c) {
    bytes.push_back(static_cast<char>(screensAtInput_.at(input)[row - 1][c - 1].ch));
  }
  return Cp437ToUtf8(bytes, Cp437Controls::AsGlyphs);
}

std::string HeadlessBackend::Text(int row, int column, int length) const {
  return Cp437ToUtf8(
      RowBytes(row).substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(length)),
      Cp437Controls::AsGlyphs);
}

}  // namespace ohmara
