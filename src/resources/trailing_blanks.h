#pragma once

#include <string_view>

namespace ohmara {

// The text without the blanks that pad it on the right.
inline std::string_view WithoutTrailingBlanks(std::string_view text) {
  std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

}  // namespace ohmara
