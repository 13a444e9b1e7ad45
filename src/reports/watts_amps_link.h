#pragma once

#include "reports/cost_arithmetic.h"

namespace ohmara {

// 0.1 as a single-precision value, as the comparison has always been made.
inline constexpr double kMinAmpsForVoltageChange = static_cast<double>(0.1f);

// Which of a row's linked amps and watts the user changed since the last calculation decides
// which one is derived from the other. A new voltage recomputes the watts only when there are
// amps to multiply (above kMinAmpsForVoltageChange), so watts typed together with a voltage into
// a row without amps are kept and give the amps. The memory then takes the row's values, so an
// unchanged row is left alone.
template <class Row, class Memory>
void LinkWattsAndAmps(Row& row, Memory& memory) {
  const bool voltsCount = row.volts != memory.lastVolts && row.amps > kMinAmpsForVoltageChange;
  if (voltsCount || row.amps != memory.lastAmps) {
    row.watts = RoundToInt32(static_cast<double>(row.volts) * row.amps);
  } else if (row.watts != memory.lastWatts) {
    // Without a voltage no current follows from the watts: the amps keep their value.
    if (row.volts != 0) row.amps = static_cast<double>(row.watts) / row.volts;
  } else {
    return;
  }
  memory.lastAmps = row.amps;
  memory.lastVolts = row.volts;
  memory.lastWatts = row.watts;
}

}  // namespace ohmara
