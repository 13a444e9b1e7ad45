#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "resources/load_status.h"
#include "resources/screen_definition_file.h"

namespace ohmara {

// The menus of the menu bar by slot (1 up to the kit's menu capacity) and the colour set they are
// drawn in. The bar shows slots 1 to Count(); a slot no menu was loaded into shows nothing.
class MenuTable {
 public:
  // Empties every slot and forgets the colour set.
  void Reset();
  // Slot 0 empties the whole table; any other slot only that one.
  void Clear(int slot);

  // The loaders change nothing unless the status is Ok. More menus or entries than the table
  // holds is malformed fixed data: the program ends with a message naming the entry.
  LoadStatus LoadBar(std::string_view fileName, int number, int menuCapacity, int itemCapacity);
  LoadStatus LoadMenu(std::string_view fileName, int number, int slot, int menuCapacity,
                      int itemCapacity);
  LoadStatus LoadColours(std::string_view fileName, int number);

  int Count() const { return count_; }
  // The menu in a slot, nullptr when the slot is empty or beyond the bar.
  const Menu* At(int slot) const;
  // The loaded colour set, none before the first load.
  const std::optional<ColourSet>& Colours() const { return colours_; }

 private:
  void Put(int slot, Menu menu);

  int count_ = 0;
  std::vector<std::optional<Menu>> slots_;  // index = slot - 1
  std::optional<ColourSet> colours_;
};

}  // namespace ohmara
