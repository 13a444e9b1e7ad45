#pragma once

#include <vector>

#include "kit/core/backend.h"

namespace ohmara {

// A stretch of changed cells on one row, counting from 0.
struct CellRun {
  int row = 0;
  int column = 0;
  int length = 0;
  friend bool operator==(const CellRun&, const CellRun&) = default;
};

// The screen as the terminal last showed it, so that only the cells that changed are sent.
class PresentedScreen {
 public:
  // The runs of cells in next that differ from what is shown (every cell when nothing is known
  // of the terminal), after which next is what is shown.
  std::vector<CellRun> Update(const ScreenCells& next);

  // The terminal's contents are unknown (after a resize or a child process).
  void Forget() { known_ = false; }
  bool Known() const { return known_; }
  const ScreenCells& Cells() const { return cells_; }

 private:
  ScreenCells cells_{};
  bool known_ = false;
};

}  // namespace ohmara
