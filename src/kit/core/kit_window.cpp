#include "kit/core/kit_window.h"

#include <algorithm>

#include "kit/core/kit.h"

namespace ohmara {

bool KitWindow::HasBorder() const { return (options & kOptionNoBorder) == 0; }

ScreenRect KitWindow::InsideRect() const {
  const int b = BorderWidth();
  return {frame.top + b, frame.left + b, frame.bottom - b, frame.right - b};
}

int KitWindow::MaxScrollRow() const { return std::max(0, imageRows - InsideRect().Rows()); }

int KitWindow::MaxScrollColumn() const {
  return std::max(0, imageColumns - InsideRect().Columns());
}

namespace {

ScreenRect ClipToScreen(ScreenRect r) {
  r.top = std::max(r.top, 1);
  r.left = std::max(r.left, 1);
  r.bottom = std::min(r.bottom, kScreenRows);
  r.right = std::min(r.right, kScreenColumns);
  return r;
}

}  // namespace

ShadowRects ShadowOf(const ScreenRect& f, int position) {
  // A side strip two columns wide, one row off the frame, and an edge strip one row high.
  ShadowRects s;
  const bool right = position == kShadowRightBelow || position == kShadowRightAbove;
  const bool below = position == kShadowLeftBelow || position == kShadowRightBelow;
  if (position < kShadowLeftBelow || position > kShadowRightAbove) {
    s.side = {1, 1, 0, 0};
    s.edge = {1, 1, 0, 0};
    return s;
  }
  const int sideTop = below ? f.top + 1 : f.top - 1;
  const int sideBottom = below ? f.bottom + 1 : f.bottom - 1;
  s.side = right ? ScreenRect{sideTop, f.right + 1, sideBottom, f.right + 2}
                 : ScreenRect{sideTop, f.left - 2, sideBottom, f.left - 1};
  const int edgeRow = below ? f.bottom + 1 : f.top - 1;
  s.edge = right ? ScreenRect{edgeRow, f.left + 2, edgeRow, f.right}
                 : ScreenRect{edgeRow, f.left, edgeRow, f.right - 2};
  s.side = ClipToScreen(s.side);
  s.edge = ClipToScreen(s.edge);
  return s;
}

}  // namespace ohmara
