#include "kit/menus/menu_table.h"

#include <string>

#include "base/fatal.h"

namespace ohmara {
namespace {

std::string Name(std::string_view fileName) {
  const std::size_t end = fileName.find_last_not_of(' ');
  return std::string(fileName.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

void CheckEntries(const Menu& menu, std::string_view fileName, const std::string& what,
                  int itemCapacity) {
  const int entries = static_cast<int>(menu.items.size()) - 1;
  if (entries > itemCapacity) {
    Fatal(Name(fileName) + ": " + what + " has " + std::to_string(entries) +
          " entries; a menu holds at most " + std::to_string(itemCapacity));
  }
}

}  // namespace

void MenuTable::Reset() {
  Clear(0);
  colours_.reset();
}

void MenuTable::Clear(int slot) {
  if (slot == 0) {
    slots_.clear();
    count_ = 0;
    return;
  }
  if (slot < 1 || slot > static_cast<int>(slots_.size())) return;
  slots_[static_cast<std::size_t>(slot - 1)].reset();
  while (count_ > 0 && At(count_) == nullptr) --count_;
}

const Menu* MenuTable::At(int slot) const {
  if (slot < 1 || slot > count_ || slot > static_cast<int>(slots_.size())) return nullptr;
  const std::optional<Menu>& menu = slots_[static_cast<std::size_t>(slot - 1)];
  return menu ? &*menu : nullptr;
}

void MenuTable::Put(int slot, Menu menu) {
  if (static_cast<int>(slots_.size()) < slot) slots_.resize(static_cast<std::size_t>(slot));
  slots_[static_cast<std::size_t>(slot - 1)] = std::move(menu);
}

LoadStatus MenuTable::LoadBar(std::string_view fileName, int number, int menuCapacity,
                              int itemCapacity) {
  Loaded<MenuBar> loaded = LoadMenuBarEntry(fileName, number);
  if (loaded.status != LoadStatus::Ok) return loaded.status;
  const std::string bar = "menu bar " + std::to_string(number);
  const int menus = static_cast<int>(loaded.entry.menus.size());
  if (menus > menuCapacity) {
    Fatal(Name(fileName) + ": " + bar + " has " + std::to_string(menus) +
          " menus; the menu table holds " + std::to_string(menuCapacity));
  }
  for (int m = 0; m < menus; ++m) {
    CheckEntries(loaded.entry.menus[static_cast<std::size_t>(m)], fileName,
                 "menu " + std::to_string(m + 1) + " of " + bar, itemCapacity);
  }
  for (int m = 0; m < menus; ++m) {
    Put(m + 1, std::move(loaded.entry.menus[static_cast<std::size_t>(m)]));
  }
  count_ = menus;
  return LoadStatus::Ok;
}

LoadStatus MenuTable::LoadMenu(std::string_view fileName, int number, int slot, int menuCapacity,
                               int itemCapacity) {
  Loaded<Menu> loaded = LoadMenuEntry(fileName, number);
  if (loaded.status != LoadStatus::Ok) return loaded.status;
  if (slot > menuCapacity) {
    Fatal(Name(fileName) + ": menu " + std::to_string(number) + " cannot go into menu slot " +
          std::to_string(slot) + "; the menu table holds " + std::to_string(menuCapacity));
  }
  CheckEntries(loaded.entry, fileName, "menu " + std::to_string(number), itemCapacity);
  Put(slot, std::move(loaded.entry));
  if (slot > count_) count_ = slot;
  return LoadStatus::Ok;
}

LoadStatus MenuTable::LoadColours(std::string_view fileName, int number) {
  Loaded<ColourSet> loaded = LoadColourSetEntry(fileName, number);
  if (loaded.status == LoadStatus::Ok) colours_ = loaded.entry;
  return loaded.status;
}

}  // namespace ohmara
