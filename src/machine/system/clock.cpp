#include "machine/system/clock.h"

#include <cstdio>
#include <ctime>

namespace ohmara {
TimeOfDay SystemClock::Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_hour,        local.tm_min,     local.tm_sec,
          local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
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

}  // namespace ohmara
