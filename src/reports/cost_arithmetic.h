#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "base/currency.h"

namespace ohmara {

// A value with a fractional part stored into a 32-bit field: nearest whole number, halves to the
// even neighbour. Out-of-range values saturate and NaN gives 0, so a bad input can never make
// the conversion undefined.
inline std::int32_t RoundToInt32(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = std::nearbyint(value);  // default rounding mode: halves to even
  if (rounded >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (rounded <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(rounded);
}

// Exact currency addition. Amounts that were saturated on the way in (only absurd inputs get
// there) stay saturated instead of wrapping round.
inline Currency AddCurrency(Currency a, Currency b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a.units, b.units, &sum)) return {sum};
  return {b.units > 0 ? std::numeric_limits<std::int64_t>::max()
                      : std::numeric_limits<std::int64_t>::min()};
}

}  // namespace ohmara
