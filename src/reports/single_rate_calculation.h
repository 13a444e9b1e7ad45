#pragma once

#include "records/calculation_screen.h"
#include "records/single_rate_worksheet.h"

namespace ohmara {

// The help page shown when a row's hours on per month exceed 24 hours a day.
inline constexpr int kHoursPerMonthHelpScreen = 13;
// The form field of row 1's hours on per month, redrawn at once after that page.
inline constexpr int kRow1HoursPerMonthField = 9;

// Clamps the inputs in place, derives watts or amps and the linked hours, fills each row's
// kilowatt hours and cost and the totals, then redraws the form. screen may be nullptr.
void CalculateSingleRate(SingleRateWorksheet& sheet, SingleRateRunState& state,
                         CalculationScreen* screen);

}  // namespace ohmara
