// Stands in for the circuit directory's controller until it is built.
#include "circuits/circuit_directory_controller.h"
#include "shell/dialogs.h"

namespace ohmara {

void RunCircuitDirectory() { ShowMessage("The circuit directory is not built yet"); }

}  // namespace ohmara
