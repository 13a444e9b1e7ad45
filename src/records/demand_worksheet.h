#pragma once

#include <cstddef>
#include <cstdint>

#include "records/record_field.h"

namespace ohmara {

class CalculationScreen;

// The demand form addresses this record by byte offset, so the layout is fixed: no gaps,
// little-endian, 516 bytes.
#pragma pack(push, 1)
struct DemandMotor {
  char motorName[8];
  std::int16_t motorVolts;
  float motorAmps;
};

struct DemandAppliance {
  char applianceName[10];
  std::int32_t applianceWatts;
};

struct DemandUserLoad {
  char userLoadName[10];
  std::int32_t userLoadWatts;
  std::int16_t userLoadPercent;
};

struct DemandWorksheet {
  static constexpr int kCookingUnits = 3;
  static constexpr int kMotors = 10;
  static constexpr int kAppliances = 10;
  static constexpr int kUserLoads = 3;

  // Inputs.
  std::int32_t squareFeet;
  std::int32_t smallApplianceCircuits;
  std::int32_t laundryCircuits;
  std::int32_t heatingWatts;
  std::int16_t electricHeat;     // 1 = electric space heating
  std::int16_t fourOrMoreUnits;  // 1 = four or more separately controlled heating units
  std::int32_t coolingWatts;
  std::int32_t dryerWatts;
  std::int32_t cookingUnitWatts[kCookingUnits];
  DemandMotor motors[kMotors];
  DemandAppliance appliances[kAppliances];
  DemandUserLoad userLoads[kUserLoads];

  // Computed by CalculateDemand.
  std::int32_t squareFootVa;
  std::int32_t smallApplianceVa;
  std::int32_t laundryVa;
  std::int32_t lightingFirst;
  std::int32_t lightingNext;
  std::int32_t lightingRemainder;
  std::int32_t netLighting;
  std::int32_t fixedApplianceDemand;
  std::int32_t cookingDemand;
  std::int32_t dryerDemand;
  std::int32_t largerHeatCool;
  std::int32_t userLoadTotal;
  std::int32_t largestMotorDemand;
  float demandKw;
  std::int32_t generalAmps;
  std::int32_t userLoadDemand[kUserLoads];
  std::int32_t generalDemandWatts;
  std::int32_t motorWatts[kMotors];
  std::int32_t motorTotal;
  std::int32_t applianceTotal;
  std::int32_t otherLoad;
  std::int32_t optionalHeatCool;
  std::int32_t calculatedOtherLoad;
  std::int32_t optionalTotal;
  double optionalAmps;  // not rounded; only the report rounds it
};
#pragma pack(pop)

static_assert(sizeof(DemandMotor) == 14);
static_assert(offsetof(DemandMotor, motorVolts) == 8);
static_assert(offsetof(DemandMotor, motorAmps) == 10);
static_assert(sizeof(DemandAppliance) == 14);
static_assert(offsetof(DemandAppliance, applianceWatts) == 10);
static_assert(sizeof(DemandUserLoad) == 16);
static_assert(offsetof(DemandUserLoad, userLoadWatts) == 10);
static_assert(offsetof(DemandUserLoad, userLoadPercent) == 14);

static_assert(sizeof(DemandWorksheet) == 516);
static_assert(offsetof(DemandWorksheet, squareFeet) == 0);
static_assert(offsetof(DemandWorksheet, smallApplianceCircuits) == 4);
static_assert(offsetof(DemandWorksheet, laundryCircuits) == 8);
static_assert(offsetof(DemandWorksheet, heatingWatts) == 12);
static_assert(offsetof(DemandWorksheet, electricHeat) == 16);
static_assert(offsetof(DemandWorksheet, fourOrMoreUnits) == 18);
static_assert(offsetof(DemandWorksheet, coolingWatts) == 20);
static_assert(offsetof(DemandWorksheet, dryerWatts) == 24);
static_assert(offsetof(DemandWorksheet, cookingUnitWatts) == 28);
static_assert(offsetof(DemandWorksheet, motors) == 40);
static_assert(offsetof(DemandWorksheet, appliances) == 180);
static_assert(offsetof(DemandWorksheet, userLoads) == 320);
static_assert(offsetof(DemandWorksheet, squareFootVa) == 368);
static_assert(offsetof(DemandWorksheet, smallApplianceVa) == 372);
static_assert(offsetof(DemandWorksheet, laundryVa) == 376);
static_assert(offsetof(DemandWorksheet, lightingFirst) == 380);
static_assert(offsetof(DemandWorksheet, lightingNext) == 384);
static_assert(offsetof(DemandWorksheet, lightingRemainder) == 388);
static_assert(offsetof(DemandWorksheet, netLighting) == 392);
static_assert(offsetof(DemandWorksheet, fixedApplianceDemand) == 396);
static_assert(offsetof(DemandWorksheet, cookingDemand) == 400);
static_assert(offsetof(DemandWorksheet, dryerDemand) == 404);
static_assert(offsetof(DemandWorksheet, largerHeatCool) == 408);
static_assert(offsetof(DemandWorksheet, userLoadTotal) == 412);
static_assert(offsetof(DemandWorksheet, largestMotorDemand) == 416);
static_assert(offsetof(DemandWorksheet, demandKw) == 420);
static_assert(offsetof(DemandWorksheet, generalAmps) == 424);
static_assert(offsetof(DemandWorksheet, userLoadDemand) == 428);
static_assert(offsetof(DemandWorksheet, generalDemandWatts) == 440);
static_assert(offsetof(DemandWorksheet, motorWatts) == 444);
static_assert(offsetof(DemandWorksheet, motorTotal) == 484);
static_assert(offsetof(DemandWorksheet, applianceTotal) == 488);
static_assert(offsetof(DemandWorksheet, otherLoad) == 492);
static_assert(offsetof(DemandWorksheet, optionalHeatCool) == 496);
static_assert(offsetof(DemandWorksheet, calculatedOtherLoad) == 500);
static_assert(offsetof(DemandWorksheet, optionalTotal) == 504);
static_assert(offsetof(DemandWorksheet, optionalAmps) == 508);

// The worksheet as it lives for the whole run (in the run state), with the flag that says whether
// the first-opening defaults were stored. Zero-initialised, as at program start.
struct DemandRunState {
  DemandWorksheet worksheet{};
  bool voltsInitialised = false;
};

// The first opening of the run sets every motor to 120 V; later openings keep what is there.
void SetDemandDefaults(DemandRunState& state);

// The clear key: empties the inputs (motors back to 120 V) and every result, then redraws the
// form. The heating flags stay.
void ClearDemandWorksheet(DemandWorksheet& worksheet, CalculationScreen* screen);

// Every field by its name, offset, type and input width (see demand_fields.cpp).
const RecordFields& DemandWorksheetFields();

}  // namespace ohmara
