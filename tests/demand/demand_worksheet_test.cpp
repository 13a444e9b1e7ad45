#include "records/demand_worksheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "demand_fixtures.h"
#include "records/calculation_screen.h"
#include "reports/calculate_demand.h"

namespace ohmara {
namespace {

struct CountingScreen : CalculationScreen {
  int redraws = 0;
  void RedrawForm() override { ++redraws; }
};

TEST(DemandWorksheet, FirstOpeningSetsVoltsOnce) {
  DemandRunState state;
  SetDemandDefaults(state);
  EXPECT_TRUE(state.voltsInitialised);
  for (const DemandMotor& motor : state.worksheet.motors) EXPECT_EQ(+motor.motorVolts, 120);

  state.worksheet.motors[3].motorVolts = 208;
  SetDemandDefaults(state);  // leaving and coming back
  EXPECT_EQ(+state.worksheet.motors[3].motorVolts, 208);
}

TEST(DemandWorksheet, ClearEmptiesInputsAndEveryResult) {
  DemandWorksheet w = test::CompleteWorksheet();
  w.motors[1].motorVolts = 240;
  w.fourOrMoreUnits = 1;
  CalculateDemand(w, nullptr);
  const DemandWorksheet before = w;

  CountingScreen screen;
  ClearDemandWorksheet(w, &screen);
  EXPECT_EQ(screen.redraws, 1);

  DemandWorksheet expected = test::OpenedWorksheet();
  for (DemandMotor& m : expected.motors) std::memset(m.motorName, ' ', sizeof m.motorName);
  for (DemandAppliance& a : expected.appliances) {
    std::memset(a.applianceName, ' ', sizeof a.applianceName);
  }
  for (DemandUserLoad& u : expected.userLoads) {
    std::memset(u.userLoadName, ' ', sizeof u.userLoadName);
  }
  // Kept: the heating flags. No result of the cleared inputs is left (motor watts, optional
  // method).
  expected.electricHeat = 1;
  expected.fourOrMoreUnits = 1;
  EXPECT_EQ(std::memcmp(&w, &expected, sizeof w), 0);
  EXPECT_NE(+before.motorTotal, 0);
  EXPECT_EQ(+w.motorTotal, 0);
  EXPECT_EQ(+w.optionalTotal, 0);
}

TEST(DemandWorksheetFields, CoverTheRecordWithoutGapsOrOverlaps) {
  const RecordFields& fields = DemandWorksheetFields();
  std::vector<int> owner(sizeof(DemandWorksheet), 0);
  for (const RecordField& f : fields) {
    ASSERT_LE(f.offset + f.length, sizeof(DemandWorksheet)) << f.name;
    for (int i = f.offset; i < f.offset + f.length; ++i) ++owner[i];
  }
  EXPECT_TRUE(std::all_of(owner.begin(), owner.end(), [](int n) { return n == 1; }));
  EXPECT_EQ(fields.size(), 70u + 36u);  // 70 inputs, 36 computed values
}

TEST(DemandWorksheetFields, NamesOffsetsAndWidths) {
  struct Case {
    const char* name;
    std::uint16_t offset, length;
    FieldType type;
    std::uint8_t width;
  } cases[] = {
      {"squareFeet", 0, 4, FieldType::Int32, 6},
      {"smallApplianceCircuits", 4, 4, FieldType::Int32, 2},
      {"electricHeat", 16, 2, FieldType::Int16, 1},
      {"fourOrMoreUnits", 18, 2, FieldType::Int16, 1},
      {"coolingWatts", 20, 4, FieldType::Int32, 6},
      {"dryerWatts", 24, 4, FieldType::Int32, 5},
      {"cookingUnitWatts[3]", 36, 4, FieldType::Int32, 5},
      {"motors[1].name", 40, 8, FieldType::Text, 8},
      {"motors[10].volts", 174, 2, FieldType::Int16, 3},
      {"motors[2].amps", 64, 4, FieldType::Single, 5},
      {"motors[10].watts", 480, 4, FieldType::Int32, 0},
      {"appliances[10].name", 306, 10, FieldType::Text, 10},
      {"appliances[1].watts", 190, 4, FieldType::Int32, 5},
      {"userLoads[3].name", 352, 10, FieldType::Text, 10},
      {"userLoads[3].watts", 362, 4, FieldType::Int32, 5},
      {"userLoads[3].percent", 366, 2, FieldType::Int16, 3},
      {"userLoads[2].demand", 432, 4, FieldType::Int32, 0},
      {"squareFootVa", 368, 4, FieldType::Int32, 0},
      {"demandKw", 420, 4, FieldType::Single, 0},
      {"generalDemandWatts", 440, 4, FieldType::Int32, 0},
      {"optionalTotal", 504, 4, FieldType::Int32, 0},
      {"optionalAmps", 508, 8, FieldType::Double, 0},
  };
  for (const Case& c : cases) {
    const RecordField* f = FindField(DemandWorksheetFields(), c.name);
    ASSERT_NE(f, nullptr) << c.name;
    EXPECT_EQ(f->offset, c.offset) << c.name;
    EXPECT_EQ(f->length, c.length) << c.name;
    EXPECT_EQ(f->type, c.type) << c.name;
    EXPECT_EQ(f->width, c.width) << c.name;
  }
  // Inputs lie before squareFootVa, and only they can be typed into.
  for (const RecordField& f : DemandWorksheetFields()) {
    EXPECT_EQ(f.width > 0, f.offset < offsetof(DemandWorksheet, squareFootVa)) << f.name;
  }
}

}  // namespace
}  // namespace ohmara
