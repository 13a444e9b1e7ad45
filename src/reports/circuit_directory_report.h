#pragma once

#include <string_view>

#include "records/address_record.h"
#include "records/circuit_directory.h"
#include "reports/report_sink.h"

namespace ohmara {

// How many circuits the printed schedule shows for a circuit count: the rows come in fixed
// groups (1-2, 3-4, ..., 11-16, ..., 37-40), and the first two always print.
int PrintedCircuits(std::int16_t circuitCount);

// The printed schedule, one 66-line page. date is the ten-character month-day-year text.
// Stores every description back left-aligned first (one that is then blank or starts with a
// control character becomes 15 blanks), so the screen shows them so from then on.
void PrintCircuitDirectory(ReportSink& sink, CircuitDirectory& directory,
                           const AddressRecord& address, std::string_view date);

}  // namespace ohmara
