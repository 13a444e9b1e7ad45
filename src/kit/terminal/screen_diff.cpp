#include "kit/terminal/screen_diff.h"

namespace ohmara {

std::vector<CellRun> PresentedScreen::Update(const ScreenCells& next) {
  std::vector<CellRun> runs;
  for (int row = 0; row < kScreenRows; ++row) {
    const auto& shown = cells_[row];
    const auto& wanted = next[row];
    if (known_ && shown == wanted) continue;  // most rows, most of the time
    int column = 0;
    while (column < kScreenColumns) {
      if (known_ && shown[column] == wanted[column]) {
        ++column;
        continue;
      }
      const int start = column;
      while (column < kScreenColumns && !(known_ && shown[column] == wanted[column])) ++column;
      runs.push_back({row, start, column - start});
    }
  }
  cells_ = next;
  known_ = true;
  return runs;
}

}  // namespace ohmara
