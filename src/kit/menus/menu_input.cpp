// Working the menu bar: F10 or Alt+letter reaches it, the arrow keys move about it, Enter or a
// hot letter picks, Escape leaves; a click on a title opens its menu, a click on an entry picks
// it and a click anywhere else closes the menus.
#include <algorithm>

#include "kit/core/keys.h"
#include "kit/menus/menu_bar.h"
#include "kit/menus/menu_letters.h"

namespace ohmara {
namespace {

using namespace keys;

}  // namespace

int KitMenuBar::OfferInput(const InputEvent& input) {
  if (!on_) return kNotTaken;
  switch (input.kind) {
    case InputEvent::Kind::Key:
      return OfferKey(input.key);
    case InputEvent::Kind::Mouse:
      return OfferMouse(input);
    case InputEvent::Kind::Resize:
      break;
  }
  return kNotTaken;
}

int KitMenuBar::OfferKey(int key) {
  const int altLetter = AltKeyCharacter(key);
  if (mode_ == Mode::Idle) {
    if (key == kF10 && !titles_.empty()) {
      Enter(titles_.front().slot, dropDown_);
      return kConsumed;
    }
    const int slot = altLetter != 0 ? TitleWithHotLetter(altLetter) : 0;
    if (slot == 0) return kNotTaken;
    Enter(slot, true);
    return kConsumed;
  }

  // On the bar, every key is the menus' until they are left.
  if (key == kF1) return kEventHelp;
  if (key == kF10) {
    Leave();
    return kConsumed;
  }
  if (key == kLeft || key == kRight) {
    MoveTitle(key == kLeft ? -1 : 1);
    return kConsumed;
  }
  if (mode_ == Mode::Bar) {
    const int slot = TitleWithHotLetter(altLetter != 0 ? altLetter : key);
    if (slot != 0) {
      Enter(slot, true);
    } else if (key == kEnter || key == kDown || key == kUp) {
      OpenPullDown();
    } else if (key == kEscape) {
      Leave();
    }
    return kConsumed;
  }

  // A menu is open.
  const Menu* menu = Current();
  const int count = menu == nullptr ? 0 : EntryCount(*menu);
  const int before = entry_;
  if (key == kUp || key == kDown) {
    MoveEntry(key == kUp ? -1 : 1, entry_);
  } else if (key == kHome || key == kEnd) {
    MoveEntry(key == kHome ? 1 : -1, key == kHome ? 0 : count + 1);
  } else if (key == kEnter) {
    if (entry_ != 0) return Pick(entry_);
  } else if (key == kEscape) {
    if (dropDown_) {
      Leave();
    } else {
      ClosePullDown();
      UpdateHelp();
    }
    return kConsumed;
  } else if (altLetter != 0) {
    const int slot = TitleWithHotLetter(altLetter);
    const int entry = EntryWithHotLetter(altLetter);
    if (slot != 0 && slot != slot_) {
      Enter(slot, true);
    } else if (entry != 0) {
      return Pick(entry);
    }
    return kConsumed;
  } else if (const int entry = EntryWithHotLetter(key); entry != 0) {
    return Pick(entry);
  }
  if (entry_ != before) {
    DrawPullDown();
    UpdateHelp();
  }
  return kConsumed;
}

int KitMenuBar::OfferMouse(const InputEvent& input) {
  const int row = std::clamp(input.row, 1, kScreenRows);
  const int column = std::clamp(input.column, 1, kScreenColumns);
  switch (input.button) {
    case MouseButton::Left:
      if (input.action == MouseAction::Press) return OfferLeftPress(row, column);
      if (input.action == MouseAction::Release) return OfferLeftRelease(row, column);
      break;
    case MouseButton::Right:
    case MouseButton::Middle:
      if (mode_ == Mode::Idle) return kNotTaken;
      // Another button only closes the menus.
      if (input.action == MouseAction::Press) Leave();
      return kConsumed;
    case MouseButton::None:
      break;
  }
  if (mode_ == Mode::Idle) return kNotTaken;
  if (leftDown_) OfferDrag(row, column);
  return kConsumed;
}

int KitMenuBar::OfferLeftPress(int row, int column) {
  const int slot = TitleAt(row, column);
  if (mode_ == Mode::Idle) {
    if (slot == 0) return kNotTaken;
    Enter(slot, true);
    leftDown_ = true;
    return kConsumed;
  }
  if (slot != 0) {
    if (slot == slot_ && mode_ == Mode::PullDown) {
      // A click on the open menu's title closes it again.
      Leave();
      ignoreRelease_ = true;
      return kConsumed;
    }
    Enter(slot, true);
    leftDown_ = true;
    return kConsumed;
  }
  if (mode_ == Mode::PullDown && box_.shown && box_.frame.Contains(row, column)) {
    Highlight(EntryAt(row, column));
    leftDown_ = true;
    return kConsumed;
  }
  Leave();
  ignoreRelease_ = true;
  return kConsumed;
}

int KitMenuBar::OfferLeftRelease(int row, int column) {
  if (ignoreRelease_) {
    ignoreRelease_ = false;
    return kConsumed;
  }
  const bool pressedHere = leftDown_;
  leftDown_ = false;
  if (mode_ == Mode::Idle) return pressedHere ? kConsumed : kNotTaken;
  // Only a press the menus took picks: not one that began before they opened.
  const int entry = pressedHere ? EntryAt(row, column) : 0;
  if (entry != 0 && Selectable(entry)) return Pick(entry);
  return kConsumed;
}

void KitMenuBar::OfferDrag(int row, int column) {
  const int slot = TitleAt(row, column);
  if (slot != 0 && slot != slot_) {
    Enter(slot, true);
    leftDown_ = true;
    return;
  }
  if (const int entry = EntryAt(row, column); entry != 0) Highlight(entry);
}

}  // namespace ohmara
