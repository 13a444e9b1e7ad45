#include <gtest/gtest.h>

#include "base/fatal.h"
#include "menu_fixture.h"

namespace ohmara::menu_test {
namespace {

class MenuLoadTest : public MenuTest {};

TEST_F(MenuLoadTest, EachKindLoadsItsSection) {
  ShowBar();
  EXPECT_EQ(LastLoadStatus(), 0);
  EXPECT_EQ(Text(1, 1, 20), "  File  Edit  Help  ");
  EXPECT_EQ(At(1, 80).attr, 0x30);

  LoadMenus(File(), 1, 2);  // single menu 1 into slot 2
  EXPECT_EQ(LastLoadStatus(), 0);
  EXPECT_EQ(Text(1, 1, 21), "  File  Tools  Help  ");
  backend.Key(kAltT).Key(13);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventMenuPicked);
  EXPECT_EQ(GetEvent(kMenuCode), 201);

  LoadMenus(File(), 1, 5);  // beyond the bar: the bar grows, slot 4 stays empty
  EXPECT_EQ(Text(1, 1, 28), "  File  Tools  Help  Tools  ");
  backend.Key(kF10).Key(kLeft).Key(13);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventMenuPicked);
  EXPECT_EQ(GetEvent(kMenuCode), 501);

  LoadMenus(File(), 2, -1);
  EXPECT_EQ(LastLoadStatus(), 0);
  LoadMenus(File(), 1, -2);  // read and not used
  EXPECT_EQ(LastLoadStatus(), 0);
  EXPECT_EQ(Text(1, 1, 28), "  File  Tools  Help  Tools  ");

  LoadMenus(File(), 1, 0);  // the bar again: its three menus, the fifth slot no longer shown
  EXPECT_EQ(Text(1, 1, 28), "  File  Edit  Help          ");
}

TEST_F(MenuLoadTest, AMissingFileOrEntryChangesNothing) {
  struct Case {
    const char* what;
    int number, kind;
    bool missingFile;
    int status;
  };
  const Case cases[] = {
      {"bar 2", 2, 0, false, 63},
      {"menu 9 into slot 1", 9, 1, false, 63},
      {"colour set 3", 3, -1, false, 63},
      {"word 2", 2, -2, false, 63},
      {"bar 0 kind -3", 1, -3, false, 63},
      {"no file", 1, 0, true, 53},
      {"no file, colours", 1, -1, true, 53},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShowBar();
    const ScreenCells before = kit.Screen();
    LoadMenus(c.missingFile ? (dir / "NOTHERE.API").string() : File(), c.number, c.kind);
    EXPECT_EQ(LastLoadStatus(), c.status);
    EXPECT_EQ(kit.Screen(), before);
    backend.Key(kAltE).Key(kDown).Key(13);
    EXPECT_EQ(GetEvent(kWaitEvent), kEventMenuPicked);
    EXPECT_EQ(GetEvent(kMenuCode), 202);
  }
}

TEST_F(MenuLoadTest, ClearingEmptiesTheBarOrOneMenu) {
  ShowBar();
  ClearMenus(2);
  EXPECT_EQ(Text(1, 1, 14), "  File  Help  ");
  backend.Key(kF10).Key(kRight).Key(13);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventMenuPicked);
  EXPECT_EQ(GetEvent(kMenuCode), 301);  // Help keeps its place in the table

  ClearMenus(0);
  EXPECT_EQ(Text(1, 1, 80), std::string(80, ' '));
  EXPECT_EQ(At(1, 40).attr, 0x30);
  backend.Key(kF10);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventOtherKey);  // nothing to reach: the key is the program's
  // A missing bar leaves it empty and working.
  LoadMenus(File(), 7, 0);
  backend.Key(kAltF);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventOtherKey);
}

TEST_F(MenuLoadTest, MoreThanTheTableHoldsEndsTheProgram) {
  ScreenDefinitions definitions;
  MenuBar wide;
  for (int m = 0; m < 11; ++m) wide.menus.push_back({3, {Entry("M", 'M', 0), Entry("e", 'e', 0)}});
  definitions.menuBars[1] = wide;
  Menu tall{3, {Entry("T", 'T', 0)}};
  for (int e = 0; e < 8; ++e) tall.items.push_back(Entry("e", 0, 0));
  definitions.menus[1] = tall;
  definitions.menus[2] = {3, {Entry("S", 'S', 0), Entry("e", 'e', 0)}};
  Write(definitions);

  auto message = [](auto load) -> std::string {
    try {
      load();
    } catch (const FatalError& e) {
      return e.what();
    }
    return "no error";
  };
  EXPECT_EQ(message([&] { LoadMenus(File(), 1, 0); }),
            File() + ": menu bar 1 has 11 menus; the menu table holds 10");
  EXPECT_EQ(message([&] { LoadMenus(File(), 1, 1); }),
            File() + ": menu 1 has 8 entries; a menu holds at most 7");
  EXPECT_EQ(message([&] { LoadMenus(File() + " ", 2, 11); }),
            File() + ": menu 2 cannot go into menu slot 11; the menu table holds 10");

  // Tables made larger at start-up take them.
  KitCapacities larger;
  larger.menus = 11;
  larger.menuItems = 8;
  InitWindowArrays(larger);
  LoadMenus(File(), 1, 0);
  LoadMenus(File(), 1, 1);
  LoadMenus(File(), 2, 11);
  EXPECT_EQ(LastLoadStatus(), 0);
}

TEST_F(MenuLoadTest, StartingTheTablesAgainEmptiesThemAndSwitchesTheBarOff) {
  ShowBar();
  backend.Key(kF10);
  InitWindowArrays(KitCapacities{});
  EXPECT_EQ(GetEvent(kWaitEvent), kEventOtherKey);
  MenuBarOn();
  EXPECT_EQ(Text(1, 1, 10), std::string(10, ' '));
  EXPECT_EQ(At(1, 1).attr, 0x70);  // the kit's own colours until a set is loaded
}

}  // namespace
}  // namespace ohmara::menu_test
