#include "reports/optional_method.h"

#include <algorithm>
#include <cstdint>

#include "reports/demand_arithmetic.h"

namespace ohmara::demand {
namespace {

constexpr std::int32_t kOtherLoadFirstPart = 10000;
constexpr double kSystemVolts = 240.0;

}  // namespace

void CalculateOptionalMethod(DemandWorksheet& worksheet) {
  DemandWorksheet& w = worksheet;

  // Everything at its full rating: the dryer without the general method's minimum, the motors
  // and appliances at 100% whatever their number, no largest-motor allowance.
  std::int64_t other = std::int64_t{w.squareFootVa} + w.smallApplianceVa + w.laundryVa;
  for (int i = 0; i < DemandWorksheet::kCookingUnits; ++i) other += w.cookingUnitWatts[i];
  other += std::int64_t{w.dryerWatts} + w.motorTotal + w.applianceTotal + w.userLoadTotal;
  w.otherLoad = Narrow(other);

  // Electric space heating counts at its factor, and only then is it compared with the
  // air-conditioning load again.
  std::int32_t heatCool = w.largerHeatCool;
  if (heatCool > 0 && heatCool == w.heatingWatts && w.electricHeat == 1) {
    heatCool = Nearest(heatCool * (w.fourOrMoreUnits == 1 ? kFactor40 : kFactor65));
  }
  w.optionalHeatCool = std::max(heatCool, std::int32_t{w.coolingWatts});

  if (w.otherLoad > kOtherLoadFirstPart) {
    w.calculatedOtherLoad = Nearest(
        (static_cast<double>(w.otherLoad) - kOtherLoadFirstPart) * kFactor40 + kOtherLoadFirstPart);
  } else {
    w.calculatedOtherLoad = w.otherLoad;
  }

  w.optionalTotal = Narrow(std::int64_t{w.optionalHeatCool} + w.calculatedOtherLoad);
  w.optionalAmps = w.optionalTotal / kSystemVolts;
}

}  // namespace ohmara::demand
