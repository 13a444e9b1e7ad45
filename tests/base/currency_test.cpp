#include "base/currency.h"

#include <gtest/gtest.h>

#include <limits>

namespace ohmara {
namespace {

TEST(Currency, RoundsToNearestTenThousandthHalvesToEven) {
  struct Case {
    double dollars;
    std::int64_t units;
  } cases[] = {
      {14.40, 144000},
      {2.00005, 20000},
      {0.00025, 2},
      {-0.00375, -38},
      {22.2, 222000},
      {1.23456789, 12346},
      {-0.5, -5000},
      {0.0, 0},
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {1e300, std::numeric_limits<std::int64_t>::max()},
      {-1e300, std::numeric_limits<std::int64_t>::min()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Currency::FromDouble(c.dollars).units, c.units) << c.dollars;
  }
}

}  // namespace
}  // namespace ohmara
