#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "../shell/shell_fixture.h"
#include "app/run_state.h"
#include "kit/core/window_kit.h"
#include "records/demand_worksheet.h"

namespace ohmara::demand_ui_test {

// The shell's test set-up (a headless kit, a folder of its own as the current directory, fake
// printer, disk and command interpreter) with the support files the build compiled from
// content/ in that folder, as the program finds them at run time, and the run's worksheet as
// the program starts it.
class DemandUiTest : public shell_test::ShellTest {
 protected:
  DemandUiTest() { InstallSupportFiles(); }

  // The image of the window on top, row by row as code page 437 bytes (rows from 1).
  std::string ImageRow(int row) const {
    const KitWindow& w = kit.Window(kit.TopWindow());
    std::string text;
    for (int c = 0; c < w.imageColumns; ++c)
      text.push_back(static_cast<char>(w.ImageAt(row - 1, c).ch));
    return text;
  }
  int ImageAttribute(int row, int column) const {
    return kit.Window(kit.TopWindow()).ImageAt(row - 1, column - 1).attr;
  }

  // Runs what until the scripted input runs out while the program waits: the window it waits
  // in is then left open for the test to read.
  template <typename Action>
  void RunUntilScriptEnds(Action what) {
    EXPECT_THROW(what(), std::runtime_error);
  }
};

}  // namespace ohmara::demand_ui_test
