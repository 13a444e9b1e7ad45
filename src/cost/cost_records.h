#pragma once

#include "cost/dual_rate_worksheet.h"
#include "cost/single_rate_worksheet.h"

namespace ohmara {

// The run's two cost worksheets and what their calculations remember between runs: every byte
// zero when the program starts, kept until it ends.
SingleRateWorksheet& TheSingleRateWorksheet();
SingleRateRunState& TheSingleRateRunState();
DualRateWorksheet& TheDualRateWorksheet();
DualRateRunState& TheDualRateRunState();

}  // namespace ohmara
