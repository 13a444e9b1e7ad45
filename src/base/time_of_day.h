#pragma once

namespace ohmara {

// A moment of the local calendar and clock, as the backends and the machine clock give it.
struct TimeOfDay {
  int hour = 0, minute = 0, second = 0;
  int year = 2000, month = 1, day = 1;
  int millisecond = 0;  // lets the kit sleep until the clock's next second
};

}  // namespace ohmara
