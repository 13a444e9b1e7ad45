#pragma once

#include <cstddef>

namespace ohmara {

// Offsets and sizes of the help file and of a stored screen.
constexpr std::size_t kHelpScreenCountOffset = 80;
constexpr std::size_t kHelpIndexOffset = 82;
constexpr std::size_t kHelpIndexEntrySize = 4;
constexpr std::size_t kScreenHeaderSize = 20;
// The most a stored screen can take: header, a 255-byte title and two streams of 65535 bytes.
constexpr std::size_t kLargestScreen = kScreenHeaderSize + 255 + 2 * 0xFFFF;

// Packed word at the start of a screen.
constexpr unsigned kBorderStyleMask = 0xF;
constexpr unsigned kShadowShift = 4;
constexpr unsigned kShadowMask = 0x3;
constexpr unsigned kEffectShift = 6;
constexpr unsigned kEffectMask = 0xF;
constexpr unsigned kHelpPageBit = 1u << 14;

}  // namespace ohmara
