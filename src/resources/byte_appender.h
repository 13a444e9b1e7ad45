#pragma once

#include <cstdint>
#include <string>

namespace ohmara {

// Little-endian values appended to a file's bytes, and patched in place once positions are known.
inline void AppendU8(std::string& out, unsigned value) { out += static_cast<char>(value & 0xFF); }

inline void AppendU16(std::string& out, unsigned value) {
  AppendU8(out, value);
  AppendU8(out, value >> 8);
}

inline void AppendI16(std::string& out, std::int16_t value) {
  AppendU16(out, static_cast<std::uint16_t>(value));
}

inline void AppendU32(std::string& out, std::uint32_t value) {
  AppendU16(out, value & 0xFFFF);
  AppendU16(out, value >> 16);
}

inline void PutU16(std::string& out, std::size_t offset, unsigned value) {
  out[offset] = static_cast<char>(value & 0xFF);
  out[offset + 1] = static_cast<char>(value >> 8 & 0xFF);
}

inline void PutU32(std::string& out, std::size_t offset, std::uint32_t value) {
  PutU16(out, offset, value & 0xFFFF);
  PutU16(out, offset + 2, value >> 16);
}

}  // namespace ohmara
