// Writing straight onto the screen, over whatever windows show there.
#include <algorithm>

#include "kit/core/window_kit.h"

namespace ohmara {

void WindowKit::WriteScreenText(int row, int column, int attribute, std::string_view text) {
  if (row < 1 || row > kScreenRows) return;
  for (char ch : text) {
    if (column > kScreenColumns) break;
    if (column >= 1) {
      screen_[row - 1][column - 1] = {static_cast<unsigned char>(ch),
                                      static_cast<unsigned char>(attribute)};
    }
    ++column;
  }
}

void WindowKit::FillScreen(int top, int left, int bottom, int right, unsigned char character,
                           int attribute) {
  top = std::max(top, 1);
  left = std::max(left, 1);
  bottom = std::min(bottom, kScreenRows);
  right = std::min(right, kScreenColumns);
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      screen_[row - 1][column - 1] = {character, static_cast<unsigned char>(attribute)};
    }
  }
}

void WindowKit::ClearScreen() {
  FillScreen(1, 1, kScreenRows, kScreenColumns, ' ', 7);
  screenCursorRow_ = 1;
  screenCursorColumn_ = 1;
}

}  // namespace ohmara
