#include "records/single_rate_worksheet.h"

#include "base/fixed_text.h"
#include "records/cost_limits.h"
#include "records/record_field_builder.h"

namespace ohmara {
namespace {

constexpr Currency kDefaultCentsPerKwh{8 * Currency::kUnitsPerDollar};
constexpr std::int16_t kDefaultBillingDays = 31;
constexpr std::int16_t kDefaultVolts = 120;
constexpr std::int16_t kDefaultDaysOnPerMonth = 31;

}  // namespace

void SetCostDefaults(SingleRateWorksheet& sheet, SingleRateRunState& state) {
  if (state.defaultsSet != 0) return;
  sheet.centsPerKwh = kDefaultCentsPerKwh;
  sheet.billingDays = kDefaultBillingDays;
  for (SingleRateRow& row : sheet.rows) {
    row.volts = kDefaultVolts;
    row.daysOnPerMonth = kDefaultDaysOnPerMonth;
  }
  state.defaultsSet = 1;
}

void ClearCostWorksheet(SingleRateWorksheet& sheet, CalculationScreen* screen) {
  sheet.centsPerKwh = kDefaultCentsPerKwh;
  sheet.billingDays = kDefaultBillingDays;
  for (SingleRateRow& row : sheet.rows) {
    StoreText(row.unitName, "");
    row.volts = kDefaultVolts;
    row.amps = 0;
    row.watts = 0;
    row.hoursOnPerDay = 0;
    row.daysOnPerMonth = kDefaultDaysOnPerMonth;
    row.hoursOnPerMonth = 0;
    row.kwh = 0;
    row.cost = {};
  }
  sheet.totalKwh = 0;
  sheet.totalCost = {};
  if (screen != nullptr) screen->RedrawForm();
}

const RecordFields& SingleRateWorksheetFields() {
  static const RecordFields fields = [] {
    using W = SingleRateWorksheet;
    using R = SingleRateRow;
    FieldTable<W> f;
    f.Add("centsPerKwh", &W::centsPerKwh, cost_width::kCents);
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
      add("hoursOnPerDay", &R::hoursOnPerDay, cost_width::kHoursPerDay);
      add("daysOnPerMonth", &R::daysOnPerMonth, cost_width::kDays);
      add("hoursOnPerMonth", &R::hoursOnPerMonth, cost_width::kHoursPerMonth);
      add("kwh", &R::kwh, 0);
      add("cost", &R::cost, 0);
    }
    f.Add("totalKwh", &W::totalKwh, 0);
    f.Add("totalCost", &W::totalCost, 0);
    return f.Take();
  }();
  return fields;
}

}  // namespace ohmara
