// The single-rate cost worksheet on the screen, driven by scripted keys.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/cp437.h"
#include "cost/cost_worksheet_texts.h"
#include "cost_ui_fixture.h"
#include "kit/core/kit.h"
#include "stored_value.h"

namespace ohmara::cost_ui_test {
namespace {

// Inside columns and widths of a row's fields in form 5; row n is on inside row 4 + n.
struct Column {
  int column, width;
};
constexpr Column kVolts{26, 3}, kAmps{31, 6}, kWatts{39, 5}, kHoursPerDay{45, 5}, kDays{52, 2},
    kHoursPerMonth{55, 6}, kKwh{62, 7}, kCost{70, 8};
constexpr int RowOf(int n) { return 4 + n; }

class SingleRateUiTest : public CostUiTest {
 protected:
  void Type(int n, Column field, std::string_view value) {
    Enter(kSingleRateForm, RowOf(n), field.column, value);
  }
  std::string Shown(int n, Column field) const {
    return LastField(kSingleRateForm, RowOf(n), field.column, field.width);
  }
  SingleRateRow& Row(int n) { return CurrentRunState().singleRate.rows[n - 1]; }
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
  EXPECT_EQ(Stored(Row(2).watts), 1200);
  EXPECT_EQ(Stored(Row(2).amps), 10.0);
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
    EXPECT_EQ(At(input, 25, 2, 78), Cp437ToUtf8(CalculatingBusyText())) << input;
  }
  // Row 1 shows its new hours at once; row 2 waits for the redraw of the whole form.
  EXPECT_EQ(At(firstPage, 8, 56, 6), " 800.0");
  EXPECT_EQ(At(firstPage + 1, 8, 56, 6), " 120.0");
  EXPECT_EQ(At(firstPage + 1, 9, 56, 6), " 800.0");
  EXPECT_EQ(Shown(1, kHoursPerMonth), " 120.0");
  EXPECT_EQ(Shown(2, kHoursPerMonth), " 120.0");
  EXPECT_EQ(Stored(Row(2).hoursOnPerDay), 4.0);
}

TEST_F(SingleRateUiTest, AutomaticModeRecalculatesWhenIdleAndComesBackAfterTheAddressScreen) {
  std::vector<std::pair<int, std::string>> whilePrinting;  // idle ticks, row 2 from column 4
  printer->whilePrinting = [&] { whilePrinting.emplace_back(kit.IdleTicks(), Now(2, 4, 21)); };
  Type(1, kWatts, "1000");
  Type(1, kHoursPerDay, "2");
  Key(F(3));
  backend.WaitTicks(40);
  Key(F(5));  // the idle time-out has calculated
  Key(F(3));  // the address screen has no mode to switch
  Key(F(8));
  Key(F(6));
  Key(F(8));
  Leave();
  RunSingle();
  const std::size_t addressKey = backend.ScreensAtInput().size() - 7;
  EXPECT_EQ(At(addressKey, 2, 4, 21), kAutomaticModeText);
  EXPECT_EQ(At(addressKey, 8, 71, 8), "    4.96");
  ASSERT_EQ(whilePrinting.size(), 2u);
  EXPECT_EQ(whilePrinting[0].first, 18);
  EXPECT_NE(whilePrinting[0].second.substr(0, 10), " Automatic");
  EXPECT_NE(whilePrinting[0].second.substr(0, 7), " Manual");
  EXPECT_EQ(whilePrinting[1], std::make_pair(36, std::string(kAutomaticModeText)));
  EXPECT_EQ(Last(2, 4, 21), kAutomaticModeText);
}

TEST_F(SingleRateUiTest, F3SwitchesBackToManual) {
  Key(F(3));
  Key(F(3));
  Leave();
  RunSingle();
  EXPECT_EQ(At(1, 2, 4, 21), kAutomaticModeText);
  EXPECT_EQ(Last(2, 4, 20), kManualModeText);
  EXPECT_EQ(kit.IdleTicks(), 18);
}

TEST_F(SingleRateUiTest, F2ClearsTheScreenShownAfterAskingFirst) {
  for (int line = 0; line < 9; ++line) {
    std::memset(CurrentRunState().address.Line(line), 'A', AddressRecord::kLineLength);
  }
  Type(1, kWatts, "1500");
  Key(F(10));
  Key(F(2));
  Keys("n");
  Key(F(2));
  Keys("y");
  Key(F(5));
  Key(F(2));
  Keys("y");
  Leave();
  RunSingle();
  const std::size_t firstAnswer = backend.ScreensAtInput().size() - 8;
  EXPECT_TRUE(ScreenHolds(firstAnswer, "You are about to CLEAR the single rate screen"));
  EXPECT_EQ(At(firstAnswer + 1, 8, 40, 5), " 1500");  // "n" kept it
  EXPECT_TRUE(ScreenHolds(firstAnswer + 5, "You are about to CLEAR the address screen"));
  const SingleRateRow& row = Row(1);
  EXPECT_EQ(std::string(row.unitName, 20), std::string(20, ' '));
  EXPECT_EQ(Stored(row.watts), 0);
  EXPECT_EQ(Stored(row.volts), 120);
  EXPECT_EQ(Stored(row.daysOnPerMonth), 31);
  EXPECT_EQ(CurrentRunState().singleRateState.rows[0].lastWatts, 1500);  // the memory stays
  for (int line = 0; line < 9; ++line) {
    EXPECT_EQ(std::string(CurrentRunState().address.Line(line), AddressRecord::kLineLength),
              std::string(AddressRecord::kLineLength, ' '));
  }
}

TEST_F(SingleRateUiTest, TheCalculatorsPastedResultIsShownAndKeptForTheNextTime) {
  Key(F(4));
  Keys("12*3=P");
  Key(kEnter);
  Key(F(4));
  Keys("P");  // straight away: it starts from the last result
  Key(kEnter);
  Key(F(4));
  Key(kEscape);  // leaving without a result shows nothing
  Leave();
  RunSingle();
  const std::size_t last = backend.ScreensAtInput().size() - 1;
  EXPECT_TRUE(ScreenHolds(last - 7, "The result was: 36"));
  EXPECT_TRUE(ScreenHolds(last - 4, "The result was: 36"));
  EXPECT_FALSE(ScreenHolds(last - 1, "The result was:"));
}

TEST_F(SingleRateUiTest, F7DoesNothingAndNoToTheLeaveQuestionStays) {
  Key(F(7));
  Key(kEscape);
  Keys("n");
  Leave();
  RunSingle();
  EXPECT_EQ(backend.ScriptLeft(), 0u);
  EXPECT_EQ(Characters(0), Characters(1));  // F7 changed nothing
  EXPECT_TRUE(ScreenHolds(2, "Exit to main menu?"));
  EXPECT_EQ(Characters(1), Characters(3));
  // Leaving closes the worksheet's windows and gives its keys back.
  for (int row = 3; row <= 24; ++row) EXPECT_EQ(Now(row, 1, 80), std::string(80, '\xB1')) << row;
  Key(F(2));
  EXPECT_EQ(GetEvent(kWaitEvent), kEventOtherKey);
}

TEST_F(SingleRateUiTest, HelpPagesForTheKeysAndTheActiveField) {
  Key(ShiftF(1));
  Key(kEnter);
  Key(F(1));  // the first field, the price, is the active one
  Key(kEnter);
  Leave();
  RunSingle();
  EXPECT_TRUE(ScreenHolds(1, "Cost worksheet keys"));
  EXPECT_TRUE(ScreenHolds(3, "Cost per kilowatt hour"));
  EXPECT_FALSE(ScreenHolds(4, "Cost per kilowatt hour"));
}

TEST_F(SingleRateUiTest, TheCalculateKeysWorkOnTheAddressScreenToo) {
  Type(1, kWatts, "1500");
  Type(1, kHoursPerDay, "4");
  Type(1, kDays, "30");
  Key(F(5));
  Key(F(10));
  Leave();
  RunSingle();
  EXPECT_EQ(Stored(Row(1).cost.units), 144000);
  EXPECT_EQ(Last(25, 2, 78), kCostKeyLine2);
  EXPECT_FALSE(ScreenHolds(backend.ScreensAtInput().size() - 2, "COST"));  // still the address
}

TEST_F(SingleRateUiTest, AHelpFileGoneSinceStartUpLeavesNothingToEditButNoCrash) {
  std::filesystem::remove("HOMEVOLT.HLP");
  Key(F(10));
  Key(F(5));
  Key(F(6));
  Leave();
  RunSingle();
  EXPECT_EQ(backend.ScriptLeft(), 0u);
}

}  // namespace
}  // namespace ohmara::cost_ui_test
