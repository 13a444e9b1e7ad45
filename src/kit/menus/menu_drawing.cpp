// Drawing the menu bar on row 1 and the open menu's pull-down box below its title.
#include <string>

#include "kit/core/window_border.h"
#include "kit/menus/menu_bar.h"
#include "kit/menus/menu_letters.h"

namespace ohmara {
namespace {

constexpr unsigned char kCheckMark = 251;
constexpr unsigned char kPointer = 16;
constexpr unsigned char kShadedLine = 176;
constexpr unsigned char kThinLine = 196;
constexpr unsigned char kDoubleLine = 205;

// Until the program loads a colour set: black on light grey, picked out in white on black; the
// hot letters in red, or bright on a monochrome display.
ColourSet KitColourSet(bool monochrome) {
  ColourSet set;
  const int hot = monochrome ? 0x7F : 0x74;
  set.bar = set.entry = set.separator = 0x70;
  set.barHighlight = set.entryHighlight = set.pointer = 0x0F;
  set.barHotLetter = set.entryHotLetter = static_cast<std::int16_t>(hot);
  set.pullDownBorder = 1;
  set.pullDownShadow = kShadowRightBelow;
  return set;
}

bool HasSides(int style, const BorderGlyphs& glyphs) {
  return style != 0 && !(style >= 9 && style <= 12) && glyphs.side != ' ';
}

// A separator line and the characters where it meets the box's sides.
struct SeparatorGlyphs {
  unsigned char left, line, right;
};

SeparatorGlyphs Separator(const BorderGlyphs& g, bool sides) {
  const unsigned char line =
      g.line == kThinLine || g.line == kDoubleLine || (sides && g.line != ' ') ? g.line : kThinLine;
  if (!sides) return {line, line, line};
  struct Tee {
    unsigned char side, line, left, right;
  };
  constexpr Tee kTees[] = {
      {179, 196, 195, 180}, {186, 205, 204, 185}, {186, 196, 199, 182}, {179, 205, 198, 181}};
  for (const Tee& tee : kTees) {
    if (tee.side == g.side && tee.line == line) return {tee.left, line, tee.right};
  }
  return {g.side, line, g.side};
}

unsigned char Byte(int attribute) { return static_cast<unsigned char>(attribute); }

}  // namespace

ColourSet KitMenuBar::Colours() const {
  return table_.Colours() ? *table_.Colours() : KitColourSet(kit_.IsMonochrome());
}

void KitMenuBar::DrawBar() {
  if (!on_) return;
  const ColourSet colours = Colours();
  kit_.FillScreen(1, 1, 1, kScreenColumns, ' ', colours.bar);
  for (const TitlePlace& title : titles_) {
    const MenuItem& item = table_.At(title.slot)->items[0];
    const std::string_view text = std::string_view(item.text).substr(0, title.length);
    if (mode_ != Mode::Idle && title.slot == slot_) {
      const ScreenRect r = title.Rect();
      kit_.FillScreen(1, r.left, 1, r.right, ' ', colours.barHighlight);
      kit_.WriteScreenText(1, title.column, colours.barHighlight, text);
      continue;
    }
    kit_.WriteScreenText(1, title.column, colours.bar, text);
    const std::size_t hot = HotLetterPosition(text, item.hotLetter);
    if (hot != std::string_view::npos) {
      kit_.WriteScreenText(1, title.column + static_cast<int>(hot), colours.barHotLetter,
                           text.substr(hot, 1));
    }
  }
}

void KitMenuBar::DrawPullDown() {
  const Menu* menu = Current();
  const TitlePlace* place = Place(slot_);
  if (menu == nullptr || place == nullptr || EntryCount(*menu) == 0) return;
  const ColourSet colours = Colours();
  const BorderGlyphs glyphs = BorderStyleGlyphs(colours.pullDownBorder);
  const bool sides = HasSides(colours.pullDownBorder, glyphs);
  const SeparatorGlyphs separator = Separator(glyphs, sides);
  const ScreenRect frame = PullDownFrame(*place, *menu);

  if (!box_.shown) {
    box_ = MakeLooseWindow(frame.Rows(), frame.Columns(), colours.entry, colours.pullDownBorder,
                           colours.pullDownShadow);
  }
  const int width = box_.imageColumns;
  for (int row = 0; row < box_.imageRows; ++row) {
    const int entry = row + 1;
    const MenuItem& item = menu->items[static_cast<std::size_t>(entry)];
    const bool lit = entry == entry_;
    const int colour = lit ? colours.entryHighlight : colours.entry;
    auto put = [&](int column, unsigned char ch, int attribute) {
      if (column >= 0 && column < width) box_.ImageAt(row, column) = {ch, Byte(attribute)};
    };
    for (int column = 0; column < width; ++column) put(column, ' ', colour);
    switch (item.state) {
      case static_cast<unsigned char>(MenuItemState::Separator):
        for (int column = 0; column < width; ++column) {
          put(column, separator.line, sides ? colours.entry : colours.separator);
        }
        break;
      case static_cast<unsigned char>(MenuItemState::ShadedLine):
        for (int column = 0; column < width; ++column) put(column, kShadedLine, colours.entry);
        break;
      case static_cast<unsigned char>(MenuItemState::Shown):
      case static_cast<unsigned char>(MenuItemState::Selectable):
      case static_cast<unsigned char>(MenuItemState::Checked): {
        const bool checked = item.state == static_cast<unsigned char>(MenuItemState::Checked);
        const std::string_view text =
            std::string_view(item.text).substr(0, static_cast<std::size_t>(std::max(0, width - 2)));
        for (std::size_t i = 0; i < text.size(); ++i) {
          put(static_cast<int>(i) + 1, static_cast<unsigned char>(text[i]), colour);
        }
        if (checked && !text.empty()) put(1, kCheckMark, colour);
        const std::size_t hot = HotLetterPosition(text, item.hotLetter, checked ? 1 : 0);
        if (!lit && hot != std::string_view::npos) {
          put(static_cast<int>(hot) + 1, static_cast<unsigned char>(text[hot]),
              colours.entryHotLetter);
        }
        if (lit && !sides) put(0, kPointer, colours.pointer);
        break;
      }
      default:
        break;  // a blank line
    }
  }
  if (box_.shown) {
    kit_.DrawLooseWindow(box_);
  } else {
    kit_.ShowLooseWindow(box_, frame.top, frame.left);
  }
  // Separator lines run into the box's sides.
  for (int row = 0; row < box_.imageRows; ++row) {
    if (menu->items[static_cast<std::size_t>(row + 1)].state !=
        static_cast<unsigned char>(MenuItemState::Separator)) {
      continue;
    }
    const int r = box_.frame.top + 1 + row;
    const int colour = sides ? colours.entry : colours.separator;
    kit_.FillScreen(r, box_.frame.left, r, box_.frame.left, separator.left, colour);
    kit_.FillScreen(r, box_.frame.right, r, box_.frame.right, separator.right, colour);
  }
}

}  // namespace ohmara
