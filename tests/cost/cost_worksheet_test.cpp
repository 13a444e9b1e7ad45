#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "recording_screen.h"
#include "records/dual_rate_worksheet.h"
#include "records/single_rate_worksheet.h"
#include "stored_value.h"

namespace ohmara {
namespace {

const std::string kNulName(20, '\0');

TEST(CostDefaults, SingleRateFirstOpeningOnly) {
  SingleRateWorksheet sheet{};
  SingleRateRunState state;
  SetCostDefaults(sheet, state);
  EXPECT_EQ(state.defaultsSet, 1);
  EXPECT_EQ(Stored(sheet.centsPerKwh), Currency{80000});
  EXPECT_EQ(Stored(sheet.billingDays), 31);
  for (const SingleRateRow& row : sheet.rows) {
    EXPECT_EQ(Stored(row.volts), 120);
    EXPECT_EQ(Stored(row.daysOnPerMonth), 31);
    EXPECT_EQ(TextOf(row.unitName), kNulName);  // names are not touched
    EXPECT_EQ(Stored(row.hoursOnPerDay), 0);
  }
  EXPECT_EQ(state.rows[0].lastVolts, 0);

  sheet.centsPerKwh = {123000};
  sheet.rows[2].volts = 240;
  SetCostDefaults(sheet, state);
  EXPECT_EQ(Stored(sheet.centsPerKwh), Currency{123000});
  EXPECT_EQ(Stored(sheet.rows[2].volts), 240);
}

TEST(CostDefaults, DualRateFirstOpeningOnly) {
  DualRateWorksheet sheet{};
  DualRateRunState state;
  SetCostDefaults(sheet, state);
  EXPECT_EQ(state.defaultsSet, 1);
  EXPECT_EQ(Stored(sheet.rateACents), Currency{80000});
  EXPECT_EQ(Stored(sheet.rateBCents), Currency{50000});
  EXPECT_EQ(Stored(sheet.billingDays), 31);
  for (int n = 0; n < DualRateWorksheet::kRowCount; ++n) {
    EXPECT_EQ(Stored(sheet.rows[n].volts), 120);
    EXPECT_EQ(Stored(sheet.rows[n].rateADays), 31);
    EXPECT_EQ(Stored(sheet.rows[n].rateBDays), 31);
    EXPECT_EQ(TextOf(sheet.rows[n].unitName), kNulName);
    EXPECT_EQ(state.rows[n].lastVolts, 120);
    EXPECT_EQ(state.rows[n].lastAmps, 0);
    EXPECT_EQ(state.rows[n].lastWatts, 0);
  }

  sheet.rateBCents = {70000};
  state.rows[1].lastVolts = 240;
  SetCostDefaults(sheet, state);
  EXPECT_EQ(Stored(sheet.rateBCents), Currency{70000});
  EXPECT_EQ(state.rows[1].lastVolts, 240);
}

TEST(CostClear, SingleRateStoresEveryDefaultAndKeepsTheMemory) {
  SingleRateWorksheet sheet{};
  SingleRateRunState state;
  sheet.centsPerKwh = {1};
  sheet.billingDays = 5;
  for (SingleRateRow& row : sheet.rows) {
    row.amps = 1;
    row.watts = 2;
    row.hoursOnPerDay = 3;
    row.daysOnPerMonth = 4;
    row.hoursOnPerMonth = 5;
    row.kwh = 6;
    row.cost = {7};
  }
  StoreText(sheet.rows[0].unitName, "Heater");
  sheet.totalKwh = 8;
  sheet.totalCost = {9};
  state.rows[3].lastWatts = 77;
  RecordingScreen screen;
  ClearCostWorksheet(sheet, &screen);

  SingleRateWorksheet expected{};
  SingleRateRunState fresh;
  SetCostDefaults(expected, fresh);
  for (SingleRateRow& row : expected.rows) StoreText(row.unitName, "");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&sheet), sizeof sheet),
            std::string(reinterpret_cast<const char*>(&expected), sizeof expected));
  EXPECT_EQ(TextOf(sheet.rows[5].unitName), std::string(20, ' '));
  EXPECT_EQ(state.rows[3].lastWatts, 77);
  EXPECT_EQ(state.defaultsSet, 0);
  EXPECT_EQ(screen.calls, std::vector<std::string>{"form"});
  ClearCostWorksheet(sheet, nullptr);
}

TEST(CostClear, DualRateStoresEveryDefaultAndKeepsTheMemory) {
  DualRateWorksheet sheet{};
  DualRateRunState state;
  sheet.rateACents = {1};
  sheet.rateBCents = {2};
  sheet.billingDays = 3;
  for (DualRateRow& row : sheet.rows) {
    row.volts = 4;
    row.amps = 5;
    row.watts = 6;
    row.rateAHours = 7;
    row.rateBHours = 8;
    row.rateADays = 9;
    row.rateBDays = 10;
    row.monthCost = {11};
  }
  sheet.totalCostA = {12};
  sheet.totalCostB = {12};
  sheet.totalCost = {12};
  sheet.totalKwhA = 13;
  sheet.totalKwhB = 13;
  sheet.totalKwh = 13;
  state.rows[7].lastAmps = 3;
  RecordingScreen screen;
  ClearCostWorksheet(sheet, &screen);

  DualRateWorksheet expected{};
  DualRateRunState fresh;
  SetCostDefaults(expected, fresh);
  for (DualRateRow& row : expected.rows) StoreText(row.unitName, "");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&sheet), sizeof sheet),
            std::string(reinterpret_cast<const char*>(&expected), sizeof expected));
  EXPECT_EQ(state.rows[7].lastAmps, 3);
  EXPECT_EQ(state.rows[7].lastVolts, 0);
  EXPECT_EQ(screen.calls, std::vector<std::string>{"form"});
}

// The tables list the fields in form order, so the form's field numbers are positions in them.
TEST(CostFields, FollowTheFormNumbering) {
  struct Case {
    const RecordFields* fields;
    std::size_t count;
    std::vector<int> displayOnly;
    std::vector<std::pair<int, std::string>> numbered;
  } cases[] = {
      {&SingleRateWorksheetFields(),
       76,
       {10, 11, 19, 20, 28, 29, 37, 38, 46, 47, 55, 56, 64, 65, 73, 74, 75, 76},
       {{1, "centsPerKwh"},
        {2, "billingDays"},
        {3, "rows[1].unitName"},
        {9, "rows[1].hoursOnPerMonth"},
        {12, "rows[2].unitName"},
        {74, "rows[8].cost"},
        {75, "totalKwh"},
        {76, "totalCost"}}},
      {&DualRateWorksheetFields(),
       81,
       {12, 21, 30, 39, 48, 57, 66, 75, 76, 77, 78, 79, 80, 81},
       {{3, "billingDays"},
        {4, "rows[1].unitName"},
        {11, "rows[1].rateBDays"},
        {12, "rows[1].monthCost"},
        {75, "rows[8].monthCost"},
        {76, "totalCostA"},
        {81, "totalKwh"}}},
  };
  for (const Case& c : cases) {
    const RecordFields& fields = *c.fields;
    ASSERT_EQ(fields.size(), c.count);
    for (const auto& [number, name] : c.numbered) EXPECT_EQ(fields[number - 1].name, name);
    for (int number = 1; number <= static_cast<int>(fields.size()); ++number) {
      const bool computed =
          std::find(c.displayOnly.begin(), c.displayOnly.end(), number) != c.displayOnly.end();
      EXPECT_EQ(fields[number - 1].width == 0, computed) << fields[number - 1].name;
    }
    // No gaps and no overlaps: each field starts where the one before it ends.
    std::size_t end = 0;
    for (const RecordField& f : fields) {
      EXPECT_EQ(f.offset, end) << f.name;
      end = f.offset + f.length;
    }
  }
  EXPECT_EQ(FindField(SingleRateWorksheetFields(), "rows[8].cost")->offset, 10 + 68 * 7 + 60);
  EXPECT_EQ(FindField(DualRateWorksheetFields(), "rows[8].rateBDays")->offset, 18 + 62 * 7 + 52);
  EXPECT_EQ(FindField(DualRateWorksheetFields(), "rows[3].unitName")->width, 20);
  EXPECT_EQ(FindField(SingleRateWorksheetFields(), "totalCost")->type, FieldType::Currency);
}

}  // namespace
}  // namespace ohmara
