#include "reports/dual_rate_calculation.h"

#include "records/cost_limits.h"
#include "reports/cost_arithmetic.h"
#include "reports/watts_amps_link.h"

namespace ohmara {
namespace {

void ClampRow(DualRateRow& row, std::int16_t billingDays) {
  if (row.volts > kMaxVolts) row.volts = kMaxVolts;
  if (row.amps > kMaxAmps) row.amps = kMaxAmps;
  if (row.watts > kMaxWatts) row.watts = kMaxWatts;
  if (row.rateAHours > kMaxHoursPerDay) row.rateAHours = kMaxHoursPerDay;
  if (row.rateBHours > kMaxHoursPerDay) row.rateBHours = kMaxHoursPerDay;
  if (billingDays < row.rateADays) row.rateADays = billingDays;
  if (billingDays < row.rateBDays) row.rateBDays = billingDays;
}

Currency ClampedRate(Currency rate) {
  return rate.units > kMaxCentsPerKwhUnits ? Currency{kMaxCentsPerKwhUnits} : rate;
}

}  // namespace

DualRateRowAmounts WorkOutDualRateRow(const DualRateRow& row, Currency rateACents,
                                      Currency rateBCents) {
  // Each formula is evaluated left to right, as written: watts x cents x days x hours / 100000.
  const double watts = row.watts;
  DualRateRowAmounts amounts;
  amounts.costA = watts * rateACents.ToDouble() * row.rateADays * row.rateAHours / 100000;
  amounts.costB = watts * rateBCents.ToDouble() * row.rateBDays * row.rateBHours / 100000;
  amounts.kwhA = watts * row.rateADays * row.rateAHours / 1000;
  amounts.kwhB = watts * row.rateBDays * row.rateBHours / 1000;
  return amounts;
}

void CalculateDualRate(DualRateWorksheet& sheet, DualRateRunState& state,
                       CalculationScreen* screen) {
  sheet.rateACents = ClampedRate(sheet.rateACents);
  sheet.rateBCents = ClampedRate(sheet.rateBCents);
  if (sheet.billingDays > kMaxBillingDays) sheet.billingDays = kMaxBillingDays;

  double costA = 0;
  double costB = 0;
  double kwhA = 0;
  double kwhB = 0;
  for (int n = 0; n < DualRateWorksheet::kRowCount; ++n) {
    DualRateRow& row = sheet.rows[n];
    ClampRow(row, sheet.billingDays);
    LinkWattsAndAmps(row, state.rows[n]);
    const DualRateRowAmounts amounts = WorkOutDualRateRow(row, sheet.rateACents, sheet.rateBCents);
    row.monthCost = Currency::FromDouble(amounts.costA + amounts.costB);
    costA += amounts.costA;
    costB += amounts.costB;
    kwhA += amounts.kwhA;
    kwhB += amounts.kwhB;
  }
  // The per-rate totals are rounded once from the unrounded row amounts.
  sheet.totalCostA = Currency::FromDouble(costA);
  sheet.totalCostB = Currency::FromDouble(costB);
  sheet.totalCost = AddCurrency(sheet.totalCostA, sheet.totalCostB);
  sheet.totalKwhA = kwhA;
  sheet.totalKwhB = kwhB;
  sheet.totalKwh = kwhA + kwhB;
  if (screen != nullptr) screen->RedrawForm();
}

}  // namespace ohmara
