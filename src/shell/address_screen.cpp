#include "shell/address_screen.h"

namespace ohmara {

void RunAddressScreen() {}

}  // namespace ohmara
