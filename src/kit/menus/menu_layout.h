#pragma once

#include <vector>

#include "kit/core/kit_window.h"
#include "kit/menus/menu_table.h"

namespace ohmara {

// Where a menu's title stands on the bar (row 1).
struct TitlePlace {
  int slot = 0;
  int column = 0;  // of the title's first character
  int length = 0;  // characters shown, cut at the screen's edge
  // The title with a blank either side: highlighted, and where a click opens the menu.
  ScreenRect Rect() const;
};

// The titles of the table's menus from column 3, two columns apart; an empty slot takes no room
// and a title that would start beyond the screen is left off.
std::vector<TitlePlace> PlaceTitles(const MenuTable& table);

// The pull-down box of a menu: from row 2 below its title, text width + 4 columns by entries + 2
// rows, moved left as far as it must to stay on the screen.
ScreenRect PullDownFrame(const TitlePlace& title, const Menu& menu);

// Entries shown in the box (1 and up), and the entry on a screen row of it (0 when none).
int EntryCount(const Menu& menu);
int EntryAtRow(const ScreenRect& frame, const Menu& menu, int row, int column);

}  // namespace ohmara
