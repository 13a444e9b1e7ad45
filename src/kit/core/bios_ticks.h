#pragma once

#include <cstdint>

namespace ohmara {

// The PC timer ticks 18.2 times a second; the kit counts idle time and waits in these ticks.
constexpr std::int64_t TicksAtMilliseconds(std::int64_t milliseconds) {
  return milliseconds * 182 / 10000;
}

// The first millisecond at which the tick count reaches ticks.
constexpr std::int64_t MillisecondsAtTick(std::int64_t ticks) {
  return (ticks * 10000 + 181) / 182;
}

}  // namespace ohmara
