#pragma once

#include <gtest/gtest.h>

#include <string>

#include "kit/core/window_kit.h"
#include "kit/headless/headless_backend.h"

namespace ohmara {

// A fresh kit on a headless backend, current for one test.
class KitTest : public ::testing::Test {
 protected:
  HeadlessBackend backend;
  WindowKit kit{backend};
  CurrentKit current{kit};

  // The kit's screen (what the next present shows), as code page 437 bytes.
  std::string Text(int row, int column, int length) const {
    std::string text;
    for (int c = column; c < column + length; ++c) {
      text.push_back(static_cast<char>(kit.Screen()[row - 1][c - 1].ch));
    }
    return text;
  }
  Cell At(int row, int column) const { return kit.Screen()[row - 1][column - 1]; }
};

}  // namespace ohmara
