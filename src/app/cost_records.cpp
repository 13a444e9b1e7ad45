#include "app/cost_records.h"

namespace ohmara {
namespace {

SingleRateWorksheet singleRate{};
SingleRateRunState singleRateState{};
DualRateWorksheet dualRate{};
DualRateRunState dualRateState{};

}  // namespace

SingleRateWorksheet& TheSingleRateWorksheet() { return singleRate; }
SingleRateRunState& TheSingleRateRunState() { return singleRateState; }
DualRateWorksheet& TheDualRateWorksheet() { return dualRate; }
DualRateRunState& TheDualRateRunState() { return dualRateState; }

}  // namespace ohmara
