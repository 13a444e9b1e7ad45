#include "reports/cooking_demand.h"

#include <cstdint>

#include "reports/demand_arithmetic.h"

namespace ohmara::demand {
namespace {

constexpr std::int32_t kWattLimit = 50000;
constexpr std::int32_t kClassCFrom = 3500;  // below: class B
constexpr std::int32_t kClassAFrom = 8751;  // from here: class A
constexpr std::int32_t kClassALimit = 12000;
constexpr std::int32_t kSmallestCounted = 1751;

// The 27 rules of the table share one pattern: a base for the class A units (they count only
// through it), class B units at a factor chosen by how many of them are counted, times their
// sum, and class C units at a factor chosen by how many there are, times their sum. One B or C
// unit alone is at 0.8, which both rows give.
constexpr double kBaseByClassA[4] = {0, 8000, 11000, 14000};
constexpr double kFactorByCountedB[4] = {0, kFactor80, kFactor75, kFactor70};
constexpr double kFactorByClassC[4] = {0, kFactor80, kFactor65, kFactor55};

}  // namespace

void CalculateCookingDemand(DemandWorksheet& worksheet) {
  int classA = 0;
  int classC = 0;
  int countedB = 0;
  std::int64_t sumB = 0;
  std::int64_t sumC = 0;
  for (int i = 0; i < DemandWorksheet::kCookingUnits; ++i) {
    std::int32_t watts = worksheet.cookingUnitWatts[i];
    if (watts > kWattLimit) watts = kWattLimit;
    if (watts >= kClassAFrom) {
      if (watts > kClassALimit) watts = kClassALimit;
      ++classA;
    } else if (watts >= kClassCFrom) {
      ++classC;
      sumC += watts;
    } else if (watts < kSmallestCounted) {
      watts = 0;
    } else {
      ++countedB;
      sumB += watts;
    }
    worksheet.cookingUnitWatts[i] = watts;
  }
  // Every term is exact in double (a 24-bit factor times a rating of at most 14 bits), so the
  // formula is rounded once, at the end.
  worksheet.cookingDemand =
      Nearest(kBaseByClassA[classA] + kFactorByCountedB[countedB] * static_cast<double>(sumB) +
              kFactorByClassC[classC] * static_cast<double>(sumC));
}

}  // namespace ohmara::demand
