#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/currency.h"
#include "records/calculation_screen.h"
#include "records/record_field.h"

namespace ohmara {

// The single-rate cost worksheet as its form addresses it: offsets and sizes are fixed.
#pragma pack(push, 1)
struct SingleRateRow {
  char unitName[20];
  std::int16_t volts;
  double amps;
  std::int32_t watts;
  double hoursOnPerDay;
  std::int16_t daysOnPerMonth;
  double hoursOnPerMonth;
  double kwh;     // computed
  Currency cost;  // computed, dollars
};

struct SingleRateWorksheet {
  static constexpr int kRowCount = 8;

  Currency centsPerKwh;
  std::int16_t billingDays;
  SingleRateRow rows[kRowCount];
  double totalKwh;     // computed
  Currency totalCost;  // computed, dollars
};
#pragma pack(pop)

static_assert(sizeof(SingleRateRow) == 68);
static_assert(offsetof(SingleRateRow, volts) == 20);
static_assert(offsetof(SingleRateRow, amps) == 22);
static_assert(offsetof(SingleRateRow, watts) == 30);
static_assert(offsetof(SingleRateRow, hoursOnPerDay) == 34);
static_assert(offsetof(SingleRateRow, daysOnPerMonth) == 42);
static_assert(offsetof(SingleRateRow, hoursOnPerMonth) == 44);
static_assert(offsetof(SingleRateRow, kwh) == 52);
static_assert(offsetof(SingleRateRow, cost) == 60);

static_assert(offsetof(SingleRateWorksheet, centsPerKwh) == 0);
static_assert(offsetof(SingleRateWorksheet, billingDays) == 8);
static_assert(offsetof(SingleRateWorksheet, rows) == 10);
static_assert(offsetof(SingleRateWorksheet, totalKwh) == 554);
static_assert(offsetof(SingleRateWorksheet, totalCost) == 562);
static_assert(sizeof(SingleRateWorksheet) == 570);

// The values a row's last calculation worked with, to tell which of two linked fields the user
// changed. Not part of the record: the form never sees them.
struct SingleRateRowMemory {
  std::int16_t lastVolts = 0;
  double lastAmps = 0;
  std::int32_t lastWatts = 0;
  double lastHoursOnPerMonth = 0;
  double lastHoursOnPerDay = 0;
  std::int16_t lastDaysOnPerMonth = 0;
};

// Run-time state kept beside the record for the whole run.
struct SingleRateRunState {
  std::int16_t defaultsSet = 0;  // 1 once the first opening has stored the defaults
  std::array<SingleRateRowMemory, SingleRateWorksheet::kRowCount> rows{};
};

// Stores the defaults the first time the worksheet opens; later calls change nothing.
void SetCostDefaults(SingleRateWorksheet& sheet, SingleRateRunState& state);

// Puts every field back to its default (names to blanks, computed values to 0) and redraws the
// form; the run state keeps its values.
void ClearCostWorksheet(SingleRateWorksheet& sheet, CalculationScreen* screen);

// The fields as forms and the report tool name them ("rows[3].watts"), with the input widths.
const RecordFields& SingleRateWorksheetFields();

}  // namespace ohmara
