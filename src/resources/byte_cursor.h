#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ohmara {

// Reads little-endian values from a file's bytes, never past their end. Whatever runs past the
// end, or is otherwise malformed, ends the program through Fatal with a message that starts with
// the context ("HOMEVOLT.API: form 3") and says what was being read.
class ByteCursor {
 public:
  ByteCursor(std::string_view bytes, std::size_t offset, std::string context);

  std::uint8_t U8(std::string_view what);
  std::uint16_t U16(std::string_view what);
  std::int16_t I16(std::string_view what);
  std::uint32_t U32(std::string_view what);
  std::string_view Take(std::size_t length, std::string_view what);

  std::size_t Offset() const { return offset_; }
  std::size_t Remaining() const { return bytes_.size() - offset_; }
  const std::string& Context() const { return context_; }

  [[noreturn]] void Damaged(std::string_view why) const;

 private:
  std::string_view bytes_;
  std::size_t offset_;
  std::string context_;
};

}  // namespace ohmara
