#pragma once

#include <cstdint>

namespace ohmara {

// Money as a count of ten-thousandths of a dollar, so sums are exact.
struct Currency {
  std::int64_t units = 0;

  static constexpr std::int64_t kUnitsPerDollar = 10000;

  // Rounds to the nearest ten-thousandth, halves to even; saturates at the limits, NaN gives 0.
  static Currency FromDouble(double dollars);
  double ToDouble() const { return static_cast<double>(units) / kUnitsPerDollar; }

  friend bool operator==(Currency, Currency) = default;
};

}  // namespace ohmara
