#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "demand_fixtures.h"
#include "reports/calculate_demand.h"

namespace ohmara {
namespace {

// What a user can type into a numeric field of this width.
std::int64_t WidthMax(const RecordField& f) {
  std::int64_t v = 1;
  for (int i = 0; i < f.width; ++i) v *= 10;
  return v - 1;
}
std::int64_t WidthMin(const RecordField& f) { return -((WidthMax(f) + 1) / 10 - 1); }

void Store(DemandWorksheet& w, const RecordField& f, std::int64_t value) {
  char* at = reinterpret_cast<char*>(&w) + f.offset;
  if (f.type == FieldType::Int16) {
    const auto v = static_cast<std::int16_t>(value);
    std::memcpy(at, &v, sizeof v);
  } else if (f.type == FieldType::Int32) {
    const auto v = static_cast<std::int32_t>(value);
    std::memcpy(at, &v, sizeof v);
  } else if (f.type == FieldType::Single) {
    const auto v = static_cast<float>(value);
    std::memcpy(at, &v, sizeof v);
  }
}

// Every 32-bit result recomputed in 64 bits: equal only when nothing had to be cut.
void ExpectTotalsExact(const DemandWorksheet& w) {
  using I = std::int64_t;
  EXPECT_EQ(+w.squareFootVa, I{w.squareFeet} * 3);
  EXPECT_EQ(+w.smallApplianceVa, I{w.smallApplianceCircuits} * 1500);
  EXPECT_EQ(+w.laundryVa, I{w.laundryCircuits} * 1500);
  EXPECT_EQ(+w.netLighting, I{w.lightingFirst} + w.lightingNext + w.lightingRemainder);
  I motors = 0;
  for (int i = 0; i < DemandWorksheet::kMotors; ++i) {
    const double exact = w.motors[i].motorVolts * static_cast<double>(w.motors[i].motorAmps);
    EXPECT_EQ(+w.motorWatts[i], std::nearbyint(exact));
    motors += w.motorWatts[i];
  }
  EXPECT_EQ(+w.motorTotal, motors);
  I appliances = 0;
  for (const DemandAppliance& a : w.appliances) appliances += a.applianceWatts;
  EXPECT_EQ(+w.applianceTotal, appliances);
  const I fixed = I{w.motorTotal} + w.applianceTotal;
  EXPECT_TRUE(w.fixedApplianceDemand == fixed ||
              w.fixedApplianceDemand == std::nearbyint(static_cast<double>(fixed) * 0.75));
  I users = 0;
  for (int i = 0; i < DemandWorksheet::kUserLoads; ++i) {
    const I product = I{w.userLoads[i].userLoadPercent} * w.userLoads[i].userLoadWatts;
    EXPECT_EQ(+w.userLoadDemand[i], std::nearbyint(static_cast<double>(product) / 100));
    users += w.userLoadDemand[i];
  }
  EXPECT_EQ(+w.userLoadTotal, users);
  EXPECT_EQ(+w.generalDemandWatts, I{w.fixedApplianceDemand} + w.netLighting + w.cookingDemand +
                                       w.dryerDemand + w.largerHeatCool + w.userLoadTotal +
                                       w.largestMotorDemand);
  EXPECT_EQ(+w.otherLoad, I{w.squareFootVa} + w.smallApplianceVa + w.laundryVa +
                              w.cookingUnitWatts[0] + w.cookingUnitWatts[1] +
                              w.cookingUnitWatts[2] + w.dryerWatts + w.motorTotal +
                              w.applianceTotal + w.userLoadTotal);
  EXPECT_EQ(+w.optionalTotal, I{w.optionalHeatCool} + w.calculatedOtherLoad);
}

// Every input at the ends of its width, alone and in random mixtures: the 32-bit arithmetic
// never has to overflow (the sanitizer run would also stop on a signed overflow).
TEST(DemandLimits, WidthsKeepEverySumAndProductInRange) {
  std::mt19937 random(2024);
  for (int round = 0; round < 2000; ++round) {
    DemandWorksheet w = test::OpenedWorksheet();
    for (const RecordField& f : DemandWorksheetFields()) {
      if (f.width == 0 || f.type == FieldType::Text) continue;
      std::int64_t value = round == 0 ? WidthMax(f) : WidthMin(f);
      if (round > 1) {
        const int pick = static_cast<int>(random() % 4);
        value = pick == 0 ? WidthMax(f) : pick == 1 ? WidthMin(f) : pick == 2 ? 0 : 1;
      }
      Store(w, f, value);
    }
    CalculateDemand(w, nullptr);
    ExpectTotalsExact(w);
    if (HasFailure()) {
      ADD_FAILURE() << "round " << round;
      return;
    }
  }
}

TEST(DemandLimits, AllAtTheirLargest) {
  DemandWorksheet w = test::OpenedWorksheet();
  for (const RecordField& f : DemandWorksheetFields()) {
    if (f.width > 0 && f.type != FieldType::Text) Store(w, f, WidthMax(f));
  }
  CalculateDemand(w, nullptr);
  EXPECT_EQ(+w.squareFootVa, 2999997);
  EXPECT_EQ(+w.motors[0].motorVolts, 240);
  EXPECT_EQ(+w.motors[0].motorAmps, 50.0f);
  EXPECT_EQ(+w.motorTotal, 120000);
  EXPECT_EQ(+w.applianceTotal, 500000);
  EXPECT_EQ(+w.userLoadTotal, 187500);
  EXPECT_EQ(+w.cookingDemand, 14000);
  EXPECT_EQ(+w.dryerDemand, 50000);
}

// A record filled some other way than through the widths (a current in exponent form, a NaN,
// arbitrary bytes) saturates rather than overflows.
TEST(DemandLimits, OutOfWidthRecordsStayDefined) {
  DemandWorksheet w = test::OpenedWorksheet();
  w.squareFeet = std::numeric_limits<std::int32_t>::max();
  w.smallApplianceCircuits = std::numeric_limits<std::int32_t>::max();
  w.heatingWatts = std::numeric_limits<std::int32_t>::max();
  w.userLoads[0].userLoadWatts = std::numeric_limits<std::int32_t>::min();
  w.userLoads[0].userLoadPercent = std::numeric_limits<std::int16_t>::min();
  w.motors[0].motorAmps = -std::numeric_limits<float>::infinity();
  w.motors[1].motorAmps = -1e38f;
  w.motors[2].motorAmps = std::numeric_limits<float>::quiet_NaN();
  w.motors[2].motorVolts = std::numeric_limits<std::int16_t>::min();
  CalculateDemand(w, nullptr);
  EXPECT_EQ(+w.squareFootVa, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(+w.motorWatts[0], std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(+w.motorWatts[2], 0);
  EXPECT_EQ(+w.motorTotal, std::numeric_limits<std::int32_t>::min());

  std::mt19937 random(7);
  for (int round = 0; round < 500; ++round) {
    unsigned char bytes[sizeof(DemandWorksheet)];
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(random());
    std::memcpy(&w, bytes, sizeof w);
    CalculateDemand(w, nullptr);
  }
}

}  // namespace
}  // namespace ohmara
