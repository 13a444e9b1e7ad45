#include <cstddef>
#include <string>

#include "records/demand_worksheet.h"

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

class FieldList {
 public:
  void Add(std::string name, std::size_t offset, std::size_t length, FieldType type,
           std::uint8_t width) {
    fields_.push_back(MakeField(std::move(name), offset, length, type, width));
  }
  void Text(std::string name, std::size_t offset, std::size_t length) {
    fields_.push_back(MakeTextField(std::move(name), offset, length));
  }
  void Int16(std::string name, std::size_t offset, std::uint8_t width) {
    Add(std::move(name), offset, 2, FieldType::Int16, width);
  }
  void Int32(std::string name, std::size_t offset, std::uint8_t width) {
    Add(std::move(name), offset, 4, FieldType::Int32, width);
  }
  void Computed(std::string name, std::size_t offset) { Int32(std::move(name), offset, 0); }

  RecordFields Take() { return std::move(fields_); }

 private:
  RecordFields fields_;
};

std::string Indexed(const char* array, int index, const char* member = "") {
  return std::string(array) + "[" + std::to_string(index + 1) + "]" + member;
}

RecordFields BuildFields() {
  using W = DemandWorksheet;
  FieldList f;
  f.Int32("squareFeet", offsetof(W, squareFeet), kSquareFeetWidth);
  f.Int32("smallApplianceCircuits", offsetof(W, smallApplianceCircuits), kCircuitsWidth);
  f.Int32("laundryCircuits", offsetof(W, laundryCircuits), kCircuitsWidth);
  f.Int32("heatingWatts", offsetof(W, heatingWatts), kHeatCoolWidth);
  f.Int16("electricHeat", offsetof(W, electricHeat), kFlagWidth);
  f.Int16("fourOrMoreUnits", offsetof(W, fourOrMoreUnits), kFlagWidth);
  f.Int32("coolingWatts", offsetof(W, coolingWatts), kHeatCoolWidth);
  f.Int32("dryerWatts", offsetof(W, dryerWatts), kWattsWidth);
  for (int i = 0; i < W::kCookingUnits; ++i) {
    f.Int32(Indexed("cookingUnitWatts", i), offsetof(W, cookingUnitWatts) + 4 * i, kWattsWidth);
  }
  for (int i = 0; i < W::kMotors; ++i) {
    const std::size_t at = offsetof(W, motors) + sizeof(DemandMotor) * i;
    f.Text(Indexed("motors", i, ".name"), at, sizeof(DemandMotor::motorName));
    f.Int16(Indexed("motors", i, ".volts"), at + offsetof(DemandMotor, motorVolts), kVoltsWidth);
    f.Add(Indexed("motors", i, ".amps"), at + offsetof(DemandMotor, motorAmps), 4,
          FieldType::Single, kAmpsWidth);
  }
  for (int i = 0; i < W::kAppliances; ++i) {
    const std::size_t at = offsetof(W, appliances) + sizeof(DemandAppliance) * i;
    f.Text(Indexed("appliances", i, ".name"), at, sizeof(DemandAppliance::applianceName));
    f.Int32(Indexed("appliances", i, ".watts"), at + offsetof(DemandAppliance, applianceWatts),
            kWattsWidth);
  }
  for (int i = 0; i < W::kUserLoads; ++i) {
    const std::size_t at = offsetof(W, userLoads) + sizeof(DemandUserLoad) * i;
    f.Text(Indexed("userLoads", i, ".name"), at, sizeof(DemandUserLoad::userLoadName));
    f.Int32(Indexed("userLoads", i, ".watts"), at + offsetof(DemandUserLoad, userLoadWatts),
            kWattsWidth);
    f.Int16(Indexed("userLoads", i, ".percent"), at + offsetof(DemandUserLoad, userLoadPercent),
            kPercentWidth);
  }

  f.Computed("squareFootVa", offsetof(W, squareFootVa));
  f.Computed("smallApplianceVa", offsetof(W, smallApplianceVa));
  f.Computed("laundryVa", offsetof(W, laundryVa));
  f.Computed("lightingFirst", offsetof(W, lightingFirst));
  f.Computed("lightingNext", offsetof(W, lightingNext));
  f.Computed("lightingRemainder", offsetof(W, lightingRemainder));
  f.Computed("netLighting", offsetof(W, netLighting));
  f.Computed("fixedApplianceDemand", offsetof(W, fixedApplianceDemand));
  f.Computed("cookingDemand", offsetof(W, cookingDemand));
  f.Computed("dryerDemand", offsetof(W, dryerDemand));
  f.Computed("largerHeatCool", offsetof(W, largerHeatCool));
  f.Computed("userLoadTotal", offsetof(W, userLoadTotal));
  f.Computed("largestMotorDemand", offsetof(W, largestMotorDemand));
  f.Add("demandKw", offsetof(W, demandKw), 4, FieldType::Single, 0);
  f.Computed("generalAmps", offsetof(W, generalAmps));
  for (int i = 0; i < W::kUserLoads; ++i) {
    f.Computed(Indexed("userLoads", i, ".demand"), offsetof(W, userLoadDemand) + 4 * i);
  }
  f.Computed("generalDemandWatts", offsetof(W, generalDemandWatts));
  for (int i = 0; i < W::kMotors; ++i) {
    f.Computed(Indexed("motors", i, ".watts"), offsetof(W, motorWatts) + 4 * i);
  }
  f.Computed("motorTotal", offsetof(W, motorTotal));
  f.Computed("applianceTotal", offsetof(W, applianceTotal));
  f.Computed("otherLoad", offsetof(W, otherLoad));
  f.Computed("optionalHeatCool", offsetof(W, optionalHeatCool));
  f.Computed("calculatedOtherLoad", offsetof(W, calculatedOtherLoad));
  f.Computed("optionalTotal", offsetof(W, optionalTotal));
  f.Add("optionalAmps", offsetof(W, optionalAmps), 8, FieldType::Double, 0);
  return f.Take();
}

}  // namespace

const RecordFields& DemandWorksheetFields() {
  static const RecordFields fields = BuildFields();
  return fields;
}

}  // namespace ohmara
