#include "crosscheck_document.h"

#include <limits>

namespace ohmara {
namespace {

// A whole number that fits a 32-bit field, as the worksheet fields are checked.
bool StoreWhole(std::int32_t& field, const nlohmann::json& value) {
  if (!value.is_number_integer()) return false;
  const auto number = value.get<std::int64_t>();
  if (number < std::numeric_limits<std::int32_t>::min() ||
      number > std::numeric_limits<std::int32_t>::max()) {
    return false;
  }
  field = static_cast<std::int32_t>(number);
  return true;
}

nlohmann::json MethodJson(const crosscheck::MethodResult& method) {
  nlohmann::json lines = nlohmann::json::array();
  for (const crosscheck::CodeLine& line : method.lines) {
    lines.push_back({{"label", line.label}, {"section", line.section}, {"va", line.va}});
  }
  return {{"lines", lines}, {"totalVa", method.totalVa}, {"amps", method.amps}};
}

}  // namespace

std::string StoreCrossCheckSection(CrossCheckInputs& inputs, const nlohmann::json& section) {
  if (!section.is_object()) return "crossCheck: must be an object";
  for (const auto& [key, value] : section.items()) {
    const std::string name = "crossCheck." + key;
    if (key == "evseWatts") {
      if (!value.is_array() || value.size() > CrossCheckInputs::kChargers) {
        return name + ": must be a list of up to 4 numbers";
      }
      for (std::size_t i = 0; i < value.size(); ++i) {
        if (!StoreWhole(inputs.evseWatts[i], value[i])) {
          return name + "[" + std::to_string(i) + "]: must be a whole number";
        }
      }
    } else if (key == "heatPumpVa") {
      if (!StoreWhole(inputs.heatPumpVa, value)) return name + ": must be a whole number";
    } else if (key == "supplementaryHeatWithCompressor") {
      if (!value.is_boolean()) return name + ": must be true or false";
      inputs.supplementaryHeatWithCompressor = value.get<bool>() ? 1 : 0;
    } else {
      return name + ": unknown key";
    }
  }
  return {};
}

std::string CrossCheckJson(const crosscheck::CrossCheckResult& result) {
  const nlohmann::json document = {{"crossCheck",
                                    {{"edition", result.edition->name},
                                     {"serviceVolts", result.edition->serviceVolts},
                                     {"standard", MethodJson(result.standard)},
                                     {"optional", MethodJson(result.optional)},
                                     {"worksheet",
                                      {{"generalDemandWatts", result.worksheetGeneralWatts},
                                       {"generalAmps", result.worksheetGeneralAmps},
                                       {"optionalTotal", result.worksheetOptionalWatts},
                                       {"optionalAmps", result.worksheetOptionalAmps}}}}}};
  return document.dump() + "\n";
}

}  // namespace ohmara
