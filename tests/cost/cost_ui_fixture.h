#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "../shell/shell_fixture.h"
#include "app/run_state.h"
#include "base/fatal.h"
#include "cost/cost_controller.h"
#include "kit/core/keys.h"
#include "shell/start_up.h"

namespace ohmara::cost_ui_test {

using namespace keys;

// Where a form's inside row and column stand on the screen: the cost screens' windows have a
// border, the single-rate one starts on row 3, the dual-rate one on row 2.
struct FormPlace {
  int top;           // screen row of the window's border
  int firstNameRow;  // inside row of row 1's unit name (column 4)
  int ScreenRow(int row) const { return top + row; }
  static int ScreenColumn(int column) { return column + 1; }
};
constexpr FormPlace kSingleRateForm{3, 5};
constexpr FormPlace kDualRateForm{2, 7};

// A started program (the kit at its capacities, the generated support files in the current
// folder, the fake printer and disk of the shell tests) with both cost worksheets as they are
// when the program starts: every byte zero.
class CostUiTest : public shell_test::ShellTest {
 protected:
  CostUiTest() {
    for (const char* name : {"HOMEVOLT.API", "HOMEVOLT.HLP"}) {
      std::filesystem::copy_file(std::filesystem::path(OHMARA_BUILD_DIR) / "resources" / name,
                                 folder.path() / name);
    }
    EXPECT_TRUE(StartUp());
  }

  // Runs the worksheet over the script so far, which must leave it.
  void Run(void (*worksheet)()) {
    try {
      worksheet();
    } catch (const FatalError&) {
      throw;
    } catch (const std::runtime_error&) {
      ADD_FAILURE() << "the worksheet was still waiting when the script ran out";
    }
  }
  void RunSingle() { Run(RunSingleRateWorksheet); }
  void RunDual() { Run(RunDualRateWorksheet); }

  HeadlessBackend& Keys(std::string_view text) { return backend.Keys(text); }
  HeadlessBackend& Key(int key) { return backend.Key(key); }
  void Leave() { backend.Key(kEscape).Keys("y"); }
  // Makes the field at the form's inside row and column the active one.
  void ClickField(const FormPlace& form, int row, int column) {
    backend.Click(form.ScreenRow(row), FormPlace::ScreenColumn(column));
  }
  // Clicks the field, types the value and leaves the field with Tab, so the record has it. A
  // click on the field already active would only place the cursor, so row 1's name is clicked
  // first: a number field entered by a click is typed over.
  void Enter(const FormPlace& form, int row, int column, std::string_view value) {
    ClickField(form, form.firstNameRow, 5);
    ClickField(form, row, column);
    backend.Keys(value).Key(kTab);
  }

  // Screen text now, and as it stood when input number `input` (from 0) was read.
  std::string Now(int row, int column, int length) const {
    std::string text;
    for (int c = column; c < column + length; ++c) {
      text.push_back(static_cast<char>(kit.Screen()[row - 1][c - 1].ch));
    }
    return text;
  }
  std::string At(std::size_t input, int row, int column, int length) const {
    return backend.TextAtInput(input, row, column, length);
  }
  // Every character of the screen as input number `input` was read (the pointer only changes
  // colours).
  std::string Characters(std::size_t input) const {
    std::string text;
    for (int row = 1; row <= kScreenRows; ++row) text += At(input, row, 1, kScreenColumns) + "\n";
    return text;
  }
  // True when a row of the screen held the text as input number `input` was read.
  bool ScreenHolds(std::size_t input, std::string_view text) const {
    for (int row = 1; row <= kScreenRows; ++row) {
      if (backend.TextAtInput(input, row, 1, kScreenColumns).find(text) != std::string::npos) {
        return true;
      }
    }
    return false;
  }
  // The screen as the worksheet left it for the user's last key, the Escape of Leave.
  std::string Last(int row, int column, int length) const {
    return At(backend.ScreensAtInput().size() - 2, row, column, length);
  }
  std::string LastField(const FormPlace& form, int row, int column, int width) const {
    return Last(form.ScreenRow(row), FormPlace::ScreenColumn(column), width);
  }
};

}  // namespace ohmara::cost_ui_test
