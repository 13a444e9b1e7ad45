#include <cstddef>
#include <string>

#include "records/demand_worksheet.h"
#include "records/record_field_builder.h"

namespace ohmara {
namespace {

// Input widths in characters, the one definition forms and the report tool use. A width w lets
// a user type from -(10^(w-1) - 1) to 10^w - 1, and the calculation then keeps every 32-bit sum
// and product far below 2^31 (about 2.1e9):
//   lighting: 3 x 999999 + 1500 x (99 + 99) < 3.3e6;
//   motors: volts at most 240 and amps at most 50 after their limits, at least -99 and -9999,
//     so one motor is within 240 x 9999 < 2.4e6 and the ten within 2.4e7;
//   appliances and user loads: watts at most 50000 after the limit, at least -9999, percent
//     at most 125, at least -99: one user load product within 125 x 50000 = 6.25e6;
//   heating and cooling within 1e6, cooking units within 12000 after their table, the dryer
//     within 1e5; so the general and the optional totals stay below 3.5e7.
// Each width still holds any real house: a million square feet, 99 circuits, 999 volts
// before the limit, 99999 watts before the limit.
constexpr std::uint8_t kSquareFeetWidth = 6;
constexpr std::uint8_t kCircuitsWidth = 2;
constexpr std::uint8_t kHeatCoolWidth = 6;
constexpr std::uint8_t kFlagWidth = 1;
constexpr std::uint8_t kWattsWidth = 5;  // dryer, cooking units, appliances, user loads
constexpr std::uint8_t kVoltsWidth = 3;
constexpr std::uint8_t kAmpsWidth = 5;
constexpr std::uint8_t kPercentWidth = 3;

std::string Indexed(const char* array, std::size_t index, const char* member = "") {
  return std::string(array) + "[" + std::to_string(index + 1) + "]" + member;
}

RecordFields BuildFields() {
  using W = DemandWorksheet;
  using M = DemandMotor;
  using A = DemandAppliance;
  using U = DemandUserLoad;
  FieldTable<W> f;
  f.Add("squareFeet", &W::squareFeet, kSquareFeetWidth);
  f.Add("smallApplianceCircuits", &W::smallApplianceCircuits, kCircuitsWidth);
  f.Add("laundryCircuits", &W::laundryCircuits, kCircuitsWidth);
  f.Add("heatingWatts", &W::heatingWatts, kHeatCoolWidth);
  f.Add("electricHeat", &W::electricHeat, kFlagWidth);
  f.Add("fourOrMoreUnits", &W::fourOrMoreUnits, kFlagWidth);
  f.Add("coolingWatts", &W::coolingWatts, kHeatCoolWidth);
  f.Add("dryerWatts", &W::dryerWatts, kWattsWidth);
  for (std::size_t i = 0; i < W::kCookingUnits; ++i) {
    f.AddElement(Indexed("cookingUnitWatts", i), &W::cookingUnitWatts, i, kWattsWidth);
  }
  for (std::size_t i = 0; i < W::kMotors; ++i) {
    f.AddInRow(Indexed("motors", i, ".name"), &W::motors, i, &M::motorName);
    f.AddInRow(Indexed("motors", i, ".volts"), &W::motors, i, &M::motorVolts, kVoltsWidth);
    f.AddInRow(Indexed("motors", i, ".amps"), &W::motors, i, &M::motorAmps, kAmpsWidth);
  }
  for (std::size_t i = 0; i < W::kAppliances; ++i) {
    f.AddInRow(Indexed("appliances", i, ".name"), &W::appliances, i, &A::applianceName);
    f.AddInRow(Indexed("appliances", i, ".watts"), &W::appliances, i, &A::applianceWatts,
               kWattsWidth);
  }
  for (std::size_t i = 0; i < W::kUserLoads; ++i) {
    f.AddInRow(Indexed("userLoads", i, ".name"), &W::userLoads, i, &U::userLoadName);
    f.AddInRow(Indexed("userLoads", i, ".watts"), &W::userLoads, i, &U::userLoadWatts, kWattsWidth);
    f.AddInRow(Indexed("userLoads", i, ".percent"), &W::userLoads, i, &U::userLoadPercent,
               kPercentWidth);
  }

  // Computed values: width 0.
  f.Add("squareFootVa", &W::squareFootVa, 0);
  f.Add("smallApplianceVa", &W::smallApplianceVa, 0);
  f.Add("laundryVa", &W::laundryVa, 0);
  f.Add("lightingFirst", &W::lightingFirst, 0);
  f.Add("lightingNext", &W::lightingNext, 0);
  f.Add("lightingRemainder", &W::lightingRemainder, 0);
  f.Add("netLighting", &W::netLighting, 0);
  f.Add("fixedApplianceDemand", &W::fixedApplianceDemand, 0);
  f.Add("cookingDemand", &W::cookingDemand, 0);
  f.Add("dryerDemand", &W::dryerDemand, 0);
  f.Add("largerHeatCool", &W::largerHeatCool, 0);
  f.Add("userLoadTotal", &W::userLoadTotal, 0);
  f.Add("largestMotorDemand", &W::largestMotorDemand, 0);
  f.Add("demandKw", &W::demandKw, 0);
  f.Add("generalAmps", &W::generalAmps, 0);
  for (std::size_t i = 0; i < W::kUserLoads; ++i) {
    f.AddElement(Indexed("userLoads", i, ".demand"), &W::userLoadDemand, i, 0);
  }
  f.Add("generalDemandWatts", &W::generalDemandWatts, 0);
  for (std::size_t i = 0; i < W::kMotors; ++i) {
    f.AddElement(Indexed("motors", i, ".watts"), &W::motorWatts, i, 0);
  }
  f.Add("motorTotal", &W::motorTotal, 0);
  f.Add("applianceTotal", &W::applianceTotal, 0);
  f.Add("otherLoad", &W::otherLoad, 0);
  f.Add("optionalHeatCool", &W::optionalHeatCool, 0);
  f.Add("calculatedOtherLoad", &W::calculatedOtherLoad, 0);
  f.Add("optionalTotal", &W::optionalTotal, 0);
  f.Add("optionalAmps", &W::optionalAmps, 0);
  return f.Take();
}

}  // namespace

const RecordFields& DemandWorksheetFields() {
  static const RecordFields fields = BuildFields();
  return fields;
}

}  // namespace ohmara
