#include "records/demand_worksheet.h"

#include <cstring>

#include "base/fixed_text.h"
#include "records/calculation_screen.h"

namespace ohmara {
namespace {

constexpr std::int16_t kDefaultMotorVolts = 120;

}  // namespace

void SetDemandDefaults(DemandRunState& state) {
  if (state.voltsInitialised) return;
  for (DemandMotor& motor : state.worksheet.motors) motor.motorVolts = kDefaultMotorVolts;
  state.voltsInitialised = true;
}

void ClearDemandWorksheet(DemandWorksheet& worksheet, CalculationScreen* screen) {
  DemandWorksheet& w = worksheet;
  w.squareFeet = 0;
  w.smallApplianceCircuits = 0;
  w.laundryCircuits = 0;
  w.heatingWatts = 0;
  w.coolingWatts = 0;
  w.dryerWatts = 0;
  for (int i = 0; i < DemandWorksheet::kCookingUnits; ++i) w.cookingUnitWatts[i] = 0;
  for (DemandMotor& motor : w.motors) {
    StoreText(motor.motorName, "");
    motor.motorVolts = kDefaultMotorVolts;
    motor.motorAmps = 0.0f;
  }
  for (DemandAppliance& appliance : w.appliances) {
    StoreText(appliance.applianceName, "");
    appliance.applianceWatts = 0;
  }
  for (DemandUserLoad& load : w.userLoads) {
    StoreText(load.userLoadName, "");
    load.userLoadWatts = 0;
    load.userLoadPercent = 0;
  }
  // Every result lies from squareFootVa to the record's end: a cleared worksheet shows none of
  // the cleared inputs' results (motor watts and the optional method included).
  constexpr std::size_t kFirst = offsetof(DemandWorksheet, squareFootVa);
  std::memset(reinterpret_cast<char*>(&w) + kFirst, 0, sizeof(DemandWorksheet) - kFirst);
  if (screen != nullptr) screen->RedrawForm();
}

}  // namespace ohmara
