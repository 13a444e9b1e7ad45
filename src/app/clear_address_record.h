#pragma once

#include "records/address_record.h"
#include "records/calculation_screen.h"

namespace ohmara {

// Empties the nine lines (each becomes 35 blanks) and redraws the form of the current window.
void ClearAddressRecord(AddressRecord& record, CalculationScreen& screen);

// The same for the run's address lines, redrawing the current window's form through the kit:
// what the worksheets call after "You are about to CLEAR the address screen" was answered Yes.
void ClearAddressRecord();

}  // namespace ohmara
