#include "base/fatal.h"

namespace ohmara {

void Fatal(const std::string& message) { throw FatalError(message); }

}  // namespace ohmara
