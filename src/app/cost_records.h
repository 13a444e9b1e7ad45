#pragma once

#include "records/dual_rate_worksheet.h"
#include "records/single_rate_worksheet.h"

namespace ohmara {

// The run's two cost worksheets and what their calculations remember between runs: every byte
// zero when the program starts, kept until it ends.
SingleRateWorksheet& TheSingleRateWorksheet();
SingleRateRunState& TheSingleRateRunState();
DualRateWorksheet& TheDualRateWorksheet();
DualRateRunState& TheDualRateRunState();

}  // namespace ohmara
