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
    RecordFields list;
    list.push_back(MakeField("rateACents", offsetof(W, rateACents), sizeof(Currency),
                             FieldType::Currency, cost_width::kCents));
    list.push_back(MakeField("rateBCents", offsetof(W, rateBCents), sizeof(Currency),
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
      add("rateAHours", offsetof(R, rateAHours), sizeof(double), FieldType::Double,
          cost_width::kHoursPerDay);
      add("rateBHours", offsetof(R, rateBHours), sizeof(double), FieldType::Double,
          cost_width::kHoursPerDay);
      add("rateADays", offsetof(R, rateADays), sizeof(std::int16_t), FieldType::Int16,
          cost_width::kDays);
      add("rateBDays", offsetof(R, rateBDays), sizeof(std::int16_t), FieldType::Int16,
          cost_width::kDays);
      add("monthCost", offsetof(R, monthCost), sizeof(Currency), FieldType::Currency, 0);
    }
    auto total = [&](const char* name, std::size_t offset, std::size_t length, FieldType type) {
      list.push_back(MakeField(name, offset, length, type, 0));
    };
    total("totalCostA", offsetof(W, totalCostA), sizeof(Currency), FieldType::Currency);
    total("totalCostB", offsetof(W, totalCostB), sizeof(Currency), FieldType::Currency);
    total("totalCost", offsetof(W, totalCost), sizeof(Currency), FieldType::Currency);
    total("totalKwhA", offsetof(W, totalKwhA), sizeof(double), FieldType::Double);
    total("totalKwhB", offsetof(W, totalKwhB), sizeof(double), FieldType::Double);
    total("totalKwh", offsetof(W, totalKwh), sizeof(double), FieldType::Double);
    return list;
  }();
  return fields;
}

}  // namespace ohmara
