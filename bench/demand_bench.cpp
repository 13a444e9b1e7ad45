#include <benchmark/benchmark.h>

#include "base/fixed_text.h"
#include "reports/calculate_demand.h"

namespace {

using ohmara::DemandWorksheet;

// Every row of every schedule in use, so each step does its full work.
DemandWorksheet FullWorksheet() {
  DemandWorksheet w{};
  w.squareFeet = 2400;
  w.smallApplianceCircuits = 3;
  w.laundryCircuits = 1;
  w.heatingWatts = 12000;
  w.electricHeat = 1;
  w.coolingWatts = 5000;
  w.dryerWatts = 5500;
  w.cookingUnitWatts[0] = 9000;
  w.cookingUnitWatts[1] = 3000;
  w.cookingUnitWatts[2] = 4000;
  for (int i = 0; i < DemandWorksheet::kMotors; ++i) {
    ohmara::StoreText(w.motors[i].motorName, " Motor");
    w.motors[i].motorVolts = 120;
    w.motors[i].motorAmps = 5.5f + static_cast<float>(i);
  }
  for (int i = 0; i < DemandWorksheet::kAppliances; ++i) {
    ohmara::StoreText(w.appliances[i].applianceName, " Appliance");
    w.appliances[i].applianceWatts = 1000 + 100 * i;
  }
  for (int i = 0; i < DemandWorksheet::kUserLoads; ++i) {
    ohmara::StoreText(w.userLoads[i].userLoadName, " Load");
    w.userLoads[i].userLoadWatts = 2000;
    w.userLoads[i].userLoadPercent = 80;
  }
  return w;
}

void BM_CalculateDemand(benchmark::State& state) {
  const DemandWorksheet input = FullWorksheet();
  DemandWorksheet w = input;
  for (auto _ : state) {
    w = input;  // names with leading blanks again, so the clean-up does its work each time
    ohmara::CalculateDemand(w, nullptr);
    benchmark::DoNotOptimize(w);
  }
}
BENCHMARK(BM_CalculateDemand);

}  // namespace
