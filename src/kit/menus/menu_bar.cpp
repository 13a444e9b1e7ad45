// The menu bar's state: its table, on and off, and which title and entry are highlighted.
#include "kit/menus/menu_bar.h"

#include "kit/menus/menu_letters.h"

namespace ohmara {

void KitMenuBar::Reset() {
  Off();
  table_.Reset();
  titles_.clear();
}

void KitMenuBar::Clear(int slot) {
  Leave();
  table_.Clear(slot);
  titles_ = PlaceTitles(table_);
  if (on_) DrawBar();
}

void KitMenuBar::Load(std::string_view fileName, int number, int kind) {
  Leave();
  const KitCapacities& capacities = kit_.Capacities();
  LoadStatus status = LoadStatus::EntryNotFound;
  if (kind == 0) {
    status = table_.LoadBar(fileName, number, capacities.menus, capacities.menuItems);
  } else if (kind > 0) {
    status = table_.LoadMenu(fileName, number, kind, capacities.menus, capacities.menuItems);
  } else if (kind == -1) {
    status = table_.LoadColours(fileName, number);
  } else if (kind == -2) {
    status = LoadWordEntry(fileName, number).status;
  }
  kit_.SetLoadStatus(static_cast<int>(status));
  titles_ = PlaceTitles(table_);
  if (on_) DrawBar();
}

void KitMenuBar::SetOptions(bool wrap, bool dropDown) {
  wrap_ = wrap;
  dropDown_ = dropDown;
}

void KitMenuBar::On() {
  on_ = true;
  kit_.SetMenuClient(this);
  DrawBar();
}

void KitMenuBar::Off() {
  Leave();
  if (on_) kit_.SetMenuClient(nullptr);
  on_ = false;
}

void KitMenuBar::Enter(int slot, bool open) {
  if (mode_ == Mode::Idle) helpBefore_ = kit_.HelpContext();
  ClosePullDown();
  slot_ = slot;
  entry_ = 0;
  mode_ = Mode::Bar;
  DrawBar();
  if (open) {
    OpenPullDown();
  } else {
    UpdateHelp();
  }
}

void KitMenuBar::Leave() {
  leftDown_ = false;
  if (mode_ == Mode::Idle) return;
  ClosePullDown();
  mode_ = Mode::Idle;
  slot_ = 0;
  kit_.SetHelpContext(helpBefore_);
  DrawBar();
}

int KitMenuBar::Pick(int entry) {
  const int code = slot_ * 100 + entry;
  Leave();
  kit_.SetMenuCode(code);
  return kEventMenuPicked;
}

void KitMenuBar::OpenPullDown() {
  mode_ = Mode::PullDown;
  entry_ = 0;
  MoveEntry(1, 0);
  DrawPullDown();
  UpdateHelp();
}

void KitMenuBar::ClosePullDown() {
  kit_.HideLooseWindow(box_);
  if (mode_ == Mode::PullDown) mode_ = Mode::Bar;
  entry_ = 0;
}

void KitMenuBar::MoveTitle(int step) {
  if (titles_.empty()) return;
  int at = 0;
  for (int i = 0; i < static_cast<int>(titles_.size()); ++i) {
    if (titles_[static_cast<std::size_t>(i)].slot == slot_) at = i;
  }
  const int count = static_cast<int>(titles_.size());
  int next = at + step;
  if (next < 0 || next >= count) {
    if (!wrap_) return;
    next = (next + count) % count;
  }
  Enter(titles_[static_cast<std::size_t>(next)].slot, mode_ == Mode::PullDown);
}

void KitMenuBar::MoveEntry(int step, int from) {
  const Menu* menu = Current();
  if (menu == nullptr) return;
  const int count = EntryCount(*menu);
  int entry = from;
  for (int tries = 0; tries < count; ++tries) {
    entry += step;
    if (entry < 1 || entry > count) {
      if (!wrap_) return;
      entry = entry < 1 ? count : 1;
    }
    if (Selectable(entry)) {
      entry_ = entry;
      return;
    }
  }
}

void KitMenuBar::Highlight(int entry) {
  if (entry == entry_ || !Selectable(entry)) return;
  entry_ = entry;
  DrawPullDown();
  UpdateHelp();
}

void KitMenuBar::UpdateHelp() {
  const Menu* menu = Current();
  if (menu == nullptr) return;
  const int item = mode_ == Mode::PullDown && entry_ > 0 ? entry_ : 0;
  kit_.SetHelpContext(menu->items[static_cast<std::size_t>(item)].helpNumber);
}

bool KitMenuBar::Selectable(int entry) const {
  const Menu* menu = Current();
  if (menu == nullptr || entry < 1 || entry > EntryCount(*menu)) return false;
  const unsigned char state = menu->items[static_cast<std::size_t>(entry)].state;
  return state == static_cast<unsigned char>(MenuItemState::Selectable) ||
         state == static_cast<unsigned char>(MenuItemState::Checked);
}

int KitMenuBar::TitleWithHotLetter(int key) const {
  for (const TitlePlace& title : titles_) {
    if (IsHotLetter(key, table_.At(title.slot)->items[0].hotLetter)) return title.slot;
  }
  return 0;
}

int KitMenuBar::EntryWithHotLetter(int key) const {
  const Menu* menu = Current();
  if (menu == nullptr) return 0;
  for (int entry = 1; entry <= EntryCount(*menu); ++entry) {
    if (Selectable(entry) &&
        IsHotLetter(key, menu->items[static_cast<std::size_t>(entry)].hotLetter)) {
      return entry;
    }
  }
  return 0;
}

int KitMenuBar::TitleAt(int row, int column) const {
  for (const TitlePlace& title : titles_) {
    if (title.Rect().Contains(row, column)) return title.slot;
  }
  return 0;
}

int KitMenuBar::EntryAt(int row, int column) const {
  const Menu* menu = Current();
  if (mode_ != Mode::PullDown || menu == nullptr || !box_.shown) return 0;
  return EntryAtRow(box_.frame, *menu, row, column);
}

const TitlePlace* KitMenuBar::Place(int slot) const {
  for (const TitlePlace& title : titles_) {
    if (title.slot == slot) return &title;
  }
  return nullptr;
}

}  // namespace ohmara
