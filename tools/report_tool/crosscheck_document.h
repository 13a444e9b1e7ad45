#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "reports/code_crosscheck.h"

namespace ohmara {

// Every figure of both methods as a JSON number with its code section.
std::string CrossCheckJson(const crosscheck::CrossCheckResult& result);

}  // namespace ohmara
