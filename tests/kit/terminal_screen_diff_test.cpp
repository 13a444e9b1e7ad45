#include <gtest/gtest.h>

#include "kit/terminal/screen_diff.h"

namespace ohmara {
namespace {

std::vector<CellRun> EveryRow() {
  std::vector<CellRun> runs;
  for (int row = 0; row < kScreenRows; ++row) runs.push_back({row, 0, kScreenColumns});
  return runs;
}

TEST(TerminalScreenDiff, SendsOnlyWhatChanged) {
  PresentedScreen presented;
  ScreenCells screen{};
  EXPECT_EQ(presented.Update(screen), EveryRow());  // nothing is known of the terminal yet
  EXPECT_TRUE(presented.Update(screen).empty());

  screen[3][5].ch = 'x';
  EXPECT_EQ(presented.Update(screen), (std::vector<CellRun>{{3, 5, 1}}));

  // A new attribute alone is a change; neighbours join into one run, a gap splits runs.
  screen[7][10].attr = 0x1F;
  screen[7][11].ch = 'y';
  screen[7][13].ch = 'z';
  screen[24][79].ch = '!';
  EXPECT_EQ(presented.Update(screen), (std::vector<CellRun>{{7, 10, 2}, {7, 13, 1}, {24, 79, 1}}));
  EXPECT_EQ(presented.Cells()[24][79].ch, '!');
}

TEST(TerminalScreenDiff, SendsEverythingAfterTheTerminalWasLost) {
  PresentedScreen presented;
  ScreenCells screen{};
  presented.Update(screen);
  presented.Forget();
  EXPECT_FALSE(presented.Known());
  EXPECT_EQ(presented.Update(screen), EveryRow());
}

}  // namespace
}  // namespace ohmara
