#pragma once

#include <string>

#include "base/time_of_day.h"

namespace ohmara {

// Where the date and the time of day come from; tests set their own.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimeOfDay Now() = 0;
};

// The machine's local time.
class SystemClock : public Clock {
 public:
  TimeOfDay Now() override;
};

// A clock standing at a time the test sets.
class FixedClock : public Clock {
 public:
  explicit FixedClock(TimeOfDay time) : time_(time) {}
  TimeOfDay Now() override { return time_; }
  void Set(TimeOfDay time) { time_ = time; }

 private:
  TimeOfDay time_;
};

// "MM-DD-YYYY", as reports print the date.
std::string DateText(const TimeOfDay& time);
// "HH:MM:SS", on the 24-hour clock.
std::string TimeText(const TimeOfDay& time);

}  // namespace ohmara
