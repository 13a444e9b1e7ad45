#include "base/currency.h"

#include <cmath>
#include <limits>

namespace ohmara {

Currency Currency::FromDouble(double dollars) {
  if (std::isnan(dollars)) return {};
  // nearbyint follows the default rounding mode, round-half-to-even.
  const double scaled = std::nearbyint(dollars * kUnitsPerDollar);
  constexpr double kLimit = 9223372036854775807.0;  // 2^63, not representable as int64
  if (scaled >= kLimit) return {std::numeric_limits<std::int64_t>::max()};
  if (scaled < -kLimit) return {std::numeric_limits<std::int64_t>::min()};
  return {static_cast<std::int64_t>(scaled)};
}

}  // namespace ohmara
