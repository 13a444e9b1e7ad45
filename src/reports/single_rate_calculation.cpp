#include "reports/single_rate_calculation.h"

#include "records/cost_limits.h"
#include "reports/cost_arithmetic.h"
#include "reports/watts_amps_link.h"

namespace ohmara {
namespace {

void ClampRow(SingleRateRow& row, std::int16_t billingDays) {
  if (row.volts > kMaxVolts) row.volts = kMaxVolts;
  if (row.amps > kMaxAmps) row.amps = kMaxAmps;
  if (row.watts > kMaxWatts) row.watts = kMaxWatts;
  if (row.hoursOnPerDay > kMaxHoursPerDay) row.hoursOnPerDay = kMaxHoursPerDay;
  if (billingDays < row.daysOnPerMonth) row.daysOnPerMonth = billingDays;
}

double HoursInMonth(const SingleRateRow& row) {
  return static_cast<double>(row.daysOnPerMonth) * row.hoursOnPerDay;
}

void RememberHours(const SingleRateRow& row, SingleRateRowMemory& memory) {
  memory.lastHoursOnPerMonth = row.hoursOnPerMonth;
  memory.lastHoursOnPerDay = row.hoursOnPerDay;
  memory.lastDaysOnPerMonth = row.daysOnPerMonth;
}

// Hours on per month and hours on per day are linked through the days on per month: whichever
// the user changed is kept and the other follows.
void LinkHours(SingleRateRow& row, SingleRateRowMemory& memory, std::int16_t billingDays,
               bool firstRow, CalculationScreen* screen) {
  if (row.hoursOnPerMonth > kMaxHoursPerDay && row.daysOnPerMonth >= 1 &&
      row.hoursOnPerMonth / row.daysOnPerMonth > kMaxHoursPerDay) {
    // More than 24 hours a day: explain, then put back what the hours per day give.
    if (screen != nullptr) screen->ShowHelpScreen(kHoursPerMonthHelpScreen);
    row.hoursOnPerMonth = HoursInMonth(row);
    if (firstRow && screen != nullptr) screen->RedrawField(kRow1HoursPerMonthField);
  }
  if (row.hoursOnPerMonth != memory.lastHoursOnPerMonth) {
    // billingDays is at least 1 here, so the division is safe.
    if (row.daysOnPerMonth < 1) row.daysOnPerMonth = billingDays;
    row.hoursOnPerDay = row.hoursOnPerMonth / row.daysOnPerMonth;
    RememberHours(row, memory);
  }
  if (row.hoursOnPerDay != memory.lastHoursOnPerDay ||
      row.daysOnPerMonth != memory.lastDaysOnPerMonth) {
    row.hoursOnPerMonth = HoursInMonth(row);
    RememberHours(row, memory);
  }
  row.hoursOnPerMonth = HoursInMonth(row);
}

}  // namespace

void CalculateSingleRate(SingleRateWorksheet& sheet, SingleRateRunState& state,
                         CalculationScreen* screen) {
  if (sheet.centsPerKwh.units > kMaxCentsPerKwhUnits) sheet.centsPerKwh = {kMaxCentsPerKwhUnits};
  if (sheet.billingDays > kMaxBillingDays) sheet.billingDays = kMaxBillingDays;
  if (sheet.billingDays < 1) sheet.billingDays = 1;

  const Currency centsPerKwh = sheet.centsPerKwh;
  const double cents = centsPerKwh.ToDouble();
  double totalKwh = 0;
  Currency totalCost;
  for (int n = 0; n < SingleRateWorksheet::kRowCount; ++n) {
    SingleRateRow& row = sheet.rows[n];
    SingleRateRowMemory& memory = state.rows[n];
    ClampRow(row, sheet.billingDays);
    LinkWattsAndAmps(row, memory);
    LinkHours(row, memory, sheet.billingDays, n == 0, screen);
    row.kwh = static_cast<double>(row.watts) * row.hoursOnPerMonth / 1000;
    row.cost = Currency::FromDouble(cents * row.kwh / 100);
    totalKwh += row.kwh;
    totalCost = AddCurrency(totalCost, row.cost);
  }
  sheet.totalKwh = totalKwh;
  sheet.totalCost = totalCost;
  if (screen != nullptr) screen->RedrawForm();
}

}  // namespace ohmara
