// The time of day kept on the screen while the kit waits.
#include <cstdio>

#include "kit/core/window_kit.h"

namespace ohmara {

void WindowKit::ShowClock(int window, int row, int column, int colour, bool on) {
  clockOn_ = on;
  clockWindow_ = window;
  clockRow_ = row;
  clockColumn_ = column;
  clockColour_ = colour;
  lastClockText_.clear();
  if (on) UpdateClock();
}

void WindowKit::UpdateClock() {
  if (!clockOn_) return;
  const TimeOfDay now = backend_.Now();
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", now.hour % 100, now.minute % 100,
                now.second % 100);
  if (clockWindow_ != 0) {
    if (!IsOpen(clockWindow_)) return;
    if (lastClockText_ != text) PutText(clockWindow_, clockRow_, clockColumn_, clockColour_, text);
    lastClockText_ = text;
    return;
  }
  // On the screen, written again each time (the desktop may have been repainted over it), but
  // never over a shown window or its shadow.
  int column = clockColumn_;
  for (const char* p = text; *p != '\0'; ++p, ++column) {
    if (clockRow_ < 1 || clockRow_ > kScreenRows || column < 1 || column > kScreenColumns) {
      continue;
    }
    bool covered = false;
    for (int handle : shownOrder_) {
      covered = covered || windows_[handle].beneathRect.Contains(clockRow_, column);
    }
    for (const ScreenRect& r : looseRects_) covered = covered || r.Contains(clockRow_, column);
    if (!covered) {
      screen_[clockRow_ - 1][column - 1] = {static_cast<unsigned char>(*p),
                                            static_cast<unsigned char>(clockColour_)};
    }
  }
  lastClockText_ = text;
}

}  // namespace ohmara
