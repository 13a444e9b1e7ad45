#include "kit/menus/menu_letters.h"

#include <cctype>

namespace ohmara {

bool IsHotLetter(int key, unsigned char hot) {
  if (hot == 0 || hot == ' ' || key <= 0 || key > 255) return false;
  return std::toupper(key) == std::toupper(hot);
}

std::size_t HotLetterPosition(std::string_view text, unsigned char hot, std::size_t from) {
  for (std::size_t i = from; i < text.size(); ++i) {
    if (IsHotLetter(static_cast<unsigned char>(text[i]), hot)) return i;
  }
  return std::string_view::npos;
}

}  // namespace ohmara
