#include "records/cross_check_inputs.h"

#include <string>

namespace ohmara {
namespace {

// Five characters hold any charger or compressor rating (the calculation limits both to
// 50000); the flag is a check box.
constexpr std::uint8_t kWattsWidth = 5;
constexpr std::uint8_t kFlagWidth = 1;

RecordFields BuildFields() {
  using C = CrossCheckInputs;
  RecordFields fields;
  for (int i = 0; i < C::kChargers; ++i) {
    fields.push_back(MakeField("evseWatts[" + std::to_string(i + 1) + "]",
                               offsetof(C, evseWatts) + 4 * i, 4, FieldType::Int32, kWattsWidth));
  }
  fields.push_back(
      MakeField("heatPumpVa", offsetof(C, heatPumpVa), 4, FieldType::Int32, kWattsWidth));
  fields.push_back(MakeField("supplementaryHeatWithCompressor",
                             offsetof(C, supplementaryHeatWithCompressor), 2, FieldType::Int16,
                             kFlagWidth));
  return fields;
}

}  // namespace

const RecordFields& CrossCheckInputsFields() {
  static const RecordFields fields = BuildFields();
  return fields;
}

CrossCheckInputs& CrossCheckRun() {
  static CrossCheckInputs inputs{};
  return inputs;
}

}  // namespace ohmara
