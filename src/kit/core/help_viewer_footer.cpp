#include "kit/core/help_viewer_footer.h"

#include <string>

namespace ohmara {
namespace {

void Put(ScreenCells& screen, const ScreenRect& clip, int row, int column, std::string_view text,
         int attribute) {
  for (char ch : text) {
    if (clip.Contains(row, column)) {
      screen[row - 1][column - 1] = {static_cast<unsigned char>(ch),
                                     static_cast<unsigned char>(attribute)};
    }
    ++column;
  }
}

}  // namespace

ScreenRect DrawViewerFooter(ScreenCells& screen, const KitWindow& window) {
  const ScreenRect inside = window.InsideRect();
  const ScreenRect& frame = window.frame;
  const int lineRow = frame.bottom - 2;  // the third row from the bottom
  const int okRow = frame.bottom - 1;
  const int colour = window.colour;
  const std::string line(static_cast<std::size_t>(inside.Columns()), '\xC4');
  Put(screen, inside, lineRow, inside.left, line, colour);
  Put(screen, inside, okRow, inside.left, std::string(line.size(), ' '), colour);

  constexpr std::string_view kOk = "< Ok >";
  const bool scrolls = window.imageRows > inside.Rows();
  const int okColumn =
      scrolls ? inside.left : inside.left + (inside.Columns() - static_cast<int>(kOk.size())) / 2;
  Put(screen, inside, okRow, okColumn, kOk, colour);
  if (scrolls) {
    std::string hint;
    if (window.scrollRow == 0) {
      hint = std::string(9, ' ') + "\x19, PgDn";
    } else if (window.scrollRow >= window.MaxScrollRow()) {
      hint = std::string(9, ' ') + "\x18, PgUp";
    } else {
      hint = "\x18, \x19, PgUp, PgDn";
    }
    Put(screen, inside, okRow, frame.right - 18, hint, colour);
  }
  return {okRow, okColumn, okRow, okColumn + static_cast<int>(kOk.size()) - 1};
}

}  // namespace ohmara
