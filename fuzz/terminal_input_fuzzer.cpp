// Feeds byte streams to the terminal input decoder as ncurses would hand them over: characters,
// key codes, mouse reports, resizes and pauses. Every event that comes out must be a PC key
// code or a mouse event on the 80 x 25 screen, and the decoder must stop when the input does.
#define NCURSES_NOMACROS
#include <curses.h>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "kit/terminal/input_decoder.h"

namespace {

using namespace ohmara;

// The stream's encoding: 0xF0 and three bytes a wide character; 0xF1 and two bytes a key code;
// 0xF2, a count and that many six-byte reports a KEY_MOUSE; 0xF3 a resize; 0xF4 a pause (a
// read that times out); any other byte that character.
class FuzzedSource : public RawInputSource {
 public:
  FuzzedSource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool Done() const { return at_ >= size_; }

  std::optional<RawInput> Read(int) override {
    if (Done()) return std::nullopt;
    const std::uint8_t b = Byte();
    switch (b) {
      case 0xF0: {
        const unsigned ch = (Byte() << 16 | Byte() << 8 | Byte()) % 0x110000;
        return RawInput{false, ch};
      }
      case 0xF1: {
        const unsigned code = (Byte() << 8 | Byte()) % (KEY_MAX + 0x1100);
        return RawInput{true, code};
      }
      case 0xF2: {
        reports_.clear();
        for (int n = Byte() % 4; n > 0; --n) {
          MouseReport report;
          report.buttonState =
              static_cast<std::uint32_t>(Byte()) << 24 | Byte() << 16 | Byte() << 8 | Byte();
          report.y = static_cast<std::int8_t>(Byte());
          report.x = static_cast<std::int8_t>(Byte());
          reports_.push_back(report);
        }
        return RawInput{true, KEY_MOUSE};
      }
      case 0xF3:
        return RawInput{true, KEY_RESIZE};
      case 0xF4:
        return std::nullopt;
      default:
        return RawInput{false, b};
    }
  }

  std::vector<MouseReport> TakeMouseReports() override { return std::exchange(reports_, {}); }

 private:
  unsigned Byte() { return at_ < size_ ? data_[at_++] : 0; }

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
  std::vector<MouseReport> reports_;
};

void Check(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::Key:
      if (event.key < 1 || event.key > kExtendedKey + 0xFF) __builtin_trap();
      break;
    case InputEvent::Kind::Mouse:
      if (event.row < 1 || event.row > kScreenRows) __builtin_trap();
      if (event.column < 1 || event.column > kScreenColumns) __builtin_trap();
      break;
    case InputEvent::Kind::Resize:
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<DefinedKey> defined = {{KEY_MAX + 0x1000, ExtendedKey(119)},
                                           {KEY_MAX + 1, ExtendedKey(117)}};
  FuzzedSource source(data, size);
  InputDecoder decoder(source, defined);
  // Every read takes at least one byte, so the loop ends with the input.
  for (std::size_t reads = 0; !source.Done(); ++reads) {
    if (reads > size) __builtin_trap();
    if (const std::optional<RawInput> raw = source.Read(-1)) {
      const DecodedInput decoded = decoder.Decode(*raw);
      if (decoded.event) Check(*decoded.event);
    }
    std::size_t pending = 0;
    while (const std::optional<InputEvent> event = decoder.TakePending()) {
      Check(*event);
      if (++pending > 4 * 6 * 2) __builtin_trap();  // three buttons, two events, four reports
    }
  }
  return 0;
}
