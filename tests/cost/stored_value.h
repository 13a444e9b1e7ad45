#pragma once

namespace ohmara {

// Record fields are packed and may sit at odd addresses, where gtest's comparisons, which take
// references, would read them misaligned: tests compare a copy.
template <class T>
T Stored(T value) {
  return value;
}

}  // namespace ohmara
