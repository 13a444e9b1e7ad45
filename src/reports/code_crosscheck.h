#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "records/cross_check_inputs.h"
#include "records/demand_worksheet.h"
#include "reports/code_editions.h"

namespace ohmara::crosscheck {

// One line of a method: what it is, the code section it comes from, its volt-amperes.
struct CodeLine {
  std::string_view label;
  std::string_view section;
  std::int64_t va;
};

struct MethodResult {
  std::vector<CodeLine> lines;
  std::int64_t totalVa = 0;
  double amps = 0;  // totalVa at the edition's service voltage, not rounded
};

struct CrossCheckResult {
  const CodeEdition* edition = nullptr;
  MethodResult standard;
  MethodResult optional;
  // The lines of the 2026 edition that its citable figures make (no totals: see
  // Edition2026Figures).
  std::vector<CodeLine> edition2026;
  // The worksheet's own two results, from its own methods, for the side-by-side view.
  std::int32_t worksheetGeneralWatts = 0;
  std::int32_t worksheetGeneralAmps = 0;
  std::int32_t worksheetOptionalWatts = 0;
  double worksheetOptionalAmps = 0;
};

// Brings the cross-check's own inputs into range in place (charger and compressor ratings
// above 50000 to 50000, below 0 to 0; the flag to 0 or 1), so the form shows what was used.
void NormaliseCrossCheckInputs(CrossCheckInputs& inputs);

// Both methods of the edition for the dwelling the worksheet describes. Reads the worksheet
// without changing it: the worksheet's own calculation runs on a copy.
CrossCheckResult CalculateCrossCheck(const DemandWorksheet& worksheet,
                                     const CrossCheckInputs& inputs,
                                     const CodeEdition& edition = Edition2023());

}  // namespace ohmara::crosscheck
