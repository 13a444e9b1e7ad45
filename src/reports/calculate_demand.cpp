#include "reports/calculate_demand.h"

#include <algorithm>
#include <cstdint>

#include "base/fixed_text.h"
#include "records/calculation_screen.h"
#include "reports/cooking_demand.h"
#include "reports/demand_arithmetic.h"
#include "reports/optional_method.h"

namespace ohmara {
namespace {

using demand::Narrow;
using demand::Nearest;

constexpr std::int32_t kVaPerSquareFoot = 3;
constexpr std::int32_t kVaPerCircuit = 1500;
constexpr std::int32_t kLightingFirstStep = 3000;
constexpr std::int32_t kLightingSecondStepEnd = 120000;
constexpr std::int32_t kLightingSecondStepFull = 40950;  // 117000 at 35%
constexpr std::int32_t kWattLimit = 50000;
constexpr std::int32_t kDryerMinimum = 5000;
constexpr std::int16_t kMotorVoltLimit = 240;
constexpr float kMotorAmpLimit = 50.0f;
constexpr int kFixedApplianceRuleCount = 4;
constexpr std::int16_t kUserLoadPercentLimit = 125;
constexpr double kSystemVolts = 240.0;
constexpr double kWattsPerKilowatt = 1000.0;

void CalculateLighting(DemandWorksheet& w) {
  w.squareFootVa = Narrow(std::int64_t{w.squareFeet} * kVaPerSquareFoot);
  w.smallApplianceVa = Narrow(std::int64_t{w.smallApplianceCircuits} * kVaPerCircuit);
  w.laundryVa = Narrow(std::int64_t{w.laundryCircuits} * kVaPerCircuit);
  const std::int64_t total = std::int64_t{w.squareFootVa} + w.smallApplianceVa + w.laundryVa;
  if (total < kLightingFirstStep) {
    w.lightingFirst = Narrow(total);
    w.lightingNext = 0;
    w.lightingRemainder = 0;
  } else if (total <= kLightingSecondStepEnd) {
    w.lightingFirst = kLightingFirstStep;
    w.lightingNext =
        Nearest(static_cast<double>(total - kLightingFirstStep) * demand::kLightingNextFactor);
    w.lightingRemainder = 0;
  } else {
    w.lightingFirst = kLightingFirstStep;
    w.lightingNext = kLightingSecondStepFull;
    w.lightingRemainder =
        Nearest(static_cast<double>(total - kLightingSecondStepEnd) * demand::kFactor25);
  }
  w.netLighting = Narrow(std::int64_t{w.lightingFirst} + w.lightingNext + w.lightingRemainder);
}

void CalculateDryer(DemandWorksheet& w) {
  // A copy: the record is packed, and the conditional below would bind a reference to it.
  const std::int32_t dryerWatts = w.dryerWatts;
  if (dryerWatts > kDryerMinimum) {
    w.dryerDemand = dryerWatts > kWattLimit ? kWattLimit : dryerWatts;
  } else if (dryerWatts > 1) {
    w.dryerDemand = kDryerMinimum;
  } else {
    w.dryerDemand = 0;
  }
}

void CalculateMotors(DemandWorksheet& w) {
  std::int64_t total = 0;
  std::int32_t largest = w.coolingWatts;  // the air-conditioning load competes as a motor
  for (int i = 0; i < DemandWorksheet::kMotors; ++i) {
    DemandMotor& motor = w.motors[i];
    NormaliseUnitName(motor.motorName);
    if (motor.motorVolts > kMotorVoltLimit) motor.motorVolts = kMotorVoltLimit;
    if (motor.motorAmps > kMotorAmpLimit) motor.motorAmps = kMotorAmpLimit;
    w.motorWatts[i] = Nearest(motor.motorVolts * static_cast<double>(motor.motorAmps));
    const std::int32_t watts = w.motorWatts[i];
    total += watts;
    if (watts > largest) largest = watts;
  }
  w.motorTotal = Narrow(total);
  w.largestMotorDemand = Nearest(largest * demand::kFactor25);
}

void CalculateFixedAppliances(DemandWorksheet& w) {
  std::int64_t total = 0;
  int present = 0;
  for (DemandAppliance& appliance : w.appliances) {
    NormaliseUnitName(appliance.applianceName);
    if (appliance.applianceWatts > kWattLimit) appliance.applianceWatts = kWattLimit;
    total += appliance.applianceWatts;
    if (appliance.applianceWatts > 1) ++present;
  }
  w.applianceTotal = Narrow(total);
  for (int i = 0; i < DemandWorksheet::kMotors; ++i) {
    if (w.motorWatts[i] > 1) ++present;
  }
  const std::int64_t fixed = std::int64_t{w.motorTotal} + w.applianceTotal;
  w.fixedApplianceDemand = present < kFixedApplianceRuleCount
                               ? Narrow(fixed)
                               : Nearest(static_cast<double>(fixed) * demand::kFactor75);
}

void CalculateUserLoads(DemandWorksheet& w) {
  for (DemandUserLoad& load : w.userLoads) {
    NormaliseUnitName(load.userLoadName);
    if (load.userLoadWatts > kWattLimit) load.userLoadWatts = kWattLimit;
    if (load.userLoadPercent > kUserLoadPercentLimit) load.userLoadPercent = kUserLoadPercentLimit;
  }
  std::int64_t total = 0;
  for (int i = 0; i < DemandWorksheet::kUserLoads; ++i) {
    const DemandUserLoad& load = w.userLoads[i];
    const std::int32_t product = Narrow(std::int64_t{load.userLoadPercent} * load.userLoadWatts);
    w.userLoadDemand[i] = Nearest(product / 100.0);
    total += w.userLoadDemand[i];
  }
  w.userLoadTotal = Narrow(total);
}

void CalculateGeneralTotals(DemandWorksheet& w) {
  w.generalDemandWatts =
      Narrow(std::int64_t{w.fixedApplianceDemand} + w.netLighting + w.cookingDemand +
             w.dryerDemand + w.largerHeatCool + w.userLoadTotal + w.largestMotorDemand);
  w.generalAmps = Nearest(w.generalDemandWatts / kSystemVolts);
  // The quotient in double is close enough that narrowing it gives the correctly rounded single.
  w.demandKw = static_cast<float>(w.generalDemandWatts / kWattsPerKilowatt);
}

}  // namespace

void CalculateDemand(DemandWorksheet& worksheet, CalculationScreen* screen) {
  DemandWorksheet& w = worksheet;
  CalculateLighting(w);
  demand::CalculateCookingDemand(w);
  CalculateDryer(w);
  // The general method takes the larger load at 100%; the heating flags matter only to the
  // optional method.
  w.largerHeatCool = std::max(std::int32_t{w.heatingWatts}, std::int32_t{w.coolingWatts});
  CalculateMotors(w);
  CalculateFixedAppliances(w);
  CalculateUserLoads(w);
  CalculateGeneralTotals(w);
  demand::CalculateOptionalMethod(w);
  if (screen != nullptr) screen->RedrawForm();
}

}  // namespace ohmara
