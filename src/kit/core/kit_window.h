#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/core/backend.h"

namespace ohmara {

// A rectangle on the screen, rows and columns counting from 1, bounds included.
struct ScreenRect {
  int top = 1, left = 1, bottom = 0, right = 0;
  int Rows() const { return bottom - top + 1; }
  int Columns() const { return right - left + 1; }
  bool Empty() const { return bottom < top || right < left; }
  bool Contains(int row, int column) const {
    return row >= top && row <= bottom && column >= left && column <= right;
  }
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// One window of the kit: its image (the inside, which may be larger than the part shown), where
// it stands and what lay beneath it.
struct KitWindow {
  std::uint64_t serial = 0;  // tells this window from an earlier one with the same handle
  bool open = false;
  bool shown = false;
  int rows = 0, columns = 0;  // outer size of the whole window
  int colour = 7;
  int textColour = 7;
  int borderStyle = 0;
  int shadowPosition = 0;
  int openingEffect = 0;
  int options = 0;
  std::string title;
  int titlePosition = 0;
  bool helpPage = false;     // a help page marked for the viewer
  bool footerShown = false;  // the viewer's footer is drawn over its bottom rows

  int imageRows = 0, imageColumns = 0;
  std::vector<Cell> image;
  int cursorRow = 1, cursorColumn = 1;  // inside the image, counting from 1

  // Where it is shown: the outer rectangle of the visible part and the first image row and
  // column it shows (counting from 0).
  ScreenRect frame;
  int scrollRow = 0, scrollColumn = 0;

  // What lay beneath the frame and the shadow when it was shown.
  ScreenRect beneathRect;
  std::vector<Cell> beneath;

  bool HasBorder() const;
  int BorderWidth() const { return HasBorder() ? 1 : 0; }
  // The visible part of the image on the screen.
  ScreenRect InsideRect() const;
  Cell& ImageAt(int row, int column) { return image[row * imageColumns + column]; }
  const Cell& ImageAt(int row, int column) const { return image[row * imageColumns + column]; }
  int MaxScrollRow() const;
  int MaxScrollColumn() const;
};

// The shadow rectangles of a window at frame: the side strip and the bottom or top strip,
// clipped to the screen.
struct ShadowRects {
  ScreenRect side, edge;
};
ShadowRects ShadowOf(const ScreenRect& frame, int position);

// A box the kit puts up for itself above every window without taking a handle (a dialog, the
// calculator, a menu): its image blank in colour, shown with WindowKit::ShowLooseWindow.
KitWindow MakeLooseWindow(int rows, int columns, int colour, int borderStyle, int shadowPosition);

}  // namespace ohmara
