// The single-rate cost worksheet on the screen, driven by scripted keys.
#include <gtest/gtest.h>

#include "cost/cost_worksheet_texts.h"
#include "cost_ui_fixture.h"
#include "platform/cp437.h"
#include "platform/kit.h"

namespace ohmara::cost_ui_test {
namespace {

// Inside columns and widths of a row's fields in form 5; row n is on inside row 4 + n.
struct Column {
  int column, width;
};
constexpr Column kVolts{26, 3}, kAmps{31, 6}, kWatts{39, 5}, kHoursPerDay{46, 5}, kDays{53, 2},
    kHoursPerMonth{56, 6}, kKwh{63, 7}, kCost{71, 8};
constexpr int RowOf(int n) { return 4 + n; }

class SingleRateUiTest : public CostUiTest {
 protected:
  void Type(int n, Column field, std::string_view value) {
    Enter(kSingleRateForm, RowOf(n), field.column, value);
  }
  std::string Shown(int n, Column field) const {
    return LastField(kSingleRateForm, RowOf(n), field.column, field.width);
  }
  SingleRateRow& Row(int n) { return TheSingleRateWorksheet().rows[n - 1]; }
};

TEST_F(SingleRateUiTest, OpensWithTheDefaultsTheModeAndTheKeyLine) {
  Leave();
  RunSingle();
  EXPECT_EQ(Last(2, 4, 20), kManualModeText);
  EXPECT_EQ(backend.ScreensAtInput()[0][1][3].attr, 63);
  EXPECT_EQ(Last(25, 1, 80), kCostKeyLine1);
  EXPECT_EQ(backend.ScreensAtInput()[0][24][0].attr, 48);
  EXPECT_EQ(LastField(kSingleRateForm, 1, 37, 5), "  8.0");
  EXPECT_EQ(LastField(kSingleRateForm, 1, 67, 2), "31");
  for (int n = 1; n <= 8; ++n) {
    EXPECT_EQ(Shown(n, kVolts), "120") << n;
    EXPECT_EQ(Shown(n, kDays), "31") << n;
  }
}

TEST_F(SingleRateUiTest, WorksOutTheCostAndKeepsWattsAndAmpsInStep) {
  Type(1, kWatts, "1500");
  Type(1, kHoursPerDay, "4");
  Type(1, kDays, "30");
  Key(F(10));
  Type(2, kAmps, "5");
  Key(F(10));
  Type(2, kWatts, "1200");
  Key(F(10));
  Leave();
  RunSingle();
  EXPECT_EQ(Shown(1, kHoursPerMonth), " 120.0");
  EXPECT_EQ(Shown(1, kKwh), "  180.0");
  EXPECT_EQ(Shown(1, kCost), "   14.40");
  EXPECT_EQ(Row(2).watts, 1200);
  EXPECT_EQ(Row(2).amps, 10.0);
  EXPECT_EQ(Shown(2, kAmps), " 10.00");
  EXPECT_EQ(Last(25, 2, 78), kCostKeyLine2);
}

TEST_F(SingleRateUiTest, MoreThan24HoursADayShowsHelp13AndPutsRow1BackAtOnce) {
  for (int n : {1, 2}) {
    Type(n, kHoursPerDay, "4");
    Type(n, kDays, "30");
  }
  Key(F(10));
  Type(1, kHoursPerMonth, "800");
  Type(2, kHoursPerMonth, "800");
  Key(F(10));
  Key(kEnter);  // closes help page 13 for row 1
  Key(kEnter);  // and for row 2
  Leave();
  RunSingle();
  const std::size_t firstPage = backend.ScreensAtInput().size() - 4;
  for (std::size_t input : {firstPage, firstPage + 1}) {
    EXPECT_TRUE(ScreenHolds(input, "More than 24 hours a day")) << input;
    // The calculation is still running: its busy text stands on the key line.
    EXPECT_EQ(At(input, 25, 2, 78), Cp437ToUtf8(CostBusyText3())) << input;
  }
  // Row 1 shows its new hours at once; row 2 waits for the redraw of the whole form.
  EXPECT_EQ(At(firstPage, 8, 57, 6), " 800.0");
  EXPECT_EQ(At(firstPage + 1, 8, 57, 6), " 120.0");
  EXPECT_EQ(At(firstPage + 1, 9, 57, 6), " 800.0");
  EXPECT_EQ(Shown(1, kHoursPerMonth), " 120.0");
  EXPECT_EQ(Shown(2, kHoursPerMonth), " 120.0");
  EXPECT_EQ(Row(2).hoursOnPerDay, 4.0);
}

}  // namespace
}  // namespace ohmara::cost_ui_test
