#include "kit/menus/menu_layout.h"

#include <algorithm>

namespace ohmara {
namespace {

constexpr int kFirstTitleColumn = 3;
constexpr int kTitleGap = 2;
constexpr int kPullDownTop = 2;

}  // namespace

ScreenRect TitlePlace::Rect() const {
  return {1, std::max(1, column - 1), 1, std::min(kScreenColumns, column + length)};
}

std::vector<TitlePlace> PlaceTitles(const MenuTable& table) {
  std::vector<TitlePlace> places;
  int column = kFirstTitleColumn;
  for (int slot = 1; slot <= table.Count(); ++slot) {
    const Menu* menu = table.At(slot);
    if (menu == nullptr || menu->items.empty()) continue;
    if (column > kScreenColumns) break;
    const int length = static_cast<int>(menu->items[0].text.size());
    places.push_back({slot, column, std::min(length, kScreenColumns - column + 1)});
    column += length + kTitleGap;
  }
  return places;
}

int EntryCount(const Menu& menu) { return std::max(0, static_cast<int>(menu.items.size()) - 1); }

ScreenRect PullDownFrame(const TitlePlace& title, const Menu& menu) {
  const int width = std::clamp(menu.textWidth + 4, 4, kScreenColumns);
  const int height = std::min(EntryCount(menu) + 2, kScreenRows - kPullDownTop + 1);
  const int left = std::clamp(title.column - 1, 1, kScreenColumns - width + 1);
  return {kPullDownTop, left, kPullDownTop + height - 1, left + width - 1};
}

int EntryAtRow(const ScreenRect& frame, const Menu& menu, int row, int column) {
  if (!frame.Contains(row, column) || column == frame.left || column == frame.right) return 0;
  const int entry = row - frame.top;
  return entry >= 1 && entry <= EntryCount(menu) ? entry : 0;
}

}  // namespace ohmara
