#pragma once

#include <string_view>
#include <vector>

#include "kit/core/kit_window.h"
#include "kit/core/window_kit.h"
#include "kit/menus/menu_layout.h"
#include "kit/menus/menu_table.h"

namespace ohmara {

// The kit's menu bar on row 1: the table of menus, drawing, and the keys and clicks that work
// it. While it is on, GetEvent offers it every input first; a pick arrives as kEventMenuPicked
// with the code menu x 100 + entry.
class KitMenuBar : public EventClient {
 public:
  explicit KitMenuBar(WindowKit& kit) : kit_(kit) {}

  // Empties the table and switches the bar off (the kit's tables are being made again).
  void Reset() override;
  void Clear(int slot);
  // Kinds: 0 a menu bar, k > 0 a single menu into slot k, -1 a colour set, -2 a word of section 4
  // (read and not used). Sets the kit's load status.
  void Load(std::string_view fileName, int number, int kind);
  // wrap: the arrow keys go round from the last menu or entry to the first. dropDown: reaching
  // the bar opens the menu at once, and Escape leaves the bar; otherwise the title is only
  // highlighted, and Escape in an open menu goes back to it.
  void SetOptions(bool wrap, bool dropDown);
  void On();
  void Off();

  bool IsOn() const { return on_; }
  int OpenMenu() const { return mode_ == Mode::PullDown ? slot_ : 0; }
  int HighlightedTitle() const { return mode_ == Mode::Idle ? 0 : slot_; }
  int HighlightedEntry() const { return mode_ == Mode::PullDown ? entry_ : 0; }

  int OfferInput(const InputEvent& input) override;

 private:
  enum class Mode { Idle, Bar, PullDown };

  int OfferKey(int key);
  int OfferMouse(const InputEvent& input);
  int OfferLeftPress(int row, int column);
  int OfferLeftRelease(int row, int column);
  void OfferDrag(int row, int column);

  // Reaching the bar with a title highlighted, moving about it, and leaving it.
  void Enter(int slot, bool open);
  void Leave();
  int Pick(int entry);
  void OpenPullDown();
  void ClosePullDown();
  void MoveTitle(int step);
  void MoveEntry(int step, int from);
  void Highlight(int entry);
  void UpdateHelp();
  bool Selectable(int entry) const;
  int TitleWithHotLetter(int key) const;
  int EntryWithHotLetter(int key) const;
  int TitleAt(int row, int column) const;
  int EntryAt(int row, int column) const;
  const Menu* Current() const { return table_.At(slot_); }
  const TitlePlace* Place(int slot) const;

  // Drawing (menu_drawing.cpp).
  ColourSet Colours() const;
  void DrawBar();
  void DrawPullDown();

  WindowKit& kit_;
  MenuTable table_;
  std::vector<TitlePlace> titles_;
  bool on_ = false;
  bool wrap_ = true;
  bool dropDown_ = true;

  Mode mode_ = Mode::Idle;
  int slot_ = 0;
  int entry_ = 0;
  KitWindow box_;
  int helpBefore_ = 0;  // the help context to give back when the bar is left

  bool leftDown_ = false;       // a left press the bar took, not yet released
  bool ignoreRelease_ = false;  // the press only closed the menus
};

}  // namespace ohmara
