#pragma once

#include "report/calculation_screen.h"
#include "shell/address_record.h"

namespace ohmara {

// Empties the nine lines (each becomes 35 blanks) and redraws the form of the current window.
void ClearAddressRecord(AddressRecord& record, CalculationScreen& screen);

}  // namespace ohmara
