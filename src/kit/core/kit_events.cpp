// GetEvent and the one wait of the kit: present the screen, keep the clock, sleep until input,
// the next clock second or the idle deadline.
#include <algorithm>
#include <climits>

#include "kit/core/bios_ticks.h"
#include "kit/core/keys.h"
#include "kit/core/window_kit.h"

namespace ohmara {
namespace {

// The kit's event for a key nobody else took.
int KeyEventCode(int key) {
  switch (key) {
    case keys::kEnter:
      return kEventEnter;
    case keys::kEscape:
      return kEventEscape;
    case keys::kTab:
      return kEventTab;
    case keys::kShiftTab:
      return kEventShiftTab;
    case keys::kF1:
      return kEventHelp;
    case keys::kUp:
      return kEventUp;
    case keys::kDown:
      return kEventDown;
    case keys::kLeft:
      return kEventLeft;
    case keys::kRight:
      return kEventRight;
    case keys::kPageUp:
      return kEventPageUp;
    case keys::kPageDown:
      return kEventPageDown;
    case keys::kHome:
      return kEventHome;
    case keys::kEnd:
      return kEventEnd;
    case keys::kCtrlHome:
      return kEventCtrlHome;
    case keys::kCtrlEnd:
      return kEventCtrlEnd;
    default:
      return kEventOtherKey;
  }
}

constexpr std::int64_t kDoubleClickTicks = 9;

}  // namespace

std::optional<InputEvent> WindowKit::ReadInput(std::optional<std::int64_t> deadlineMs,
                                               bool onClockSecond) {
  for (;;) {
    if (!pending_.empty()) {
      const InputEvent input = pending_.front();
      pending_.pop_front();
      lastActivityTick_ = Ticks();
      Track(input);
      return input;
    }
    UpdateClock();
    Present();
    const std::int64_t now = backend_.NowMilliseconds();
    std::int64_t timeout = -1;
    if (deadlineMs) {
      if (now >= *deadlineMs) return std::nullopt;
      timeout = *deadlineMs - now;
    }
    if (clockOn_) {
      const std::int64_t untilNextSecond = 1000 - std::clamp(backend_.Now().millisecond, 0, 999);
      timeout = timeout < 0 || onClockSecond ? untilNextSecond : std::min(timeout, untilNextSecond);
    }
    const std::optional<InputEvent> input =
        backend_.WaitInput(static_cast<int>(std::min<std::int64_t>(timeout, INT_MAX)));
    if (!input || input->kind == InputEvent::Kind::Resize) continue;
    lastActivityTick_ = Ticks();
    Track(*input);
    return input;
  }
}

void WindowKit::Track(const InputEvent& input) {
  if (input.kind != InputEvent::Kind::Mouse) return;
  mouseRow_ = std::clamp(input.row, 1, kScreenRows);
  mouseColumn_ = std::clamp(input.column, 1, kScreenColumns);
}

std::optional<InputEvent> WindowKit::NextInput(bool reportIdle) {
  if (!reportIdle || idleTicks_ <= 0) return ReadInput(std::nullopt);
  // The first idle event after input comes on time; the others (from the start, and while
  // nothing happens) wait for the clock's second, so that a program left alone wakes once a
  // second.
  const std::optional<InputEvent> input =
      ReadInput(MillisecondsAtTick(lastActivityTick_ + idleTicks_), idleAgain_);
  idleAgain_ = !input;
  if (!input) lastActivityTick_ = Ticks();
  return input;
}

int WindowKit::GetEvent(int selector) {
  if (selector == kMenuCode) return menuCode_;
  if (selector == kHotKeyId) return hotKeyId_;
  if (selector != kWaitEvent) return 0;
  for (;;) {
    if (formClient_ != nullptr) formClient_->BeforeWait();
    const std::optional<InputEvent> input = NextInput(true);
    if (!input) return kEventIdle;
    const int code = DispatchInput(*input);
    if (code > 0) return code;
  }
}

int WindowKit::DispatchInput(const InputEvent& raw) {
  // The menu bar sees everything first.
  if (menuClient_ != nullptr) {
    const int code = menuClient_->OfferInput(raw);
    if (code != EventClient::kNotTaken) return code;
  }
  InputEvent input = raw;
  if (input.kind == InputEvent::Kind::Mouse) {
    int zoneKey = 0;
    const int code = MouseEventCode(input, zoneKey);
    if (zoneKey == 0) {
      if (formClient_ != nullptr) {
        const int formCode = formClient_->OfferInput(input);
        if (formCode != EventClient::kNotTaken) return formCode;
      }
      return code;
    }
    // A click in a mouse zone counts as its key.
    input = InputEvent{};
    input.key = zoneKey;
  }
  if (input.kind != InputEvent::Kind::Key) return 0;
  lastKey_ = input.key;
  for (const HotKey& hotKey : hotKeys_) {
    if (hotKey.key == input.key) {
      hotKeyId_ = hotKey.id;
      return kEventHotKey;
    }
  }
  if (formClient_ != nullptr) {
    const int code = formClient_->OfferInput(input);
    if (code != EventClient::kNotTaken) return code;
  }
  return KeyEventCode(input.key);
}

int WindowKit::MouseEventCode(const InputEvent& input, int& zoneKey) {
  zoneKey = 0;
  const int row = mouseRow_, column = mouseColumn_;
  if (input.button == MouseButton::Right) {
    return input.action == MouseAction::Press ? kEventRightButton : 0;
  }
  if (input.button == MouseButton::Middle) {
    return input.action == MouseAction::Press ? kEventMiddleButton : 0;
  }
  switch (input.action) {
    case MouseAction::Press: {
      leftDown_ = true;
      pressZoneKey_ = MouseZoneKeyAt(row, column);
      if (pressZoneKey_ != 0) return 0;  // the zone acts when the button is released on it
      const std::int64_t now = Ticks();
      const bool twice = row == lastPressRow_ && column == lastPressColumn_ &&
                         now - lastPressTick_ <= kDoubleClickTicks;
      lastPressTick_ = twice ? -100 : now;
      lastPressRow_ = row;
      lastPressColumn_ = column;
      return twice ? kEventLeftDoubleClick : kEventLeftPress;
    }
    case MouseAction::Release: {
      leftDown_ = false;
      const int pressed = pressZoneKey_;
      pressZoneKey_ = 0;
      if (pressed != 0) {
        if (MouseZoneKeyAt(row, column) == pressed) zoneKey = pressed;
        return 0;
      }
      return kEventLeftRelease;
    }
    case MouseAction::Move:
      return leftDown_ && pressZoneKey_ == 0 ? kEventLeftDrag : 0;
  }
  return 0;
}

void WindowKit::DefineHotKey(int id, int key) {
  std::erase_if(hotKeys_, [id](const HotKey& h) { return h.id == id; });
  if (key != 0) hotKeys_.push_back({id, key});
}

bool WindowKit::WaitForKey(int timeoutTicks, bool consume) {
  const std::optional<std::int64_t> deadline =
      timeoutTicks < 0 ? std::nullopt
                       : std::optional<std::int64_t>(MillisecondsAtTick(Ticks() + timeoutTicks));
  for (;;) {
    const std::optional<InputEvent> input = ReadInput(deadline);
    if (!input) return false;
    if (input->kind != InputEvent::Kind::Key) continue;  // mouse clicks do not count
    if (!consume) PushBack(*input);
    return true;
  }
}

bool WindowKit::TakeEscape(int milliseconds) {
  std::deque<InputEvent> kept;
  kept.swap(pending_);
  bool escape = false;
  const auto isEscape = [](const InputEvent& input) {
    return input.kind == InputEvent::Kind::Key && input.key == keys::kEscape;
  };
  if (const auto found = std::find_if(kept.begin(), kept.end(), isEscape); found != kept.end()) {
    kept.erase(found);
    escape = true;
  }
  const std::int64_t deadline = backend_.NowMilliseconds() + std::max(1, milliseconds);
  while (!escape) {
    const std::optional<InputEvent> input = ReadInput(deadline);
    if (!input) break;
    if (isEscape(*input)) {
      escape = true;
    } else {
      kept.push_back(*input);
    }
  }
  kept.insert(kept.end(), pending_.begin(), pending_.end());
  pending_.swap(kept);
  return escape;
}

void WindowKit::Sleep(int milliseconds) {
  const std::int64_t deadline = backend_.NowMilliseconds() + milliseconds;
  for (std::int64_t now = backend_.NowMilliseconds(); now < deadline;
       now = backend_.NowMilliseconds()) {
    if (std::optional<InputEvent> input = backend_.WaitInput(static_cast<int>(deadline - now))) {
      pending_.push_back(*input);
    }
  }
}

}  // namespace ohmara
