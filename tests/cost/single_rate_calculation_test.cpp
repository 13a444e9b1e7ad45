#include "reports/single_rate_calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "recording_screen.h"
#include "stored_value.h"

namespace ohmara {
namespace {

using Calls = std::vector<std::string>;

// The worksheet as a first opening leaves it.
struct SingleRate : testing::Test {
  SingleRateWorksheet sheet{};
  SingleRateRunState state;
  RecordingScreen screen;

  SingleRate() { SetCostDefaults(sheet, state); }
  SingleRateRow& row(int n) { return sheet.rows[n - 1]; }
  void Calculate() { CalculateSingleRate(sheet, state, &screen); }
};

TEST_F(SingleRate, WorkedExample) {
  row(1).watts = 1500;
  row(1).hoursOnPerDay = 4;
  row(1).daysOnPerMonth = 30;
  row(2).watts = 100;
  row(2).hoursOnPerDay = 2.5;
  Calculate();
  EXPECT_EQ(Stored(row(1).hoursOnPerMonth), 120);
  EXPECT_EQ(Stored(row(1).kwh), 180);
  EXPECT_EQ(Stored(row(1).cost), Currency{144000});  // $14.40
  EXPECT_EQ(Stored(row(1).amps), 12.5);
  EXPECT_EQ(Stored(row(2).hoursOnPerMonth), 77.5);
  EXPECT_EQ(Stored(row(2).kwh), 7.75);
  EXPECT_EQ(Stored(row(2).cost), Currency{6200});  // 8 x 7.75 / 100 = $0.62
  EXPECT_EQ(Stored(sheet.totalKwh), 187.75);
  EXPECT_EQ(Stored(sheet.totalCost), Currency{150200});
  EXPECT_EQ(screen.calls, Calls{"form"});
}

TEST_F(SingleRate, CostRoundsOnlyWhenStored) {
  sheet.centsPerKwh = {83333};  // 8.3333 cents
  row(1).watts = 777;
  row(1).hoursOnPerDay = 3.3;
  Calculate();
  const double hours = 31 * 3.3;
  const double kwh = 777 * hours / 1000;
  EXPECT_EQ(Stored(row(1).kwh), kwh);
  EXPECT_EQ(Stored(row(1).cost), Currency::FromDouble(8.3333 * kwh / 100));
}

TEST_F(SingleRate, AmpsGiveWattsThenWattsGiveAmps) {
  row(1).amps = 5;
  Calculate();
  EXPECT_EQ(Stored(row(1).watts), 600);
  row(1).watts = 1200;
  Calculate();
  EXPECT_EQ(Stored(row(1).amps), 10);
  EXPECT_EQ(Stored(row(1).watts), 1200);
  Calculate();  // nothing changed: nothing is derived again
  EXPECT_EQ(Stored(row(1).amps), 10);
  EXPECT_EQ(Stored(row(1).watts), 1200);
}

TEST_F(SingleRate, WattsToRoundHalfToEven) {
  struct Case {
    std::int16_t volts;
    double amps;
    std::int32_t watts;
  } cases[] = {{120, 2.5, 300}, {1, 2.5, 2}, {1, 3.5, 4}, {5, 0.5, 2}, {3, 0.5, 2}, {-1, 2.5, -2}};
  for (const Case& c : cases) {
    SingleRateWorksheet fresh{};
    SingleRateRunState memory;
    SetCostDefaults(fresh, memory);
    fresh.rows[0].volts = c.volts;
    fresh.rows[0].amps = c.amps;
    CalculateSingleRate(fresh, memory, nullptr);
    EXPECT_EQ(Stored(fresh.rows[0].watts), c.watts) << c.volts << " x " << c.amps;
  }
}

TEST_F(SingleRate, VoltageChangeRecomputesWattsOnlyAboveOneTenthAmp) {
  struct Case {
    double amps;
    std::int32_t wattsAfter;
  } cases[] = {
      {0.1, 2},  // 0.1 is not above the single-precision 0.1
      {0.10000000149011612, 2},
      {0.1000001, 24},  // 240 x 0.1000001 = 24.000024
      {0.5, 120},
  };
  for (const Case& c : cases) {
    SingleRateWorksheet fresh{};
    SingleRateRunState memory;
    SetCostDefaults(fresh, memory);
    SingleRateRow& r = fresh.rows[0];
    r.amps = c.amps;
    CalculateSingleRate(fresh, memory, nullptr);
    r.watts = 2;  // typed together with the new voltage
    r.volts = 240;
    CalculateSingleRate(fresh, memory, nullptr);
    EXPECT_EQ(Stored(r.watts), c.wattsAfter) << c.amps;
    if (c.wattsAfter == 2) {
      EXPECT_EQ(Stored(r.amps), 2.0 / 240) << c.amps;  // the watts gave the amps
    }
  }
}

TEST_F(SingleRate, ZeroVoltsLeavesAmpsAlone) {
  row(1).volts = 0;
  row(1).amps = 3;
  Calculate();
  EXPECT_EQ(Stored(row(1).watts), 0);
  row(1).watts = 500;
  row(1).hoursOnPerDay = 1;
  Calculate();
  EXPECT_EQ(Stored(row(1).amps), 3);
  EXPECT_EQ(Stored(row(1).watts), 500);
  EXPECT_EQ(Stored(row(1).kwh), 15.5);
  EXPECT_TRUE(std::isfinite(sheet.totalKwh));
  // The typed watts are remembered, so the next calculation leaves the row as it is.
  Calculate();
  EXPECT_EQ(Stored(row(1).amps), 3);
  EXPECT_EQ(Stored(row(1).watts), 500);
}

TEST_F(SingleRate, Limits) {
  sheet.centsPerKwh = {600000};
  sheet.billingDays = 61;
  row(1).volts = 300;
  row(1).amps = 250;
  row(2).watts = 50000;
  row(2).hoursOnPerDay = 30;
  row(3).daysOnPerMonth = 61;
  Calculate();
  EXPECT_EQ(Stored(sheet.centsPerKwh), Currency{500000});
  EXPECT_EQ(Stored(sheet.billingDays), 60);
  EXPECT_EQ(Stored(row(1).volts), 240);
  EXPECT_EQ(Stored(row(1).amps), 200);
  EXPECT_EQ(Stored(row(1).watts), 48000);
  EXPECT_EQ(Stored(row(2).watts), 48000);
  EXPECT_EQ(Stored(row(2).hoursOnPerDay), 24);
  EXPECT_EQ(Stored(row(3).daysOnPerMonth), 60);

  struct Case {
    std::int16_t billingDays, daysOnPerMonth, billingAfter, daysAfter;
  } days[] = {{31, 40, 31, 31}, {0, 31, 1, 1}, {-5, 10, 1, 1}, {31, -3, 31, -3}, {60, 45, 60, 45}};
  for (const Case& c : days) {
    sheet.billingDays = c.billingDays;
    row(4).daysOnPerMonth = c.daysOnPerMonth;
    Calculate();
    EXPECT_EQ(Stored(sheet.billingDays), c.billingAfter) << c.billingDays;
    EXPECT_EQ(Stored(row(4).daysOnPerMonth), c.daysAfter)
        << c.billingDays << " " << c.daysOnPerMonth;
  }
}

TEST_F(SingleRate, HoursPerMonthGivesHoursPerDay) {
  row(1).daysOnPerMonth = 25;
  row(1).hoursOnPerMonth = 100;
  Calculate();
  EXPECT_EQ(Stored(row(1).hoursOnPerDay), 4);
  EXPECT_EQ(Stored(row(1).hoursOnPerMonth), 100);
  row(1).daysOnPerMonth = 20;  // a changed day count keeps the hours per day
  Calculate();
  EXPECT_EQ(Stored(row(1).hoursOnPerDay), 4);
  EXPECT_EQ(Stored(row(1).hoursOnPerMonth), 80);
}

TEST_F(SingleRate, TooManyHoursPerMonthShowsHelpAndPutsBackTheDayHours) {
  for (int n : {1, 2}) {
    row(n).hoursOnPerDay = 4;
    row(n).daysOnPerMonth = 30;
  }
  Calculate();
  screen.calls.clear();
  row(1).hoursOnPerMonth = 800;
  Calculate();
  EXPECT_EQ(Stored(row(1).hoursOnPerMonth), 120);
  EXPECT_EQ(Stored(row(1).hoursOnPerDay), 4);
  EXPECT_EQ(screen.calls, (Calls{"help 13", "field 9", "form"}));

  screen.calls.clear();
  row(2).hoursOnPerMonth = 800;  // other rows wait for the redraw of the whole form
  Calculate();
  EXPECT_EQ(Stored(row(2).hoursOnPerMonth), 120);
  EXPECT_EQ(screen.calls, (Calls{"help 13", "form"}));

  row(1).hoursOnPerMonth = 720;  // exactly 24 a day is allowed
  CalculateSingleRate(sheet, state, nullptr);
  EXPECT_EQ(Stored(row(1).hoursOnPerDay), 24);
}

TEST_F(SingleRate, HoursPerMonthWithoutDaysTakesTheBillingDays) {
  row(1).daysOnPerMonth = 0;
  row(1).hoursOnPerMonth = 1000;
  Calculate();
  EXPECT_EQ(screen.calls, Calls{"form"});
  EXPECT_EQ(Stored(row(1).daysOnPerMonth), 31);
  EXPECT_EQ(Stored(row(1).hoursOnPerDay), 1000.0 / 31);  // above 24 until the next calculation
  EXPECT_EQ(Stored(row(1).hoursOnPerMonth), 31 * (1000.0 / 31));

  screen.calls.clear();
  Calculate();
  EXPECT_EQ(screen.calls, (Calls{"help 13", "field 9", "form"}));
  EXPECT_EQ(Stored(row(1).hoursOnPerDay), 24);
  EXPECT_EQ(Stored(row(1).hoursOnPerMonth), 744);
}

TEST_F(SingleRate, RunsWithoutAScreen) {
  row(1).hoursOnPerDay = 4;
  row(1).daysOnPerMonth = 30;
  CalculateSingleRate(sheet, state, nullptr);
  row(1).hoursOnPerMonth = 800;
  CalculateSingleRate(sheet, state, nullptr);
  EXPECT_EQ(Stored(row(1).hoursOnPerMonth), 120);
}

// The lowest values each input width lets a user type, in every row, twice over: nothing may
// overflow (the sanitizer run checks) and every result stays finite.
TEST_F(SingleRate, ExtremeTypedValuesStayInRange) {
  sheet.centsPerKwh = {-99990000};  // "-9999"
  for (SingleRateRow& r : sheet.rows) {
    r.volts = -99;
    r.amps = -99999;
    r.watts = -9999;
    r.hoursOnPerDay = -9999;
    r.daysOnPerMonth = -9;
    r.hoursOnPerMonth = -99999;
  }
  Calculate();
  EXPECT_EQ(Stored(row(8).watts),
            9899901);  // derived watts are not limited until the next calculation
  EXPECT_TRUE(std::isfinite(sheet.totalKwh));
  EXPECT_GT(Stored(sheet.totalCost.units), 0);
  Calculate();
  EXPECT_EQ(Stored(row(8).watts), 48000);
  EXPECT_EQ(Stored(row(8).amps), 48000.0 / -99);
}

}  // namespace
}  // namespace ohmara
