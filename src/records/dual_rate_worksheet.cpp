#include "records/dual_rate_worksheet.h"

#include "base/fixed_text.h"
#include "records/cost_limits.h"
#include "records/record_field_builder.h"

namespace ohmara {
namespace {

constexpr Currency kDefaultRateACents{8 * Currency::kUnitsPerDollar};
constexpr Currency kDefaultRateBCents{5 * Currency::kUnitsPerDollar};
constexpr std::int16_t kDefaultBillingDays = 31;
constexpr std::int16_t kDefaultVolts = 120;
constexpr std::int16_t kDefaultDays = 31;

}  // namespace

void SetCostDefaults(DualRateWorksheet& sheet, DualRateRunState& state) {
  if (state.defaultsSet != 0) return;
  sheet.rateACents = kDefaultRateACents;
  sheet.rateBCents = kDefaultRateBCents;
  sheet.billingDays = kDefaultBillingDays;
  for (DualRateRow& row : sheet.rows) {
    row.volts = kDefaultVolts;
    row.rateADays = kDefaultDays;
    row.rateBDays = kDefaultDays;
  }
  // The memory matches the default volts, so the first calculation sees no voltage change.
  for (DualRateRowMemory& memory : state.rows) memory = {0, kDefaultVolts, 0};
  state.defaultsSet = 1;
}

void ClearCostWorksheet(DualRateWorksheet& sheet, CalculationScreen* screen) {
  sheet.rateACents = kDefaultRateACents;
  sheet.rateBCents = kDefaultRateBCents;
  sheet.billingDays = kDefaultBillingDays;
  for (DualRateRow& row : sheet.rows) {
    StoreText(row.unitName, "");
    row.volts = kDefaultVolts;
    row.amps = 0;
    row.watts = 0;
    row.rateAHours = 0;
    row.rateBHours = 0;
    row.rateADays = kDefaultDays;
    row.rateBDays = kDefaultDays;
    row.monthCost = {};
  }
  sheet.totalCostA = {};
  sheet.totalCostB = {};
  sheet.totalCost = {};
  sheet.totalKwhA = 0;
  sheet.totalKwhB = 0;
  sheet.totalKwh = 0;
  if (screen != nullptr) screen->RedrawForm();
}

const RecordFields& DualRateWorksheetFields() {
  static const RecordFields fields = [] {
    using W = DualRateWorksheet;
    using R = DualRateRow;
    FieldTable<W> f;
    f.Add("rateACents", &W::rateACents, cost_width::kCents);
    f.Add("rateBCents", &W::rateBCents, cost_width::kCents);
    f.Add("billingDays", &W::billingDays, cost_width::kBillingDays);
    for (int n = 1; n <= W::kRowCount; ++n) {
      const auto row = static_cast<std::size_t>(n - 1);
      auto add = [&](const char* name, auto R::*member, int width) {
        f.AddInRow(RowFieldName(n, name), &W::rows, row, member, width);
      };
      add("unitName", &R::unitName, cost_width::kUnitName);
      add("volts", &R::volts, cost_width::kVolts);
      add("amps", &R::amps, cost_width::kAmps);
      add("watts", &R::watts, cost_width::kWatts);
      add("rateAHours", &R::rateAHours, cost_width::kHoursPerDay);
      add("rateBHours", &R::rateBHours, cost_width::kHoursPerDay);
      add("rateADays", &R::rateADays, cost_width::kDays);
      add("rateBDays", &R::rateBDays, cost_width::kDays);
      add("monthCost", &R::monthCost, 0);
    }
    f.Add("totalCostA", &W::totalCostA, 0);
    f.Add("totalCostB", &W::totalCostB, 0);
    f.Add("totalCost", &W::totalCost, 0);
    f.Add("totalKwhA", &W::totalKwhA, 0);
    f.Add("totalKwhB", &W::totalKwhB, 0);
    f.Add("totalKwh", &W::totalKwh, 0);
    return f.Take();
  }();
  return fields;
}

}  // namespace ohmara
