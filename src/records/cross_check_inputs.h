#pragma once

#include <cstddef>
#include <cstdint>

#include "records/record_field.h"

namespace ohmara {

// What the code cross-check needs beyond the demand worksheet. A form edits it by byte offset,
// so the layout is fixed like the worksheet's: no gaps, little-endian.
//
// The worksheet has no place for electric-vehicle chargers (the 2023 edition adds them as a load
// of their own, outside the 75 % rule for fixed appliances) nor for a heat pump's compressor
// apart from its backup heat (the optional method adds the two when they run together). The
// backup heat stays the worksheet's heatingWatts, and coolingWatts stays the air conditioning
// other than the heat pump.
#pragma pack(push, 1)
struct CrossCheckInputs {
  static constexpr int kChargers = 4;

  std::int32_t evseWatts[kChargers];             // nameplate watts of each charger, 0 for none
  std::int32_t heatPumpVa;                       // compressor volt-amperes, 0 for no heat pump
  std::int16_t supplementaryHeatWithCompressor;  // 1 = the backup heat can run with it
};
#pragma pack(pop)

static_assert(sizeof(CrossCheckInputs) == 22);
static_assert(offsetof(CrossCheckInputs, heatPumpVa) == 16);
static_assert(offsetof(CrossCheckInputs, supplementaryHeatWithCompressor) == 20);

// The field table forms use: evseWatts[1] to [4], heatPumpVa, supplementaryHeatWithCompressor.
const RecordFields& CrossCheckInputsFields();

}  // namespace ohmara
