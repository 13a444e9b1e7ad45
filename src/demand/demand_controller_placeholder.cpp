// Stands in for the demand worksheet's controller until it is built.
#include "demand/demand_controller.h"
#include "shell/dialogs.h"

namespace ohmara {

void RunDemandWorksheet() { ShowMessage("The dwelling demand worksheet is not built yet"); }

}  // namespace ohmara
