#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/currency.h"
#include "records/calculation_screen.h"
#include "records/record_field.h"

namespace ohmara {

// The dual-rate cost worksheet as its form addresses it: offsets and sizes are fixed. A row keeps
// only its combined cost; the per-rate amounts are worked out from the row when needed.
#pragma pack(push, 1)
struct DualRateRow {
  char unitName[20];
  std::int16_t volts;
  double amps;
  std::int32_t watts;
  double rateAHours;  // hours on per day under rate A
  double rateBHours;
  std::int16_t rateADays;  // days on per month under rate A
  std::int16_t rateBDays;
  Currency monthCost;  // computed, dollars
};

struct DualRateWorksheet {
  static constexpr int kRowCount = 8;

  Currency rateACents;
  Currency rateBCents;
  std::int16_t billingDays;
  DualRateRow rows[kRowCount];
  Currency totalCostA;  // computed from here on
  Currency totalCostB;
  Currency totalCost;
  double totalKwhA;
  double totalKwhB;
  double totalKwh;
};
#pragma pack(pop)

static_assert(sizeof(DualRateRow) == 62);
static_assert(offsetof(DualRateRow, volts) == 20);
static_assert(offsetof(DualRateRow, amps) == 22);
static_assert(offsetof(DualRateRow, watts) == 30);
static_assert(offsetof(DualRateRow, rateAHours) == 34);
static_assert(offsetof(DualRateRow, rateBHours) == 42);
static_assert(offsetof(DualRateRow, rateADays) == 50);
static_assert(offsetof(DualRateRow, rateBDays) == 52);
static_assert(offsetof(DualRateRow, monthCost) == 54);

static_assert(offsetof(DualRateWorksheet, rateACents) == 0);
static_assert(offsetof(DualRateWorksheet, rateBCents) == 8);
static_assert(offsetof(DualRateWorksheet, billingDays) == 16);
static_assert(offsetof(DualRateWorksheet, rows) == 18);
static_assert(offsetof(DualRateWorksheet, totalCostA) == 514);
static_assert(offsetof(DualRateWorksheet, totalCostB) == 522);
static_assert(offsetof(DualRateWorksheet, totalCost) == 530);
static_assert(offsetof(DualRateWorksheet, totalKwhA) == 538);
static_assert(offsetof(DualRateWorksheet, totalKwhB) == 546);
static_assert(offsetof(DualRateWorksheet, totalKwh) == 554);
static_assert(sizeof(DualRateWorksheet) == 562);

// The values a row's last calculation worked with, to tell whether the user changed the amps,
// the volts or the watts. Not part of the record: the form never sees them.
struct DualRateRowMemory {
  double lastAmps = 0;
  std::int16_t lastVolts = 0;
  std::int32_t lastWatts = 0;
};

// Run-time state kept beside the record for the whole run.
struct DualRateRunState {
  std::int16_t defaultsSet = 0;  // 1 once the first opening has stored the defaults
  std::array<DualRateRowMemory, DualRateWorksheet::kRowCount> rows{};
};

// Stores the defaults (and the matching row memory) the first time the worksheet opens; later
// calls change nothing.
void SetCostDefaults(DualRateWorksheet& sheet, DualRateRunState& state);

// Puts every field back to its default (names to blanks, computed values to 0) and redraws the
// form; the run state keeps its values.
void ClearCostWorksheet(DualRateWorksheet& sheet, CalculationScreen* screen);

// The fields as forms and the report tool name them ("rows[3].rateADays"), with the input widths.
const RecordFields& DualRateWorksheetFields();

}  // namespace ohmara
