#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "records/cross_check_inputs.h"
#include "reports/code_crosscheck.h"

namespace ohmara {

// The document's "crossCheck" section: evseWatts (up to four numbers), heatPumpVa (a number),
// supplementaryHeatWithCompressor (true or false). Gives an empty text on success, else a
// message naming the key.
std::string StoreCrossCheckSection(CrossCheckInputs& inputs, const nlohmann::json& section);

// Every figure of both methods as a JSON number with its code section.
std::string CrossCheckJson(const crosscheck::CrossCheckResult& result);

}  // namespace ohmara
