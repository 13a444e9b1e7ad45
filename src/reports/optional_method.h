#pragma once

#include "records/demand_worksheet.h"

namespace ohmara::demand {

// The optional method, from the inputs and general-method values the general method left.
void CalculateOptionalMethod(DemandWorksheet& worksheet);

}  // namespace ohmara::demand
