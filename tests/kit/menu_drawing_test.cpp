#include <gtest/gtest.h>

#include "menu_fixture.h"

namespace ohmara::menu_test {
namespace {

class MenuDrawingTest : public MenuTest {
 protected:
  // Opens File and leaves it open.
  void OpenFile() {
    backend.Key(kF10);
    EXPECT_EQ(NextEvent(), kEventIdle);
  }
};

TEST_F(MenuDrawingTest, TheBarIsClearedAcrossRowOneWithTitlesTwoColumnsApart) {
  ShowBar();
  EXPECT_EQ(Text(1, 1, 80), "  File  Edit  Help" + std::string(62, ' '));
  for (int column = 1; column <= 80; ++column) {
    const bool hot = column == 3 || column == 9 || column == 15;
    EXPECT_EQ(At(1, column).attr, hot ? 0x3E : 0x30) << column;
  }
  EXPECT_EQ(At(2, 1).ch, 177);  // only row 1
}

TEST_F(MenuDrawingTest, TheOpenMenuHangsBelowItsTitle) {
  ShowBar();
  OpenFile();
  // The title is picked out with a blank either side.
  for (int column = 2; column <= 7; ++column) EXPECT_EQ(At(1, column).attr, 0x4F) << column;
  EXPECT_EQ(At(1, 8).attr, 0x30);

  // Text width 9: 13 columns; 7 entries: 9 rows; double border; shadow right and below.
  const char* rows[] = {
      "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB",
      "\xBA Open      \xBA",
      "\xBA Save      \xBA",
      "\xCC\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xB9",
      "\xBA Locked    \xBA",
      "\xBA \xFButo save \xBA",
      "\xBA\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xBA",
      "\xBA Quit      \xBA",
      "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC",
  };
  for (int r = 0; r < 9; ++r) EXPECT_EQ(Text(2 + r, 2, 13), rows[r]) << "row " << 2 + r;
  EXPECT_EQ(At(11, 4).attr, 0x08);  // shadow below
  EXPECT_EQ(At(3, 15).attr, 0x08);  // and to the right
  EXPECT_EQ(At(2, 15).attr, 0x3F);  // not beside the top row
  EXPECT_EQ(At(11, 3).attr, 0x3F);

  // The highlight spans the inside of the first entry; the other entries show their hot letter.
  for (int column = 3; column <= 13; ++column) EXPECT_EQ(At(3, column).attr, 0x1F) << column;
  EXPECT_EQ(At(4, 4).attr, 0x74);  // S of Save
  EXPECT_EQ(At(4, 5).attr, 0x70);
  EXPECT_EQ(At(6, 4).attr, 0x74);  // Locked looks like any entry
  EXPECT_EQ(At(7, 4).attr, 0x70);  // the check mark covers A; its hot letter is the next a
  EXPECT_EQ(At(7, 10).attr, 0x74);
  EXPECT_EQ(At(9, 4).attr, 0x74);  // Q of Quit for its hot letter q
}

TEST_F(MenuDrawingTest, ABoxWithoutSidesShowsThePointerAndColouredSeparators) {
  ShowBar(2);
  OpenFile();
  EXPECT_EQ(Text(2, 2, 13), std::string(13, ' '));
  EXPECT_EQ(At(3, 3).ch, 16);
  EXPECT_EQ(At(3, 3).attr, 0x1E);
  EXPECT_EQ(At(3, 4).attr, 0x1F);
  EXPECT_EQ(Text(5, 2, 13), std::string(13, '\xC4'));
  EXPECT_EQ(At(5, 2).attr, 0x71);
  EXPECT_EQ(At(5, 14).attr, 0x71);
  EXPECT_EQ(At(11, 4).attr, 0x3F);  // no shadow

  backend.Key(kDown);
  EXPECT_EQ(NextEvent(), kEventIdle);
  EXPECT_EQ(At(3, 3).ch, ' ');
  EXPECT_EQ(At(4, 3).ch, 16);
}

TEST_F(MenuDrawingTest, ABoxStaysOnTheScreenAtTheRightEdge) {
  ScreenDefinitions definitions;
  MenuBar bar;
  bar.menus.push_back({5, {Entry(std::string(68, '-'), 0, 0), Entry("x", 'x', 0)}});
  bar.menus.push_back({20, {Entry("Last", 'L', 0), Entry("Wide entry", 'W', 0)}});
  definitions.menuBars[1] = bar;
  definitions.colourSets[1] = TestColours(1, kShadowNone);
  Write(definitions);
  ShowBar();
  EXPECT_EQ(Text(1, 73, 4), "Last");
  backend.Key(kF10).Key(kRight);
  EXPECT_EQ(NextEvent(), kEventIdle);
  EXPECT_EQ(At(2, 57).ch, 218);  // 24 columns wide, ending in column 80
  EXPECT_EQ(At(2, 80).ch, 191);
  EXPECT_EQ(Text(3, 59, 10), "Wide entry");
}

TEST_F(MenuDrawingTest, ClosingGivesBackWhatLayBeneath) {
  ShowBar();
  // Something worth restoring beneath the box and its shadow.
  for (int r = 2; r <= 12; ++r)
    WriteScreenText(r, 1, 0x1A + r, "under the menu " + std::to_string(r));
  const ScreenCells before = kit.Screen();
  backend.Key(kF10).Key(kDown).Key(kRight).Key(kLeft).Key(27);
  EXPECT_EQ(NextEvent(), kEventIdle);
  EXPECT_EQ(kit.Screen(), before);

  backend.Key(kAltH).Click(20, 40);
  EXPECT_EQ(NextEvent(), kEventIdle);
  EXPECT_EQ(kit.Screen(), before);

  backend.Key(kAltE).Key(13);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventMenuPicked);
  EXPECT_EQ(kit.Screen(), before);

  backend.Key(kAltF);
  EXPECT_EQ(NextEvent(), kEventIdle);
  MenuBarOff();
  EXPECT_EQ(kit.Screen(), before);
}

TEST_F(MenuDrawingTest, AMonochromeDisplayUsesTheSetTheProgramAsksFor) {
  backend.SetMonochrome(true);
  ShowBar(2);
  EXPECT_EQ(At(1, 1).attr, 0x30);
  EXPECT_EQ(At(1, 3).attr, 0x3E);
  // Before any set is loaded the kit's own colours read on a monochrome display.
  InitWindowArrays(KitCapacities{});
  LoadMenus(File(), 1, 0);
  MenuBarOn();
  EXPECT_EQ(At(1, 4).attr, 0x70);
  EXPECT_EQ(At(1, 3).attr, 0x7F);
}

}  // namespace
}  // namespace ohmara::menu_test
