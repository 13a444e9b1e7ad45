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
    RecordFields list;
    list.push_back(MakeField("centsPerKwh", offsetof(W, centsPerKwh), sizeof(Currency),
                             FieldType::Currency, cost_width::kCents));
    list.push_back(MakeField("billingDays", offsetof(W, billingDays), sizeof(std::int16_t),
                             FieldType::Int16, cost_width::kBillingDays));
    for (int n = 1; n <= W::kRowCount; ++n) {
      const std::size_t base = offsetof(W, rows) + (n - 1) * sizeof(R);
      auto add = [&](const char* name, std::size_t offset, std::size_t length, FieldType type,
                     std::uint8_t width) {
        list.push_back(MakeField(RowFieldName(n, name), base + offset, length, type, width));
      };
      add("unitName", offsetof(R, unitName), sizeof(R::unitName), FieldType::Text,
          cost_width::kUnitName);
      add("volts", offsetof(R, volts), sizeof(std::int16_t), FieldType::Int16, cost_width::kVolts);
      add("amps", offsetof(R, amps), sizeof(double), FieldType::Double, cost_width::kAmps);
      add("watts", offsetof(R, watts), sizeof(std::int32_t), FieldType::Int32, cost_width::kWatts);
      add("hoursOnPerDay", offsetof(R, hoursOnPerDay), sizeof(double), FieldType::Double,
          cost_width::kHoursPerDay);
      add("daysOnPerMonth", offsetof(R, daysOnPerMonth), sizeof(std::int16_t), FieldType::Int16,
          cost_width::kDays);
      add("hoursOnPerMonth", offsetof(R, hoursOnPerMonth), sizeof(double), FieldType::Double,
          cost_width::kHoursPerMonth);
      add("kwh", offsetof(R, kwh), sizeof(double), FieldType::Double, 0);
      add("cost", offsetof(R, cost), sizeof(Currency), FieldType::Currency, 0);
    }
    list.push_back(
        MakeField("totalKwh", offsetof(W, totalKwh), sizeof(double), FieldType::Double, 0));
    list.push_back(
        MakeField("totalCost", offsetof(W, totalCost), sizeof(Currency), FieldType::Currency, 0));
    return list;
  }();
  return fields;
}

}  // namespace ohmara
