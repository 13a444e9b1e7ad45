#include <gtest/gtest.h>

#include "base/fatal.h"
#include "kit/core/kit.h"
#include "kit/core/window_border.h"
#include "kit/headless/headless_backend.h"
#include "kit_fixture.h"

namespace ohmara {
namespace {

class KitWindowsTest : public KitTest {
 protected:
  void SetUp() override {
    // A desktop where every cell differs, so any restore that is off by a cell shows.
    for (int r = 1; r <= kScreenRows; ++r) {
      for (int c = 1; c <= kScreenColumns; ++c) {
        FillScreen(r, c, r, c, static_cast<unsigned char>('A' + (r * 7 + c) % 26), (r + c) % 128);
      }
    }
    desktop = kit.Screen();
  }
  ScreenCells desktop{};
};

TEST_F(KitWindowsTest, ClosingRestoresWhatLayBeneathInAnyOrder) {
  OpenWindow(1, 10, 30, 0x1F, 2, kShadowRightBelow, 0, 581);
  ShowWindow(1, 3, 5, 10, 30);
  OpenWindow(2, 8, 20, 0x70, 1, kShadowLeftBelow, 0, 581);
  ShowWindow(2, 6, 20, 8, 20);
  WindowPrint("on top");
  const Cell topText = At(7, 21);
  EXPECT_EQ(topText.ch, 'o');

  CloseWindow(1);  // the lower one first: the upper stays as it was
  EXPECT_EQ(At(7, 21), topText);
  EXPECT_EQ(At(3, 5), desktop[2][4]);
  EXPECT_EQ(CurrentWindow(), 2);
  CloseWindow(2);
  EXPECT_EQ(kit.Screen(), desktop);
  EXPECT_EQ(CurrentWindow(), 0);
  EXPECT_EQ(kit.ImageWordsInUse(), 0);
}

TEST_F(KitWindowsTest, WritingIntoACoveredWindowKeepsTheWindowAbove) {
  OpenWindow(1, 6, 20, 0x1F, 1, 0, 0, 581);
  ShowWindow(1, 2, 2, 6, 20);
  OpenWindow(2, 5, 10, 0x70, 1, 0, 0, 581);
  ShowWindow(2, 2, 2, 5, 10);
  SetCurrentWindow(1);
  WindowLocate(1, 1);
  WindowPrint("hidden part, shown part");
  EXPECT_EQ(At(3, 3).attr, 0x70);  // still window 2
  EXPECT_EQ(Text(3, 12, 9), "rt, shown");
  CloseWindow(2);
  EXPECT_EQ(Text(3, 3, 18), "hidden part, shown");
}

TEST_F(KitWindowsTest, CurrentWindowFollowsOpenAndClose) {
  EXPECT_EQ(NextFreeWindow(), 1);
  OpenWindow(1, 5, 10, 7, 1, 0, 0, 0);
  OpenWindow(2, 5, 10, 7, 1, 0, 0, 0);
  EXPECT_EQ(CurrentWindow(), 2);
  EXPECT_EQ(NextFreeWindow(), 3);
  CloseWindow(2);
  EXPECT_EQ(CurrentWindow(), 1);
  CloseWindow(0);  // nothing open under that handle: harmless
  CloseWindow(4);
  EXPECT_EQ(CurrentWindow(), 1);
}

TEST_F(KitWindowsTest, ShadowsFallOnTheirCorner) {
  struct Case {
    int position;
    int row, column;            // a cell in the shadow
    int clearRow, clearColumn;  // a cell beside the frame that stays clear
  };
  // Frame rows 10..14, columns 30..49.
  const Case cases[] = {
      {kShadowRightBelow, 15, 50, 9, 50},
      {kShadowLeftBelow, 15, 28, 9, 28},
      {kShadowLeftAbove, 9, 29, 15, 29},
      {kShadowRightAbove, 9, 51, 15, 51},
  };
  for (const Case& c : cases) {
    OpenWindow(1, 5, 20, 0x1F, 1, c.position, 0, 0);
    ShowWindow(1, 10, 30, 5, 20);
    EXPECT_EQ(At(c.row, c.column).attr, 0x08) << c.position;
    EXPECT_EQ(At(c.row, c.column).ch, desktop[c.row - 1][c.column - 1].ch) << c.position;
    EXPECT_EQ(At(c.clearRow, c.clearColumn), desktop[c.clearRow - 1][c.clearColumn - 1])
        << c.position;
    CloseWindow(1);
    EXPECT_EQ(kit.Screen(), desktop) << c.position;
  }
}

TEST_F(KitWindowsTest, ShadowOffTheScreenIsClipped) {
  OpenWindow(1, 25, 80, 0x1F, 2, kShadowRightBelow, 0, 0);
  ShowWindow(1, 1, 1, 25, 80);
  CloseWindow(1);
  EXPECT_EQ(kit.Screen(), desktop);
}

TEST(BorderStyles, CornersSidesAndLines) {
  struct Case {
    int style;
    BorderGlyphs glyphs;
  };
  const Case cases[] = {
      {0, {' ', ' ', ' ', ' ', ' ', ' '}},    {1, {218, 191, 192, 217, 179, 196}},
      {2, {201, 187, 200, 188, 186, 205}},    {3, {214, 183, 211, 189, 186, 196}},
      {4, {213, 184, 212, 190, 179, 205}},    {6, {177, 177, 177, 177, 177, 177}},
      {9, {223, 223, ' ', ' ', ' ', 223}},    {10, {223, 223, 220, 220, ' ', 223}},
      {12, {205, 205, 205, 205, ' ', 205}},   {14, {186, 186, 186, 186, 186, ' '}},
      {16, {17, 187, 200, 188, 179, 205}},    {19, {197, 197, 197, 197, 179, 196}},
      {20, {' ', ' ', ' ', ' ', ' ', ' '}},   {1003, {3, 3, 3, 3, 3, 3}},
      {1219, {219, 219, 219, 219, 219, 219}}, {500, {' ', ' ', ' ', ' ', ' ', ' '}},
  };
  for (const Case& c : cases) {
    const BorderGlyphs g = BorderStyleGlyphs(c.style);
    EXPECT_EQ(g.topLeft, c.glyphs.topLeft) << c.style;
    EXPECT_EQ(g.topRight, c.glyphs.topRight) << c.style;
    EXPECT_EQ(g.bottomLeft, c.glyphs.bottomLeft) << c.style;
    EXPECT_EQ(g.bottomRight, c.glyphs.bottomRight) << c.style;
    EXPECT_EQ(g.side, c.glyphs.side) << c.style;
    EXPECT_EQ(g.line, c.glyphs.line) << c.style;
  }
}

TEST_F(KitWindowsTest, BorderIsDrawnAroundTheInside) {
  OpenWindow(1, 4, 6, 0x1F, 2, 0, 0, 0);
  ShowWindow(1, 5, 10, 4, 6);
  EXPECT_EQ(Text(5, 10, 6), "\xC9\xCD\xCD\xCD\xCD\xBB");
  EXPECT_EQ(Text(6, 10, 6), "\xBA    \xBA");
  EXPECT_EQ(Text(8, 10, 6), "\xC8\xCD\xCD\xCD\xCD\xBC");
  EXPECT_EQ(At(6, 11).attr, 0x1F);
}

TEST_F(KitWindowsTest, LinesInsideMeetTheFrameInJunctions) {
  // A double frame, 4 rows and 6 columns inside: a single line across row 2, a double one
  // across row 4, a vertical line down column 3 that stops short of the bottom.
  OpenWindow(1, 6, 8, 0x1F, 2, 0, 0, 0);
  kit.PutText(1, 1, 3, 0x1F, "\xB3");
  kit.PutText(1, 2, 1, 0x1F, "\xC4\xC4\xC5\xC4\xC4\xC4");
  kit.PutText(1, 4, 1, 0x1F, "\xCD\xCD\xCD\xCD\xCDx");
  ShowWindow(1, 5, 10, 6, 8);
  EXPECT_EQ(Text(5, 10, 8), "\xC9\xCD\xCD\xD1\xCD\xCD\xCD\xBB");  // the vertical line: a tee
  EXPECT_EQ(Text(7, 10, 1) + Text(7, 17, 1), "\xC7\xB6");         // single line: ╟ ╢
  EXPECT_EQ(Text(9, 10, 1) + Text(9, 17, 1), "\xCC\xBA");         // a letter keeps the side
  EXPECT_EQ(Text(10, 10, 8), "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xBC");
}

TEST_F(KitWindowsTest, WindowWithoutBorderUsesEveryCell) {
  OpenWindow(1, 2, 5, 0x1F, 2, 0, 0, kOptionNoBorder);
  ShowWindow(1, 1, 1, 2, 5);
  WindowPrint("abcdefg");
  EXPECT_EQ(Text(1, 1, 5), "abcde");
  EXPECT_EQ(Text(2, 1, 5), "fg   ");
}

TEST_F(KitWindowsTest, TitlesSitOnTheBorder) {
  struct Case {
    int position;
    int row, column;
  };
  // Frame rows 5..10, columns 11..30.
  const Case cases[] = {{kTitleTopLeft, 5, 13},       {kTitleTopCentre, 5, 18},
                        {kTitleTopRight, 5, 24},      {kTitleBottomLeft, 10, 13},
                        {kTitleBottomCentre, 10, 18}, {kTitleBottomRight, 10, 24}};
  for (const Case& c : cases) {
    OpenWindow(1, 6, 20, 0x1F, 1, 0, 0, 0);
    SetWindowTitle(1, "Title", c.position);
    ShowWindow(1, 5, 11, 6, 20);
    EXPECT_EQ(Text(c.row, c.column, 5), "Title") << c.position;
    CloseWindow(1);
  }
  OpenWindow(1, 6, 10, 0x1F, 1, 0, 0, 0);
  SetWindowTitle(1, "A long title", kTitleTopLeft);  // cut to the width less 3
  ShowWindow(1, 5, 11, 6, 10);
  EXPECT_EQ(Text(5, 11, 10),
            "\xDA\xC4"
            "A long \xBF");
}

TEST_F(KitWindowsTest, ShowWindowCentresAndNeverShowsMoreThanTheWindow) {
  OpenWindow(1, 5, 24, 0x3F, 2, 0, 0, 581);
  ShowWindow(1, 0, 0, 10, 25);
  const KitWindow& w = kit.Window(1);
  EXPECT_EQ(w.frame, (ScreenRect{11, 29, 15, 52}));
}

TEST_F(KitWindowsTest, ImageLargerThanShownScrolls) {
  OpenWindow(1, 12, 12, 0x1F, 1, 0, 0, 0);  // inside 10 x 10
  ShowWindow(1, 1, 1, 5, 12);               // 3 rows of it shown
  for (int i = 1; i <= 10; ++i) WindowPrintLine("line " + std::to_string(i));
  EXPECT_EQ(Text(2, 2, 7), "line 2 ");  // 11 line ends in a 10-row image: it moved up a row
  kit.ScrollWindow(1, 4, 0);
  EXPECT_EQ(Text(2, 2, 7), "line 6 ");
  EXPECT_EQ(Text(4, 2, 7), "line 8 ");
  kit.ScrollWindow(1, 100, 0);  // no further than the last row
  EXPECT_EQ(Text(4, 2, 7), "       ");
  EXPECT_EQ(Text(3, 2, 7), "line 10");
}

TEST_F(KitWindowsTest, PrintWrapsAndKeepsColour) {
  OpenWindow(1, 4, 7, 0x1F, 1, 0, 0, 0);  // inside 2 x 5
  ShowWindow(1, 1, 1, 4, 7);
  SetWindowColour(MakeAttribute(14, 1));
  WindowPrint("12345");
  WindowPrintLine();  // exactly full: one line end, no empty row
  WindowPrint("67");
  EXPECT_EQ(Text(2, 2, 5), "12345");
  EXPECT_EQ(Text(3, 2, 5), "67   ");
  EXPECT_EQ(At(3, 2).attr, 0x1E);
  EXPECT_EQ(At(3, 4).attr, 0x1F);
}

TEST_F(KitWindowsTest, PrintUsingAdvancesByTheTemplateLength) {
  OpenWindow(1, 3, 30, 0x1F, 1, 0, 0, 0);
  ShowWindow(1, 1, 1, 3, 30);
  WindowLocate(1, 1);
  WindowPrintUsing("######,", std::int32_t{1234});
  WindowPrint("|");
  WindowPrintUsing("##", std::int16_t{123});  // overflows to "%123"; the cursor moves 2
  WindowPrint("|");
  EXPECT_EQ(Text(2, 2, 14), "  1,234|%1|3  ");
}

TEST_F(KitWindowsTest, ExhaustedHandlesStackAndMemoryAreFatal) {
  for (int i = 0; i < 4; ++i) OpenWindow(NextFreeWindow(), 3, 3, 7, 1, 0, 0, 0);
  EXPECT_EQ(NextFreeWindow(), 0);
  EXPECT_THROW(
      {
        try {
          OpenWindow(NextFreeWindow(), 3, 3, 7, 1, 0, 0, 0);
        } catch (const FatalError& e) {
          EXPECT_STREQ(e.what(), "Out of window handles: all 4 windows are open");
          throw;
        }
      },
      FatalError);

  InitWindowArrays(KitCapacities{.windows = 5, .windowStack = 2, .imageWords = 32001});
  OpenWindow(1, 3, 3, 7, 1, 0, 0, 0);
  OpenWindow(2, 3, 3, 7, 1, 0, 0, 0);
  EXPECT_THROW(OpenWindow(3, 3, 3, 7, 1, 0, 0, 0), FatalError);

  InitWindowArrays(KitCapacities{.windows = 5, .windowStack = 6, .imageWords = 5000});
  OpenWindow(1, 40, 80, 7, 1, 0, 0, 0);                   // 2,964 words of image
  OpenWindow(2, 3, 20, 7, 1, 0, 0, 0);                    // 18
  ShowWindow(2, 1, 1, 3, 20);                             // 60 beneath
  EXPECT_THROW(ShowWindow(1, 1, 1, 25, 80), FatalError);  // 2,000 beneath do not fit
  CloseWindow(2);
  ShowWindow(1, 1, 1, 25, 80);
  EXPECT_THROW(OpenWindow(2, 3, 40, 7, 1, 0, 0, 0), FatalError);  // 38 more do not fit
  EXPECT_THROW(OpenWindow(7, 3, 3, 7, 1, 0, 0, 0), FatalError);
  EXPECT_THROW(OpenWindow(1, 3, 3, 7, 1, 0, 0, 0), FatalError);  // already open
}

TEST_F(KitWindowsTest, DirectWritingIsClippedToTheScreen) {
  WriteScreenText(25, 78, 48, "ABCDEF");
  EXPECT_EQ(Text(25, 78, 3), "ABC");
  FillScreen(0, 79, 30, 90, 177, 63);
  EXPECT_EQ(At(1, 80), (Cell{177, 63}));
  EXPECT_EQ(At(25, 79), (Cell{177, 63}));
  EXPECT_EQ(MakeAttribute(15, 3), 63);
  EXPECT_EQ(MakeAttribute(3, 1), 19);
  EXPECT_EQ(MakeAttribute(15, 12), 0xCF);  // a background above 7 blinks
}

}  // namespace
}  // namespace ohmara

namespace ohmara {
namespace {

TEST(KitOpeningEffect, EndsAsTheWindowAndKeepsInputThatCameMeanwhile) {
  HeadlessBackend plainBackend, animatedBackend;
  WindowKit plain(plainBackend);
  WindowKit animated(animatedBackend, KitOptions{.openingEffects = true});
  for (WindowKit* kit : {&plain, &animated}) {
    CurrentKit current(*kit);
    FillScreen(1, 1, 24, 80, 177, 63);
    OpenWindow(1, 8, 30, 0x1F, 2, kShadowRightBelow, 2, 581);
    WindowPrint("text");
  }
  animatedBackend.WaitMilliseconds(20).Key('k').WaitMilliseconds(100);
  {
    CurrentKit current(plain);
    ShowWindow(1, 0, 0, 8, 30);
  }
  CurrentKit current(animated);
  ShowWindow(1, 0, 0, 8, 30);
  EXPECT_EQ(animated.Screen(), plain.Screen());
  EXPECT_GE(animatedBackend.Presents(), 3);  // the frames were shown
  EXPECT_EQ(GetEvent(kWaitEvent), kEventOtherKey);
  EXPECT_EQ(LastKey(), 'k');
}

}  // namespace
}  // namespace ohmara
