#pragma once

#include "base/currency.h"
#include "records/calculation_screen.h"
#include "records/dual_rate_worksheet.h"

namespace ohmara {

// What one row uses under each rate, unrounded. The record keeps only the combined cost, so the
// calculation and the reports both work these out from the row.
struct DualRateRowAmounts {
  double costA = 0;  // dollars
  double costB = 0;
  double kwhA = 0;
  double kwhB = 0;
};

DualRateRowAmounts WorkOutDualRateRow(const DualRateRow& row, Currency rateACents,
                                      Currency rateBCents);

// Clamps the inputs in place, derives watts or amps, fills each row's month cost and the six
// totals, then redraws the form. screen may be nullptr.
void CalculateDualRate(DualRateWorksheet& sheet, DualRateRunState& state,
                       CalculationScreen* screen);

}  // namespace ohmara
