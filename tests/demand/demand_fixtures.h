#pragma once

#include "base/fixed_text.h"
#include "records/demand_worksheet.h"

namespace ohmara::test {

// The record is packed: the tests compare copies of its fields (+w.field), because a gtest
// assertion would bind a reference to a possibly misaligned field.

// The worksheet as the first opening of a run leaves it: all zero, motors at 120 V.
inline DemandWorksheet OpenedWorksheet() {
  DemandRunState state;
  SetDemandDefaults(state);
  return state.worksheet;
}

// The complete worksheet of the general method's worked example (38338 W, 160 A).
inline DemandWorksheet CompleteWorksheet() {
  DemandWorksheet w = OpenedWorksheet();
  w.squareFeet = 2000;
  w.smallApplianceCircuits = 2;
  w.laundryCircuits = 1;
  w.heatingWatts = 10000;
  w.electricHeat = 1;
  w.fourOrMoreUnits = 0;
  w.coolingWatts = 5000;
  w.dryerWatts = 5000;
  w.cookingUnitWatts[0] = 12000;
  StoreText(w.motors[0].motorName, "Furnace");
  w.motors[0].motorAmps = 7.2f;
  StoreText(w.motors[1].motorName, "Pump");
  w.motors[1].motorAmps = 6.0f;
  StoreText(w.appliances[0].applianceName, "Disposal");
  w.appliances[0].applianceWatts = 1200;
  StoreText(w.appliances[1].applianceName, "Water Htr");
  w.appliances[1].applianceWatts = 4500;
  StoreText(w.userLoads[0].userLoadName, "Shop");
  w.userLoads[0].userLoadWatts = 3000;
  w.userLoads[0].userLoadPercent = 100;
  return w;
}

}  // namespace ohmara::test
