#include <gtest/gtest.h>

#include "demand_fixtures.h"
#include "reports/calculate_demand.h"

namespace ohmara {
namespace {

TEST(OptionalMethod, CalculatedOtherLoad) {
  struct Case {
    std::int32_t otherLoad, calculated;
  } cases[] = {{25000, 16000}, {10000, 10000}, {10001, 10000}, {10002, 10001},
               {9999, 9999},   {-500, -500},   {37784, 21114}};
  for (const Case& c : cases) {
    DemandWorksheet w = test::OpenedWorksheet();
    w.appliances[0].applianceWatts = c.otherLoad;
    CalculateDemand(w, nullptr);
    EXPECT_EQ(+w.otherLoad, c.otherLoad);
    EXPECT_EQ(+w.calculatedOtherLoad, c.calculated) << c.otherLoad;
  }
}

TEST(OptionalMethod, HeatingFactorThenCoolingComparedAgain) {
  struct Case {
    std::int32_t heating, cooling;
    std::int16_t electric, fourOrMore;
    std::int32_t heatCool;
  } cases[] = {
      {10000, 0, 1, 0, 6500},    {10000, 0, 1, 1, 4000},   {10000, 0, 0, 0, 10000},
      {10000, 8000, 1, 0, 8000}, {5000, 5000, 1, 0, 5000}, {4000, 6000, 1, 0, 6000},
      {10000, 0, 2, 1, 10000},   {10000, 0, 1, 2, 6500},   {-100, -200, 1, 0, -100},
      {3, 0, 1, 0, 2},  // 1.95
  };
  for (const Case& c : cases) {
    DemandWorksheet w = test::OpenedWorksheet();
    w.heatingWatts = c.heating;
    w.coolingWatts = c.cooling;
    w.electricHeat = c.electric;
    w.fourOrMoreUnits = c.fourOrMore;
    CalculateDemand(w, nullptr);
    EXPECT_EQ(+w.optionalHeatCool, c.heatCool)
        << c.heating << " " << c.cooling << " " << c.electric << " " << c.fourOrMore;
  }
}

TEST(OptionalMethod, OtherLoadTakesRatingsAsTheGeneralMethodLeftThem) {
  struct Case {
    std::int32_t cooking, dryer, otherLoad;
  } cases[] = {{15000, 0, 12000}, {1500, 0, 0}, {0, 3000, 3000}, {0, 60000, 60000}};
  for (const Case& c : cases) {
    DemandWorksheet w = test::OpenedWorksheet();
    w.cookingUnitWatts[1] = c.cooking;
    w.dryerWatts = c.dryer;
    CalculateDemand(w, nullptr);
    EXPECT_EQ(+w.otherLoad, c.otherLoad) << c.cooking << " " << c.dryer;
  }
}

TEST(OptionalMethod, AmpsAreNotRounded) {
  DemandWorksheet w = test::OpenedWorksheet();
  w.heatingWatts = 24120;
  CalculateDemand(w, nullptr);
  EXPECT_EQ(+w.optionalTotal, 24120);
  EXPECT_EQ(+w.optionalAmps, 100.5);
  EXPECT_EQ(+w.generalAmps, 100);
}

TEST(OptionalMethod, CompleteWorksheet) {
  DemandWorksheet w = test::CompleteWorksheet();
  CalculateDemand(w, nullptr);
  EXPECT_EQ(+w.otherLoad, 37784);
  EXPECT_EQ(+w.calculatedOtherLoad, 21114);
  EXPECT_EQ(+w.optionalHeatCool, 6500);
  EXPECT_EQ(+w.optionalTotal, 27614);
  EXPECT_DOUBLE_EQ(w.optionalAmps, 27614 / 240.0);
}

}  // namespace
}  // namespace ohmara
