#include "reports/dual_rate_calculation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_screen.h"
#include "reports/single_rate_calculation.h"
#include "stored_value.h"

namespace ohmara {
namespace {

// The worksheet as a first opening leaves it.
struct DualRate : testing::Test {
  DualRateWorksheet sheet{};
  DualRateRunState state;
  RecordingScreen screen;

  DualRate() { SetCostDefaults(sheet, state); }
  DualRateRow& row(int n) { return sheet.rows[n - 1]; }
  void Calculate() { CalculateDualRate(sheet, state, &screen); }
  void Use(int n, std::int32_t watts, double hoursA, std::int16_t daysA, double hoursB,
           std::int16_t daysB) {
    row(n).watts = watts;
    row(n).rateAHours = hoursA;
    row(n).rateADays = daysA;
    row(n).rateBHours = hoursB;
    row(n).rateBDays = daysB;
  }
};

TEST_F(DualRate, WorkedExample) {
  Use(1, 1000, 10, 20, 4, 31);
  Calculate();
  const DualRateRowAmounts amounts = WorkOutDualRateRow(row(1), sheet.rateACents, sheet.rateBCents);
  EXPECT_EQ(amounts.costA, 16);
  EXPECT_EQ(amounts.costB, 6.2);
  EXPECT_EQ(amounts.kwhA, 200);
  EXPECT_EQ(amounts.kwhB, 124);
  EXPECT_EQ(Stored(row(1).monthCost), Currency{222000});
  EXPECT_EQ(Stored(row(1).amps), 1000.0 / 120);
  EXPECT_EQ(Stored(sheet.totalCostA), Currency{160000});
  EXPECT_EQ(Stored(sheet.totalCostB), Currency{62000});
  EXPECT_EQ(Stored(sheet.totalCost), Currency{222000});
  EXPECT_EQ(Stored(sheet.totalKwhA), 200);
  EXPECT_EQ(Stored(sheet.totalKwhB), 124);
  EXPECT_EQ(Stored(sheet.totalKwh), 324);
  EXPECT_EQ(screen.calls, std::vector<std::string>{"form"});
}

TEST_F(DualRate, PerRateTotalsRoundOnceFromUnroundedRows) {
  sheet.rateACents = {10000};                     // 1 cent
  for (int n : {1, 2, 3}) Use(n, 1, 4, 1, 0, 0);  // $0.00004 each
  Calculate();
  for (int n : {1, 2, 3}) EXPECT_EQ(Stored(row(n).monthCost), Currency{0}) << n;
  EXPECT_EQ(Stored(sheet.totalCostA), Currency{1});  // $0.00012
  EXPECT_EQ(Stored(sheet.totalCost), Currency{1});
}

TEST_F(DualRate, Limits) {
  sheet.rateACents = {600000};
  sheet.rateBCents = {500001};
  sheet.billingDays = 70;
  row(1).volts = 300;
  row(1).amps = 250;
  row(2).watts = 50000;
  Use(3, 100, 30, 61, 25, 59);
  Calculate();
  EXPECT_EQ(Stored(sheet.rateACents), Currency{500000});
  EXPECT_EQ(Stored(sheet.rateBCents), Currency{500000});
  EXPECT_EQ(Stored(sheet.billingDays), 60);
  EXPECT_EQ(Stored(row(1).volts), 240);
  EXPECT_EQ(Stored(row(1).amps), 200);
  EXPECT_EQ(Stored(row(1).watts), 48000);
  EXPECT_EQ(Stored(row(2).watts), 48000);
  EXPECT_EQ(Stored(row(3).rateAHours), 24);
  EXPECT_EQ(Stored(row(3).rateBHours), 24);
  EXPECT_EQ(Stored(row(3).rateADays), 60);
  EXPECT_EQ(Stored(row(3).rateBDays), 59);

  sheet.billingDays = 31;
  row(3).rateADays = 40;
  Calculate();
  EXPECT_EQ(Stored(row(3).rateADays), 31);
}

TEST_F(DualRate, BillingDaysHaveNoLowerLimit) {
  Use(1, 1000, 10, 20, 4, -2);
  sheet.billingDays = 0;
  Calculate();
  EXPECT_EQ(Stored(sheet.billingDays), 0);
  EXPECT_EQ(Stored(row(1).rateADays), 0);
  EXPECT_EQ(Stored(row(1).rateBDays), -2);  // below the billing days already
  EXPECT_EQ(Stored(row(1).monthCost), Currency::FromDouble(1000 * 5.0 * -2 * 4 / 100000));
  EXPECT_EQ(Stored(sheet.totalCostA), Currency{0});
}

TEST_F(DualRate, AmpsAndWattsFollowEachOther) {
  row(1).watts = 1200;
  Calculate();
  EXPECT_EQ(Stored(row(1).amps), 10);
  row(1).amps = 2.5;
  Calculate();
  EXPECT_EQ(Stored(row(1).watts), 300);
  row(2).volts = 1;
  row(2).amps = 2.5;  // half a watt goes to the even neighbour
  Calculate();
  EXPECT_EQ(Stored(row(2).watts), 2);
}

TEST_F(DualRate, WattsTypedWithANewVoltageAndNoAmpsAreKept) {
  // Watts and a new voltage typed into a row with no amps: both worksheets keep the watts and
  // derive the amps from them.
  row(1).watts = 1500;
  row(1).volts = 240;
  Calculate();
  EXPECT_EQ(Stored(row(1).watts), 1500);
  EXPECT_EQ(Stored(row(1).amps), 6.25);
  row(1).amps = 2;  // with amps, a new voltage recomputes the watts
  Calculate();
  row(1).volts = 120;
  Calculate();
  EXPECT_EQ(Stored(row(1).watts), 240);

  SingleRateWorksheet single{};
  SingleRateRunState singleState;
  SetCostDefaults(single, singleState);
  CalculateSingleRate(single, singleState, nullptr);
  single.rows[0].watts = 1500;
  single.rows[0].volts = 240;
  CalculateSingleRate(single, singleState, nullptr);
  EXPECT_EQ(Stored(single.rows[0].watts), 1500);
  EXPECT_EQ(Stored(single.rows[0].amps), 6.25);
}

TEST_F(DualRate, ZeroVoltsLeavesAmpsAlone) {
  row(1).volts = 0;
  row(1).amps = 4;
  Calculate();
  EXPECT_EQ(Stored(row(1).watts), 0);
  Use(1, 800, 1, 10, 0, 0);
  CalculateDualRate(sheet, state, nullptr);
  EXPECT_EQ(Stored(row(1).amps), 4);
  EXPECT_EQ(Stored(row(1).watts), 800);
  EXPECT_EQ(Stored(row(1).monthCost), Currency{6400});  // 800 x 8 x 10 x 1 / 100000
}

}  // namespace
}  // namespace ohmara
