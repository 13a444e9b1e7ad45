#include <gtest/gtest.h>

#include "menu_fixture.h"

namespace ohmara::menu_test {
namespace {

class MenuMouseTest : public MenuTest {};

TEST_F(MenuMouseTest, EveryEntryCanBePickedByClicks) {
  struct Case {
    int titleColumn, entryRow, entryColumn, code;
  };
  const Case cases[] = {
      {3, 3, 3, 101}, {7, 4, 13, 102},  {2, 7, 8, 105},   {4, 9, 4, 107},
      {9, 3, 9, 201}, {13, 4, 15, 202}, {14, 3, 20, 301},
  };
  for (const Case& c : cases) {
    ShowBar();
    const ScreenCells before = kit.Screen();
    backend.Click(1, c.titleColumn).Click(c.entryRow, c.entryColumn);
    EXPECT_EQ(GetEvent(kWaitEvent), kEventMenuPicked) << c.code;
    EXPECT_EQ(GetEvent(kMenuCode), c.code);
    EXPECT_EQ(kit.Screen(), before);
  }
}

TEST_F(MenuMouseTest, PressingATitleAndReleasingOnAnEntryPicks) {
  ShowBar();
  backend.Mouse(1, 4, MouseButton::Left, MouseAction::Press)
      .Mouse(3, 6, MouseButton::None, MouseAction::Move)
      .Mouse(1, 10, MouseButton::None, MouseAction::Move)  // over to Edit
      .Mouse(4, 10, MouseButton::None, MouseAction::Move);
  EXPECT_EQ(NextEvent(), kEventIdle);
  EXPECT_EQ(kit.MenuBar().OpenMenu(), 2);
  EXPECT_EQ(HelpContext(), 22);
  backend.Mouse(4, 11, MouseButton::Left, MouseAction::Release);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventMenuPicked);
  EXPECT_EQ(GetEvent(kMenuCode), 202);
}

TEST_F(MenuMouseTest, ClicksOnWhatCannotBePickedKeepTheMenuOpen) {
  ShowBar();
  backend.Click(1, 4)
      .Click(5, 6)   // separator
      .Click(6, 6)   // shown only
      .Click(8, 6)   // shaded line
      .Click(2, 6)   // top border
      .Click(4, 2)   // side border beside Save
      .Click(1, 5);  // the open title once more closes it
  EXPECT_EQ(NextEvent(), kEventIdle);
  EXPECT_EQ(kit.MenuBar().HighlightedTitle(), 0);

  backend.Click(1, 4).Click(5, 6);
  EXPECT_EQ(NextEvent(), kEventIdle);
  EXPECT_EQ(kit.MenuBar().OpenMenu(), 1);
  EXPECT_EQ(kit.MenuBar().HighlightedEntry(), 1);
}

TEST_F(MenuMouseTest, AClickOutsideClosesTheMenusAndIsNotPassedOn) {
  ShowBar();
  const ScreenCells before = kit.Screen();
  struct Case {
    int row, column;
    MouseButton button;
  };
  const Case cases[] = {{15, 40, MouseButton::Left},
                        {1, 30, MouseButton::Left},
                        {3, 15, MouseButton::Left},
                        {4, 4, MouseButton::Right}};
  for (const Case& c : cases) {
    backend.Key(kF10).Click(c.row, c.column, c.button);
    EXPECT_EQ(NextEvent(), kEventIdle) << c.row << "," << c.column;
    EXPECT_EQ(kit.Screen(), before);
  }
  // With the menus closed the clicks are the program's again.
  backend.Click(15, 40).Click(4, 4, MouseButton::Right);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventLeftPress);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventLeftRelease);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventRightButton);
}

}  // namespace
}  // namespace ohmara::menu_test
