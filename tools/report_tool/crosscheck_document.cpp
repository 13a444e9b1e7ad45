#include "crosscheck_document.h"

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
