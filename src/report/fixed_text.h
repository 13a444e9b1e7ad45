#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace ohmara {

// Fixed-length record texts: a shorter value is padded with blanks on the right, a longer one
// is cut. The bytes are code page 437 and may hold code 0 where nothing was ever stored.
template <std::size_t N>
void StoreText(char (&field)[N], std::string_view value) {
  const std::size_t n = std::min(N, value.size());
  std::memcpy(field, value.data(), n);
  std::memset(field + n, ' ', N - n);
}

template <std::size_t N>
std::string_view TextOf(const char (&field)[N]) {
  return std::string_view(field, N);
}

}  // namespace ohmara
