// Stands in for the cost worksheets' controller until it is built.
#include "cost/cost_controller.h"
#include "shell/dialogs.h"

namespace ohmara {

void RunSingleRateWorksheet() { ShowMessage("The single-rate cost worksheet is not built yet"); }
void RunDualRateWorksheet() { ShowMessage("The dual-rate cost worksheet is not built yet"); }

}  // namespace ohmara
