#include <gtest/gtest.h>

#include <vector>

#include "menu_fixture.h"

namespace ohmara::menu_test {
namespace {

class MenuKeyboardTest : public MenuTest {
 protected:
  int Pick(const std::vector<int>& keys) {
    for (int key : keys) backend.Key(key);
    const int event = NextEvent();
    return event == kEventMenuPicked ? GetEvent(kMenuCode) : -event;
  }
};

TEST_F(MenuKeyboardTest, EveryEntryCanBePickedByItsKeys) {
  struct Case {
    std::vector<int> keys;
    int code;
  };
  const Case cases[] = {
      {{kF10, 13}, 101},
      {{kF10, kDown, 13}, 102},
      {{kF10, kDown, kDown, 13}, 105},  // past the separator and the entry that is only shown
      {{kF10, kDown, kDown, kDown, 13}, 107},
      {{kF10, kUp, 13}, 107},  // round from the top
      {{kF10, kEnd, kUp, 13}, 105},
      {{kF10, kDown, kHome, 13}, 101},
      {{kF10, kRight, 13}, 201},
      {{kF10, kRight, kDown, 13}, 202},
      {{kF10, kRight, kDown, kDown, 13}, 201},
      {{kF10, kLeft, 13}, 301},  // round from the first menu
      {{kF10, kLeft, kRight, kRight, 13}, 201},
      // Hot letters, in either case.
      {{kAltF, 'o'}, 101},
      {{kAltF, 'S'}, 102},
      {{kAltF, 'a'}, 105},
      {{kAltF, 'Q'}, 107},
      {{kAltE, 'c'}, 201},
      {{kAltE, 'p'}, 202},
      {{kAltH, 'B'}, 301},
      {{kF10, kAltE, 'P'}, 202},  // Alt+letter moves to another menu
      {{kAltE, kAltP}, 202},      // and picks an entry of the open menu
      // Pressing the hot letter of an entry that is only shown does nothing.
      {{kF10, 'l', kDown, 13}, 102},
      {{kF10, 'x', 'e', 13}, 101},
  };
  for (const Case& c : cases) {
    ShowBar();
    EXPECT_EQ(Pick(c.keys), c.code) << "case for " << c.code;
    EXPECT_EQ(kit.MenuBar().HighlightedTitle(), 0);
    // The pick consumed the keys, not the idle wait after them.
    EXPECT_EQ(GetEvent(kWaitEvent), kEventIdle);
  }
}

TEST_F(MenuKeyboardTest, WithoutWrappingTheArrowsStopAtTheEnds) {
  ShowBar();
  SetMenuOptions(0, 1);
  EXPECT_EQ(Pick({kF10, kUp, kLeft, 13}), 101);
  GetEvent(kWaitEvent);
  EXPECT_EQ(Pick({kF10, kDown, kDown, kDown, kDown, 13}), 107);
  GetEvent(kWaitEvent);
  EXPECT_EQ(Pick({kAltH, kRight, kDown, 13}), 301);
}

TEST_F(MenuKeyboardTest, EscapeAndF10CloseTheMenusAndKeysGoBackToTheProgram) {
  ShowBar();
  const ScreenCells before = kit.Screen();
  backend.Key(kF10).Key(kDown).Key(27);
  EXPECT_EQ(NextEvent(), kEventIdle);
  EXPECT_EQ(kit.Screen(), before);
  backend.Key(kAltE).Key(kF10);
  EXPECT_EQ(NextEvent(), kEventIdle);
  EXPECT_EQ(kit.Screen(), before);

  backend.Key(27).Key('o').Key(13).Key(kDown);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventEscape);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventOtherKey);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventEnter);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventDown);
  backend.Key(kAltQ);  // no title's letter
  EXPECT_EQ(GetEvent(kWaitEvent), kEventOtherKey);
}

TEST_F(MenuKeyboardTest, TheHighlightedEntryIsTheHelpContext) {
  ShowBar();
  SetHelpContext(99);
  struct Step {
    int key;
    int help;
  };
  const Step steps[] = {{kF10, 11},  {kDown, 12}, {kDown, 15}, {kRight, 21},
                        {kLeft, 11}, {kAltH, 31}, {27, 99}};
  for (const Step& step : steps) {
    backend.Key(step.key);
    EXPECT_EQ(NextEvent(), kEventIdle);
    EXPECT_EQ(HelpContext(), step.help) << step.key;
  }

  // F1 with a menu open asks for help on the entry; the menu stays open.
  backend.Key(kAltE).Key(kDown).Key(kF1);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventHelp);
  EXPECT_EQ(HelpContext(), 22);
  EXPECT_EQ(kit.MenuBar().OpenMenu(), 2);
  backend.Key(13);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventMenuPicked);
  EXPECT_EQ(GetEvent(kMenuCode), 202);
  EXPECT_EQ(HelpContext(), 99);
}

TEST_F(MenuKeyboardTest, WithoutDroppingF10OnlyReachesTheTitles) {
  ShowBar();
  SetMenuOptions(1, 0);
  const ScreenCells before = kit.Screen();
  backend.Key(kF10).Key(kRight);
  EXPECT_EQ(NextEvent(), kEventIdle);
  EXPECT_EQ(kit.MenuBar().HighlightedTitle(), 2);
  EXPECT_EQ(kit.MenuBar().OpenMenu(), 0);
  EXPECT_EQ(HelpContext(), 20);
  EXPECT_EQ(Text(2, 8, 10), std::string(10, '\xB1'));

  backend.Key(kDown).Key(27);  // opens Edit, then goes back to its title
  EXPECT_EQ(NextEvent(), kEventIdle);
  EXPECT_EQ(kit.MenuBar().HighlightedTitle(), 2);
  EXPECT_EQ(kit.MenuBar().OpenMenu(), 0);
  EXPECT_EQ(Text(2, 8, 10), std::string(10, '\xB1'));

  backend.Key('h').Key(13);  // a title's letter opens its menu
  EXPECT_EQ(GetEvent(kWaitEvent), kEventMenuPicked);
  EXPECT_EQ(GetEvent(kMenuCode), 301);

  backend.Key(kF10).Key(27);
  EXPECT_EQ(NextEvent(), kEventIdle);
  EXPECT_EQ(kit.Screen(), before);
}

TEST_F(MenuKeyboardTest, AMenuWithNothingToPickOpensWithNothingHighlighted) {
  ScreenDefinitions definitions;
  MenuBar bar;
  bar.menus.push_back({6, {Entry("Info", 'I', 50), Item(128, "Shown", 'S', 51), Line('}')}});
  bar.menus.push_back({4, {Entry("Go", 'G', 60), Entry("Run", 'R', 61)}});
  definitions.menuBars[1] = bar;
  definitions.colourSets[1] = TestColours(1, kShadowNone);
  Write(definitions);
  ShowBar();
  backend.Key(kF10).Key(kDown).Key(kUp).Key(13).Key('s');
  EXPECT_EQ(NextEvent(), kEventIdle);
  EXPECT_EQ(kit.MenuBar().OpenMenu(), 1);
  EXPECT_EQ(kit.MenuBar().HighlightedEntry(), 0);
  EXPECT_EQ(HelpContext(), 50);
  EXPECT_EQ(Pick({kRight, 13}), 201);
}

TEST_F(MenuKeyboardTest, WhileTheBarIsOffItTakesNothing) {
  ShowBar();
  backend.Key(kF10).Key(kDown);
  EXPECT_EQ(NextEvent(), kEventIdle);
  MenuBarOff();
  EXPECT_EQ(Text(3, 2, 6), "\xB1\xB1\xB1\xB1\xB1\xB1");  // the open menu went with it
  EXPECT_EQ(Text(1, 3, 4), "File");                      // the bar stays until drawn over
  backend.Key(kF10).Key(kAltF).Key(13).Click(1, 4);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventOtherKey);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventOtherKey);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventEnter);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventLeftPress);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventLeftRelease);
  MenuBarOn();
  EXPECT_EQ(Pick({kAltF, 13}), 101);
}

}  // namespace
}  // namespace ohmara::menu_test
