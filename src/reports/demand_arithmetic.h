#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace ohmara::demand {

// The demand methods write their decimal factors as single-precision numbers and use those
// values: 0.35 is 0.3499999940395355, so 90 x 0.35 stores 31, not 32.
constexpr double Single(float factor) { return factor; }

inline constexpr double kLightingNextFactor = Single(0.35f);
inline constexpr double kFactor80 = Single(0.8f);
inline constexpr double kFactor75 = 0.75;
inline constexpr double kFactor70 = Single(0.7f);
inline constexpr double kFactor65 = Single(0.65f);
inline constexpr double kFactor55 = Single(0.55f);
inline constexpr double kFactor40 = Single(0.4f);
inline constexpr double kFactor25 = 0.25;

// A 32-bit result of a sum or product taken in 64 bits. The input widths keep every result in
// range, so this is the plain 32-bit result; a value beyond the widths (a record filled some
// other way) saturates instead of overflowing.
constexpr std::int32_t Narrow(std::int64_t value) {
  if (value > std::numeric_limits<std::int32_t>::max()) {
    return std::numeric_limits<std::int32_t>::max();
  }
  if (value < std::numeric_limits<std::int32_t>::min()) {
    return std::numeric_limits<std::int32_t>::min();
  }
  return static_cast<std::int32_t>(value);
}

// A fractional value stored into a 32-bit field: nearest integer, halves to even. Out of range
// saturates and NaN (a current typed as something no form should accept) gives 0.
inline std::int32_t Nearest(double value) {
  if (std::isnan(value)) return 0;
  // nearbyint follows the default rounding mode, round-half-to-even.
  const double rounded = std::nearbyint(value);
  if (rounded >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (rounded <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(rounded);
}

}  // namespace ohmara::demand
