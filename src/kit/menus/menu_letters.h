#pragma once

#include <cstddef>
#include <string_view>

namespace ohmara {

// Hot letters of the menu bar.

// True when a typed key is the hot letter, in either case; 0 and a blank are no hot letter.
bool IsHotLetter(int key, unsigned char hot);

// Where the hot letter first stands in a text (either case), from position `from` on; npos when
// it does not.
std::size_t HotLetterPosition(std::string_view text, unsigned char hot, std::size_t from = 0);

}  // namespace ohmara
