#pragma once

#include <cstdint>

namespace ohmara {

// Below this many free bytes on the current drive no file is written.
inline constexpr std::uint64_t kLeastFreeBytes = 5000;

// True when the current drive has room for a file. Otherwise shows the disk-space notice with
// the drive's size and free space until a key is pressed (the key stays for the caller's next
// read) and gives false. A drive whose figures cannot be had counts as having room: writing
// then reports its own failure.
bool EnsureDiskRoom();

}  // namespace ohmara
