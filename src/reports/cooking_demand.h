#pragma once

#include "records/demand_worksheet.h"

namespace ohmara::demand {

// Limits the three cooking-unit ratings in place and stores their demand by the cooking-unit
// table into cookingDemand.
void CalculateCookingDemand(DemandWorksheet& worksheet);

}  // namespace ohmara::demand
