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

// The name clean-up every schedule applies before a name is reported: leading blanks go (the
// text is stored back, so blanks pad it on the right); a name that then starts with a code below
// 33 (a blank, or code 0 of a name never typed into) becomes all blanks.
template <std::size_t N>
void NormaliseUnitName(char (&name)[N]) {
  std::string_view text(name, N);
  const std::size_t first = text.find_first_not_of(' ');
  if (first != 0) {
    char trimmed[N];
    const std::string_view rest = first == std::string_view::npos ? "" : text.substr(first);
    std::memcpy(trimmed, rest.data(), rest.size());
    StoreText(name, std::string_view(trimmed, rest.size()));
  }
  if (static_cast<unsigned char>(name[0]) < 33) StoreText(name, "   ");
}

}  // namespace ohmara
