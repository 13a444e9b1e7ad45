#pragma once

#include "records/demand_worksheet.h"

namespace ohmara {

class CalculationScreen;

// The whole demand calculation in one pass: brings the inputs into range in place (watt, volt
// and current limits, cooking units, trimmed names), computes the general and then the optional
// method, and redraws the form (no screen: nullptr). Never fails, never asks.
void CalculateDemand(DemandWorksheet& worksheet, CalculationScreen* screen);

}  // namespace ohmara
