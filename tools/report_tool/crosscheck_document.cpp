#include "crosscheck_document.h"

#include "record_json.h"

namespace ohmara {
namespace {

nlohmann::json LinesJson(const std::vector<crosscheck::CodeLine>& lines) {
  nlohmann::json out = nlohmann::json::array();
  for (const crosscheck::CodeLine& line : lines) {
    out.push_back({{"label", line.label}, {"section", line.section}, {"va", line.va}});
  }
  return out;
}

nlohmann::json MethodJson(const crosscheck::MethodResult& method) {
  return {{"lines", LinesJson(method.lines)}, {"totalVa", method.totalVa}, {"amps", method.amps}};
}

}  // namespace

std::string StoreCrossCheckSection(CrossCheckInputs& inputs, const nlohmann::json& section) {
  if (!section.is_object()) return "crossCheck: expected an object";
  // The flag is a check box on the screen, true or false here; the numbers go through the
  // field table like every worksheet's, with its widths.
  nlohmann::json numbers = section;
  constexpr const char* kFlag = "supplementaryHeatWithCompressor";
  if (numbers.contains(kFlag)) {
    if (!numbers[kFlag].is_boolean())
      return std::string("crossCheck.") + kFlag + ": expected true or false";
    numbers[kFlag] = numbers[kFlag].get<bool>() ? 1 : 0;
  }
  return StoreSection(reinterpret_cast<unsigned char*>(&inputs), CrossCheckInputsFields(), numbers,
                      "crossCheck");
}

std::string CrossCheckJson(const crosscheck::CrossCheckResult& result) {
  const nlohmann::json document = {{"crossCheck",
                                    {{"edition", result.edition->name},
                                     {"serviceVolts", result.edition->serviceVolts},
                                     {"standard", MethodJson(result.standard)},
                                     {"optional", MethodJson(result.optional)},
                                     {"edition2026Lines", LinesJson(result.edition2026)},
                                     {"worksheet",
                                      {{"generalDemandWatts", result.worksheetGeneralWatts},
                                       {"generalAmps", result.worksheetGeneralAmps},
                                       {"optionalTotal", result.worksheetOptionalWatts},
                                       {"optionalAmps", result.worksheetOptionalAmps}}}}}};
  return document.dump() + "\n";
}

}  // namespace ohmara
