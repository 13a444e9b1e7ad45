#include <gtest/gtest.h>

#include <string>

#include "demand_fixtures.h"
#include "records/calculation_screen.h"
#include "reports/calculate_demand.h"

namespace ohmara {
namespace {

TEST(GeneralMethod, LightingSteps) {
  struct Case {
    std::int32_t squareFeet, smallAppliance, laundry;
    std::int32_t first, next, remainder, net;
  } cases[] = {
      {1000, 2, 1, 3000, 1575, 0, 4575},
      {30, 2, 0, 3000, 31, 0, 3031},  // 90 x single 0.35 = 31.4999997
      {0, 2, 0, 3000, 0, 0, 3000},
      {333, 1, 0, 2499, 0, 0, 2499},
      {40000, 0, 0, 3000, 40950, 0, 43950},    // exactly 120000: the 35% step
      {40000, 0, 2, 3000, 40950, 750, 44700},  // 3000 over at 25%
      {40002, 0, 0, 3000, 40950, 2, 43952},    // 1.5 rounds to the even 2
      {1000, 0, 0, 3000, 0, 0, 3000},          // exactly 3000
      {-100, 0, 0, -300, 0, 0, -300},          // no lower limit
  };
  for (const Case& c : cases) {
    DemandWorksheet w = test::OpenedWorksheet();
    // A previous large total must not leave anything behind.
    w.squareFeet = 999999;
    CalculateDemand(w, nullptr);
    w.squareFeet = c.squareFeet;
    w.smallApplianceCircuits = c.smallAppliance;
    w.laundryCircuits = c.laundry;
    CalculateDemand(w, nullptr);
    EXPECT_EQ(+w.squareFootVa, 3 * c.squareFeet);
    EXPECT_EQ(+w.smallApplianceVa, 1500 * c.smallAppliance);
    EXPECT_EQ(+w.laundryVa, 1500 * c.laundry);
    EXPECT_EQ(+w.lightingFirst, c.first) << c.squareFeet;
    EXPECT_EQ(+w.lightingNext, c.next) << c.squareFeet;
    EXPECT_EQ(+w.lightingRemainder, c.remainder) << c.squareFeet;
    EXPECT_EQ(+w.netLighting, c.net) << c.squareFeet;
  }
}

TEST(GeneralMethod, DryerDemandKeepsTheRating) {
  struct Case {
    std::int32_t watts, demand;
  } cases[] = {{3000, 5000}, {5000, 5000}, {5001, 5001}, {2, 5000},
               {1, 0},       {0, 0},       {-300, 0},    {60000, 50000}};
  for (const Case& c : cases) {
    DemandWorksheet w = test::OpenedWorksheet();
    w.dryerWatts = 3000;
    CalculateDemand(w, nullptr);
    w.dryerWatts = c.watts;
    CalculateDemand(w, nullptr);
    EXPECT_EQ(+w.dryerDemand, c.demand) << c.watts;
    EXPECT_EQ(+w.dryerWatts, c.watts);
  }
}

TEST(GeneralMethod, LargerOfHeatingAndCooling) {
  struct Case {
    std::int32_t heating, cooling, larger;
  } cases[] = {{10000, 5000, 10000}, {4000, 6000, 6000}, {5000, 5000, 5000}, {-10, -20, -10}};
  for (const Case& c : cases) {
    DemandWorksheet w = test::OpenedWorksheet();
    w.heatingWatts = c.heating;
    w.coolingWatts = c.cooling;
    CalculateDemand(w, nullptr);
    EXPECT_EQ(+w.largerHeatCool, c.larger);
  }
}

TEST(GeneralMethod, MotorLimitsAndWatts) {
  struct Case {
    std::int16_t volts;
    float amps;
    std::int16_t storedVolts;
    float storedAmps;
    std::int32_t watts;
  } cases[] = {
      {230, 60.0f, 230, 50.0f, 11500},    {115, 7.5f, 115, 7.5f, 862},  // 862.5 to the even 862
      {120, 7.2f, 120, 7.2f, 864},        {300, 10.0f, 240, 10.0f, 2400},
      {999, 99999.0f, 240, 50.0f, 12000}, {120, 0.0f, 120, 0.0f, 0},
      {-99, 12.5f, -99, 12.5f, -1238},  // -1237.5 to the even -1238
  };
  for (const Case& c : cases) {
    DemandWorksheet w = test::OpenedWorksheet();
    w.motors[4].motorVolts = c.volts;
    w.motors[4].motorAmps = c.amps;
    CalculateDemand(w, nullptr);
    EXPECT_EQ(+w.motors[4].motorVolts, c.storedVolts) << c.volts << " V " << c.amps << " A";
    EXPECT_EQ(+w.motors[4].motorAmps, c.storedAmps) << c.volts << " V " << c.amps << " A";
    EXPECT_EQ(+w.motorWatts[4], c.watts) << c.volts << " V " << c.amps << " A";
    EXPECT_EQ(+w.motorTotal, c.watts);
  }
}

TEST(GeneralMethod, LargestMotorIncludesTheCoolingLoad) {
  struct Case {
    float amps;
    std::int32_t cooling, largestDemand;
  } cases[] = {{0.0f, 12000, 3000}, {50.0f, 5000, 1500}, {20.0f, 0, 600}, {0.0f, 10, 2}};
  for (const Case& c : cases) {
    DemandWorksheet w = test::OpenedWorksheet();
    w.motors[9].motorAmps = c.amps;
    w.motors[9].motorVolts = 120;
    w.coolingWatts = c.cooling;
    CalculateDemand(w, nullptr);
    EXPECT_EQ(+w.largestMotorDemand, c.largestDemand) << c.amps << " " << c.cooling;
  }
}

TEST(GeneralMethod, FourOrMoreFixedItemsCountAt75Percent) {
  struct Case {
    int motors;                 // of 10 A at 120 V, 1200 W each
    std::int32_t appliance[4];  // watts
    std::int32_t demand;
  } cases[] = {
      {3, {1000, 0, 0, 0}, 3450},    // four items: 0.75 x 4600
      {3, {0, 0, 0, 0}, 3600},       // three
      {0, {1, 1, 1, 500}, 503},      // 1 W items are not present
      {0, {2, 2, 2, 500}, 380},      // 2 W ones are: 0.75 x 506 = 379.5, to the even 380
      {0, {60000, 0, 0, 0}, 50000},  // limited
      {2, {-500, 0, 0, 0}, 1900},    // a negative entry takes part unchanged
  };
  for (const Case& c : cases) {
    DemandWorksheet w = test::OpenedWorksheet();
    for (int i = 0; i < c.motors; ++i) w.motors[i].motorAmps = 10.0f;
    for (int i = 0; i < 4; ++i) w.appliances[i + 6].applianceWatts = c.appliance[i];
    CalculateDemand(w, nullptr);
    EXPECT_EQ(+w.fixedApplianceDemand, c.demand) << c.motors << " " << c.appliance[0];
    EXPECT_LE(+w.appliances[6].applianceWatts, 50000);
  }
}

TEST(GeneralMethod, UserLoads) {
  struct Case {
    std::int32_t watts;
    std::int16_t percent;
    std::int32_t storedWatts;
    std::int16_t storedPercent;
    std::int32_t demand;
  } cases[] = {
      {1000, 150, 1000, 125, 1250},
      {3000, 100, 3000, 100, 3000},
      {60000, 125, 50000, 125, 62500},
      {50, 1, 50, 1, 0},  // 0.5 to the even 0
      {150, 1, 150, 1, 2},
      {-9999, 125, -9999, 125, -12499},  // -12498.75
      {2000, -50, 2000, -50, -1000},
  };
  for (const Case& c : cases) {
    DemandWorksheet w = test::OpenedWorksheet();
    w.userLoads[1].userLoadWatts = c.watts;
    w.userLoads[1].userLoadPercent = c.percent;
    w.userLoads[2].userLoadWatts = 100;
    w.userLoads[2].userLoadPercent = 10;
    CalculateDemand(w, nullptr);
    EXPECT_EQ(+w.userLoads[1].userLoadWatts, c.storedWatts) << c.watts << " " << c.percent;
    EXPECT_EQ(+w.userLoads[1].userLoadPercent, c.storedPercent) << c.watts << " " << c.percent;
    EXPECT_EQ(+w.userLoadDemand[1], c.demand) << c.watts << " " << c.percent;
    EXPECT_EQ(+w.userLoadTotal, c.demand + 10);
  }
}

TEST(GeneralMethod, AmpsRoundHalfToEven) {
  struct Case {
    std::int32_t watts, amps;
    float kw;
  } cases[] = {{24120, 100, 24.12f}, {24360, 102, 24.36f}, {24240, 101, 24.24f}, {0, 0, 0.0f}};
  for (const Case& c : cases) {
    DemandWorksheet w = test::OpenedWorksheet();
    w.heatingWatts = c.watts;
    CalculateDemand(w, nullptr);
    EXPECT_EQ(+w.generalDemandWatts, c.watts);
    EXPECT_EQ(+w.generalAmps, c.amps) << c.watts;
    EXPECT_EQ(+w.demandKw, c.kw) << c.watts;
  }
}

TEST(GeneralMethod, CompleteWorksheet) {
  DemandWorksheet w = test::CompleteWorksheet();
  CalculateDemand(w, nullptr);
  EXPECT_EQ(+w.squareFootVa, 6000);
  EXPECT_EQ(+w.lightingNext, 2625);
  EXPECT_EQ(+w.netLighting, 5625);
  EXPECT_EQ(+w.cookingDemand, 8000);
  EXPECT_EQ(+w.dryerDemand, 5000);
  EXPECT_EQ(+w.largerHeatCool, 10000);
  EXPECT_EQ(+w.motorWatts[0], 864);
  EXPECT_EQ(+w.motorWatts[1], 720);
  EXPECT_EQ(+w.motorTotal, 1584);
  EXPECT_EQ(+w.applianceTotal, 5700);
  EXPECT_EQ(+w.fixedApplianceDemand, 5463);
  EXPECT_EQ(+w.largestMotorDemand, 1250);
  EXPECT_EQ(+w.userLoadTotal, 3000);
  EXPECT_EQ(+w.generalDemandWatts, 38338);
  EXPECT_EQ(+w.demandKw, 38.338f);
  EXPECT_EQ(+w.generalAmps, 160);
}

TEST(GeneralMethod, NamesLoseLeadingBlanksAndEmptyOnesBecomeBlank) {
  DemandWorksheet w = test::OpenedWorksheet();
  StoreText(w.motors[0].motorName, "  Fan");
  StoreText(w.appliances[2].applianceName, " Range");
  StoreText(w.userLoads[1].userLoadName, "\x01Shop");
  CalculateDemand(w, nullptr);
  EXPECT_EQ(TextOf(w.motors[0].motorName), "Fan     ");
  EXPECT_EQ(TextOf(w.motors[1].motorName), "        ");  // never typed into: code 0
  EXPECT_EQ(TextOf(w.appliances[2].applianceName), "Range     ");
  EXPECT_EQ(TextOf(w.userLoads[1].userLoadName), "          ");
}

TEST(GeneralMethod, RedrawsTheFormOnceWhenThereIsAScreen) {
  struct CountingScreen : CalculationScreen {
    int redraws = 0;
    void RedrawForm() override { ++redraws; }
  } screen;
  DemandWorksheet w = test::CompleteWorksheet();
  CalculateDemand(w, &screen);
  EXPECT_EQ(screen.redraws, 1);
}

}  // namespace
}  // namespace ohmara
