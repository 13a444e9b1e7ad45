#include "machine/system/clock.h"

#include <cstdio>
#include <ctime>

namespace ohmara {
namespace {

std::unique_ptr<Clock>& Installed() {
  static std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
  return clock;
}

}  // namespace

TimeOfDay SystemClock::Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_hour,        local.tm_min,     local.tm_sec,
          local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::unique_ptr<Clock> ReplaceClock(std::unique_ptr<Clock> clock) {
  std::swap(Installed(), clock);
  if (!Installed()) Installed() = std::make_unique<SystemClock>();
  return clock;
}

std::string DateText(const TimeOfDay& time) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", time.month, time.day, time.year);
  return text;
}

std::string TimeText(const TimeOfDay& time) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.hour, time.minute, time.second);
  return text;
}

std::string CurrentDate() { return DateText(Installed()->Now()); }
std::string CurrentTime() { return TimeText(Installed()->Now()); }

}  // namespace ohmara
