#include "kit/terminal/input_decoder.h"

#define NCURSES_NOMACROS
#include <curses.h>

#include <utility>

namespace ohmara {
namespace {

InputEvent KeyEvent(int key) {
  InputEvent event;
  event.key = key;
  return event;
}

}  // namespace

std::optional<InputEvent> InputDecoder::TakePending() {
  if (pending_.empty()) return std::nullopt;
  const InputEvent event = pending_.front();
  pending_.pop_front();
  return event;
}

DecodedInput InputDecoder::Decode(const RawInput& raw) {
  DecodedInput decoded;
  if (raw.isFunctionKey && raw.ch == KEY_RESIZE) {
    decoded.request = TerminalRequest::Resize;
    InputEvent resize;
    resize.kind = InputEvent::Kind::Resize;
    decoded.event = resize;
    return decoded;
  }
  if (!raw.isFunctionKey && raw.ch == kCtrlL) {
    decoded.request = TerminalRequest::Redraw;
    return decoded;
  }
  if (!raw.isFunctionKey && raw.ch == kCtrlZ) {
    decoded.request = TerminalRequest::Suspend;
    return decoded;
  }
  decoded.event = DecodeKey(raw);
  if (std::exchange(resizedAfterEscape_, false)) decoded.request = TerminalRequest::Resize;
  return decoded;
}

std::optional<InputEvent> InputDecoder::DecodeKey(const RawInput& raw) {
  if (raw.isFunctionKey) {
    if (raw.ch == KEY_MOUSE) {
      std::vector<InputEvent> events;
      for (const MouseReport& mouse : source_.TakeMouseReports()) {
        const std::vector<InputEvent> decoded = PcMouseEvents(mouse.buttonState, mouse.y, mouse.x);
        events.insert(events.end(), decoded.begin(), decoded.end());
      }
      if (events.empty()) return std::nullopt;
      pending_.insert(pending_.end(), events.begin() + 1, events.end());
      return events.front();
    }
    if (raw.ch == KEY_RESIZE) return std::nullopt;  // only after Escape; the next read sees it
    const std::optional<int> key = PcKeyFromCursesKey(static_cast<int>(raw.ch), definedKeys_);
    if (!key) return std::nullopt;
    return KeyEvent(*key);
  }
  if (raw.ch == 27) return DecodeAfterEscape();
  const std::optional<int> key = PcKeyFromCharacter(static_cast<char32_t>(raw.ch));
  if (!key) return std::nullopt;
  return KeyEvent(*key);
}

// ncurses gives a lone Escape when what follows is no key it knows: Alt+letter (Escape and the
// letter at once), or a sequence of a key the terminal description lacks.
std::optional<InputEvent> InputDecoder::DecodeAfterEscape() {
  const InputEvent escape = KeyEvent(27);
  const std::optional<RawInput> next = source_.Read(0);
  if (!next) return escape;
  if (!next->isFunctionKey) {
    const unsigned ch = next->ch;
    // An introducer with more behind it at once is the sequence of a key that ncurses does not
    // know; on its own it is Alt with that key.
    if (ch == '[' || ch == 'O') {
      if (const std::optional<RawInput> more = source_.Read(0)) {
        DropRestOfSequence(ch, *more);
        return std::nullopt;
      }
    }
    if (const std::optional<int> alt = PcAltKey(static_cast<char32_t>(ch))) return KeyEvent(*alt);
    // Control keys after Escape are keys of their own; they are not asked to redraw or stop.
    if (ch == 27) {
      pending_.push_back(escape);
      return escape;
    }
  }
  if (next->isFunctionKey && next->ch == KEY_RESIZE) {
    InputEvent resize;
    resize.kind = InputEvent::Kind::Resize;
    pending_.push_back(resize);
    resizedAfterEscape_ = true;
    return escape;
  }
  if (std::optional<InputEvent> event = DecodeKey(*next)) pending_.push_back(*event);
  return escape;
}

// The rest of an unknown key's sequence must not arrive as typed characters. SS3 (Escape O) is
// followed by one character; CSI (Escape [) by parameters and one final character from '@' to
// '~'.
void InputDecoder::DropRestOfSequence(unsigned introducer, RawInput raw) {
  for (int count = 0; count < 32; ++count) {
    if (introducer == 'O' || raw.isFunctionKey) return;
    if (raw.ch >= '@' && raw.ch <= '~') return;
    const std::optional<RawInput> next = source_.Read(0);
    if (!next) return;
    raw = *next;
  }
}

}  // namespace ohmara
