#include "kit/menus/menu_letters.h"

#include <cctype>

#include "kit/core/backend.h"

namespace ohmara {
namespace {

// Alt+letter keys report the letter's scan code, row by row of the keyboard.
constexpr std::string_view kScanRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
constexpr int kScanRowStart[] = {16, 30, 44};
constexpr int kAltOne = 120;  // Alt+1 .. Alt+9, then Alt+0

}  // namespace

bool IsHotLetter(int key, unsigned char hot) {
  if (hot == 0 || hot == ' ' || key <= 0 || key > 255) return false;
  return std::toupper(key) == std::toupper(hot);
}

int AltKeyLetter(int key) {
  if (key < kExtendedKey) return 0;
  const int scan = key - kExtendedKey;
  for (int r = 0; r < 3; ++r) {
    const int at = scan - kScanRowStart[r];
    if (at >= 0 && at < static_cast<int>(kScanRows[r].size())) return kScanRows[r][at];
  }
  if (scan >= kAltOne && scan < kAltOne + 9) return '1' + (scan - kAltOne);
  if (scan == kAltOne + 9) return '0';
  return 0;
}

std::size_t HotLetterPosition(std::string_view text, unsigned char hot, std::size_t from) {
  for (std::size_t i = from; i < text.size(); ++i) {
    if (IsHotLetter(static_cast<unsigned char>(text[i]), hot)) return i;
  }
  return std::string_view::npos;
}

}  // namespace ohmara
