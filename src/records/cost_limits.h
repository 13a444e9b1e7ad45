#pragma once

#include <cstdint>

namespace ohmara {

// Upper limits the cost calculations clamp their inputs to; both worksheets share them.
inline constexpr std::int64_t kMaxCentsPerKwhUnits = 50 * 10000;  // 50 cents as currency units
inline constexpr std::int16_t kMaxBillingDays = 60;
inline constexpr std::int16_t kMaxVolts = 240;
inline constexpr double kMaxAmps = 200.0;
inline constexpr std::int32_t kMaxWatts = 48000;
inline constexpr double kMaxHoursPerDay = 24.0;

// A row, and a report, counts only when its cost is above one cent (in currency units).
inline constexpr std::int64_t kSmallestCountedCostUnits = 100;

// Characters a user may type into each cost input. With the limits above and these widths the
// lowest values that can be typed are -9 (days), -99 (volts), -9999 (watts, hours per day),
// -99999 (amps, hours per month): no derived watts leaves the 32-bit range (at most
// 99 x 99999) and every cost stays far inside the currency range.
namespace cost_width {
inline constexpr std::uint8_t kCents = 5;          // "12.75"
inline constexpr std::uint8_t kBillingDays = 2;    // "31"
inline constexpr std::uint8_t kUnitName = 20;      // the whole text
inline constexpr std::uint8_t kVolts = 3;          // "240"
inline constexpr std::uint8_t kAmps = 6;           // "12.345"
inline constexpr std::uint8_t kWatts = 5;          // "48000"
inline constexpr std::uint8_t kHoursPerDay = 5;    // "23.75"
inline constexpr std::uint8_t kDays = 2;           // "31"
inline constexpr std::uint8_t kHoursPerMonth = 6;  // "1440.0"
}  // namespace cost_width

}  // namespace ohmara
