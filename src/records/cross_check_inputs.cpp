#include "records/cross_check_inputs.h"

#include <string>

#include "records/record_field_builder.h"

namespace ohmara {
namespace {

// Five characters hold any charger or compressor rating (the calculation limits both to
// 50000); the flag is a check box.
constexpr std::uint8_t kWattsWidth = 5;
constexpr std::uint8_t kFlagWidth = 1;

RecordFields BuildFields() {
  using C = CrossCheckInputs;
  FieldTable<C> f;
  for (std::size_t i = 0; i < C::kChargers; ++i) {
    f.AddElement("evseWatts[" + std::to_string(i + 1) + "]", &C::evseWatts, i, kWattsWidth);
  }
  f.Add("heatPumpVa", &C::heatPumpVa, kWattsWidth);
  f.Add("supplementaryHeatWithCompressor", &C::supplementaryHeatWithCompressor, kFlagWidth);
  return f.Take();
}

}  // namespace

const RecordFields& CrossCheckInputsFields() {
  static const RecordFields fields = BuildFields();
  return fields;
}

}  // namespace ohmara
