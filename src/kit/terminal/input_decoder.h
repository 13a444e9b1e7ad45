#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "kit/core/backend.h"
#include "kit/terminal/key_decoder.h"

namespace ohmara {

// What ncurses hands over for one read: a character (isFunctionKey false) or one of its key
// codes (KEY_F(1), KEY_MOUSE, KEY_RESIZE, ...).
struct RawInput {
  bool isFunctionKey = false;
  unsigned ch = 0;
};

// One mouse report as ncurses gives it: button state bits and the position counting from 0.
struct MouseReport {
  std::uint32_t buttonState = 0;
  int y = 0, x = 0;
};

// Where the decoder reads from: ncurses on a real terminal, a byte stream in the fuzz target.
class RawInputSource {
 public:
  virtual ~RawInputSource() = default;
  // Waits at most timeoutMs (0 = just look, negative = no limit); nothing when none came.
  virtual std::optional<RawInput> Read(int timeoutMs) = 0;
  // Every mouse report waiting behind a KEY_MOUSE, oldest first.
  virtual std::vector<MouseReport> TakeMouseReports() = 0;
};

// What one decoded read asks of the backend besides a kit event: the terminal changed size,
// Ctrl+L asks for the whole screen to be drawn again, Ctrl+Z to stop the program for the shell.
enum class TerminalRequest : std::uint8_t { None, Resize, Redraw, Suspend };

struct DecodedInput {
  std::optional<InputEvent> event;
  TerminalRequest request = TerminalRequest::None;
};

// Turns raw reads into the kit's key and mouse events, holding the ones a single read yielded
// beyond the first.
class InputDecoder {
 public:
  // definedKeys may still grow after this is made (the backend fills it once ncurses is up).
  InputDecoder(RawInputSource& source, const std::vector<DefinedKey>& definedKeys)
      : source_(source), definedKeys_(definedKeys) {}

  // An event decoded earlier and not yet handed out.
  std::optional<InputEvent> TakePending();
  // Decodes one raw read (more reads follow at once for Escape and the sequences behind it).
  DecodedInput Decode(const RawInput& raw);

 private:
  std::optional<InputEvent> DecodeAfterEscape();
  std::optional<InputEvent> DecodeKey(const RawInput& raw);
  void DropRestOfSequence(unsigned introducer, RawInput first);

  RawInputSource& source_;
  const std::vector<DefinedKey>& definedKeys_;
  std::deque<InputEvent> pending_;
  bool resizedAfterEscape_ = false;
};

// Control keys the terminal layer answers itself rather than passing to the program.
constexpr unsigned kCtrlL = 12;
constexpr unsigned kCtrlZ = 26;

}  // namespace ohmara
