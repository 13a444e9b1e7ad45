#include "resources/byte_cursor.h"

#include "base/fatal.h"

namespace ohmara {

ByteCursor::ByteCursor(std::string_view bytes, std::size_t offset, std::string context)
    : bytes_(bytes), offset_(offset), context_(std::move(context)) {
  if (offset_ > bytes_.size()) Damaged("its data starts beyond the end of the file");
}

std::string_view ByteCursor::Take(std::size_t length, std::string_view what) {
  if (length > Remaining()) {
    Damaged(std::string(what) + " runs past the end of the file");
  }
  std::string_view taken = bytes_.substr(offset_, length);
  offset_ += length;
  return taken;
}

std::uint8_t ByteCursor::U8(std::string_view what) {
  return static_cast<std::uint8_t>(Take(1, what)[0]);
}

std::uint16_t ByteCursor::U16(std::string_view what) {
  std::string_view b = Take(2, what);
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[0]) |
                                    static_cast<unsigned char>(b[1]) << 8);
}

std::int16_t ByteCursor::I16(std::string_view what) { return static_cast<std::int16_t>(U16(what)); }

std::uint32_t ByteCursor::U32(std::string_view what) {
  std::string_view b = Take(4, what);
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(b[i]);
  return value;
}

void ByteCursor::Damaged(std::string_view why) const {
  Fatal(context_ + " is damaged: " + std::string(why));
}

}  // namespace ohmara
