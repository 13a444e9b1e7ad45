// Boxes the kit puts up for itself (dialogs, the calculator) above all windows.
#include <algorithm>

#include "kit/core/window_kit.h"

namespace ohmara {

KitWindow MakeLooseWindow(int rows, int columns, int colour, int borderStyle, int shadowPosition) {
  KitWindow w;
  w.open = true;
  w.rows = std::clamp(rows, 3, kScreenRows);
  w.columns = std::clamp(columns, 3, kScreenColumns);
  w.colour = colour & 0xFF;
  w.textColour = w.colour;
  w.borderStyle = borderStyle;
  w.shadowPosition = shadowPosition;
  w.imageRows = w.rows - 2;
  w.imageColumns = w.columns - 2;
  w.image.assign(static_cast<std::size_t>(w.imageRows * w.imageColumns),
                 Cell{' ', static_cast<unsigned char>(w.colour)});
  return w;
}

void WindowKit::ShowLooseWindow(KitWindow& w, int row, int column) {
  int top = row == 0 ? (kScreenRows - w.rows) / 2 + 1 : row;
  int left = column == 0 ? (kScreenColumns - w.columns) / 2 + 1 : column;
  top = std::clamp(top, 1, kScreenRows - w.rows + 1);
  left = std::clamp(left, 1, kScreenColumns - w.columns + 1);
  w.frame = {top, left, top + w.rows - 1, left + w.columns - 1};
  const ShadowRects shadow = ShadowOf(w.frame, w.shadowPosition);
  w.beneathRect = w.frame;
  for (const ScreenRect& r : {shadow.side, shadow.edge}) {
    if (r.Empty()) continue;
    w.beneathRect = {std::min(w.beneathRect.top, r.top), std::min(w.beneathRect.left, r.left),
                     std::max(w.beneathRect.bottom, r.bottom),
                     std::max(w.beneathRect.right, r.right)};
  }
  SaveBeneath(w);
  DrawWindow(w);
  w.shown = true;
  looseRects_.push_back(w.beneathRect);
}

void WindowKit::HideLooseWindow(KitWindow& w) {
  if (!w.shown) return;
  RestoreBeneath(w);
  w.shown = false;
  const auto it = std::find(looseRects_.rbegin(), looseRects_.rend(), w.beneathRect);
  if (it != looseRects_.rend()) looseRects_.erase(std::next(it).base());
}

}  // namespace ohmara
