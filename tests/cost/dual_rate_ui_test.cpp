// The dual-rate cost worksheet on the screen, and how the program opens both cost worksheets.
#include <gtest/gtest.h>

#include <string>

#include "cost/cost_worksheet_texts.h"
#include "cost_ui_fixture.h"
#include "shell/menu_commands.h"
#include "shell/program.h"
#include "stored_value.h"

namespace ohmara::cost_ui_test {
namespace {

// Inside columns and widths of a row's fields in form 4; row n is on inside row 6 + n.
struct Column {
  int column, width;
};
constexpr Column kVolts{26, 3}, kWatts{39, 5}, kAHours{45, 5}, kBHours{52, 5}, kADays{59, 2},
    kBDays{66, 2}, kMonthCost{70, 8};
constexpr int RowOf(int n) { return 6 + n; }

class DualRateUiTest : public CostUiTest {
 protected:
  void Type(int n, Column field, std::string_view value) {
    Enter(kDualRateForm, RowOf(n), field.column, value);
  }
  std::string Shown(int n, Column field) const {
    return LastField(kDualRateForm, RowOf(n), field.column, field.width);
  }
};

TEST_F(DualRateUiTest, OpensWithTheDefaultsAndTheModeOnTheFirstRow) {
  Leave();
  RunDual();
  EXPECT_EQ(Last(1, 4, 20), kManualModeText);
  EXPECT_EQ(Last(25, 1, 80), kCostKeyLine1);
  EXPECT_EQ(LastField(kDualRateForm, 1, 37, 5), "  8.0");
  EXPECT_EQ(LastField(kDualRateForm, 1, 56, 5), "  5.0");
  EXPECT_EQ(LastField(kDualRateForm, 2, 37, 2), "31");
  for (int n = 1; n <= 8; ++n) {
    EXPECT_EQ(Shown(n, kVolts), "120") << n;
    EXPECT_EQ(Shown(n, kADays), "31") << n;
    EXPECT_EQ(Shown(n, kBDays), "31") << n;
  }
}

TEST_F(DualRateUiTest, WorksOutTheCostUnderBothRates) {
  Type(1, kWatts, "1000");
  Type(1, kAHours, "10");
  Type(1, kADays, "20");
  Type(1, kBHours, "4");
  Key(F(10));
  Leave();
  RunDual();
  EXPECT_EQ(Shown(1, kMonthCost), "   22.20");
  const auto total = [&](int row, int column) { return LastField(kDualRateForm, row, column, 9); };
  EXPECT_EQ(total(16, 29), "    16.00");
  EXPECT_EQ(total(16, 50), "     6.20");
  EXPECT_EQ(total(16, 69), "    22.20");
  EXPECT_EQ(total(17, 29), "    200.0");
  EXPECT_EQ(total(17, 50), "    124.0");
  EXPECT_EQ(total(17, 69), "    324.0");
}

TEST_F(DualRateUiTest, F2AsksTheDualRateQuestion) {
  Type(1, kWatts, "1000");
  Key(F(2));
  Keys("y");
  Leave();
  RunDual();
  EXPECT_TRUE(ScreenHolds(backend.ScreensAtInput().size() - 3,
                          "You are about to CLEAR the dual rate screen"));
  EXPECT_EQ(Stored(CurrentRunState().dualRate.rows[0].watts), 0);
  EXPECT_EQ(Shown(1, kWatts), "    0");
}

TEST_F(DualRateUiTest, ChangedValuesOutliveLeavingAndOpeningAgain) {
  Enter(kDualRateForm, 1, 37, "12");
  Leave();
  RunDual();
  Leave();
  RunDual();
  EXPECT_EQ(LastField(kDualRateForm, 1, 37, 5), " 12.0");
  EXPECT_EQ(Last(1, 4, 20), kManualModeText);  // every opening starts in manual mode
}

TEST_F(DualRateUiTest, TheProgramOpensEachCostWorksheetByMenuCodeAndByWord) {
  Leave();
  EXPECT_FALSE(RunMenuCommand(201).has_value());
  EXPECT_TRUE(ScreenHolds(0, "Energy cost: single rate"));
  Leave();
  EXPECT_FALSE(RunMenuCommand(202).has_value());
  EXPECT_TRUE(ScreenHolds(2, "Energy cost: dual rate"));

  Leave();                         // the worksheet
  backend.Key(kEscape).Keys("y");  // the main screen
  backend.WaitTicks(60);           // the closing screen
  RunProgram("dual");
  EXPECT_TRUE(ScreenHolds(4, "Energy cost: dual rate"));
}

}  // namespace
}  // namespace ohmara::cost_ui_test
