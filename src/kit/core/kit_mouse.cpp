// The mouse: the pointer the kit draws as a text block, counted hides and shows, click zones.
#include <algorithm>

#include "kit/core/window_kit.h"

namespace ohmara {

bool WindowKit::MouseInit() {
  mousePresent_ = backend_.HasMouse();
  mouseActive_ = mousePresent_;
  pointerLevel_ = -1;  // a driver starts with its pointer hidden
  return mousePresent_;
}

void WindowKit::MouseShutdown() {
  mouseActive_ = false;
  pointerLevel_ = -1;
  leftDown_ = false;
  pressZoneKey_ = 0;
}

void WindowKit::ShowMouse() {
  if (pointerLevel_ < 0) ++pointerLevel_;
}

bool WindowKit::MousePointerVisible() const { return mouseActive_ && pointerLevel_ >= 0; }

void WindowKit::MoveMouseTo(int row, int column) {
  mouseRow_ = std::clamp(row, 1, kScreenRows);
  mouseColumn_ = std::clamp(column, 1, kScreenColumns);
}

int WindowKit::AddMouseZone(const ScreenRect& rect, int key) {
  const int id = nextZoneId_++;
  zones_.push_back({id, rect, key});
  return id;
}

void WindowKit::RemoveMouseZonesFrom(int zoneId) {
  std::erase_if(zones_, [zoneId](const MouseZone& z) { return z.id >= zoneId; });
}

int WindowKit::MouseZoneKeyAt(int row, int column) const {
  // The zone added last wins where zones overlap.
  for (auto it = zones_.rbegin(); it != zones_.rend(); ++it) {
    if (it->rect.Contains(row, column)) return it->key;
  }
  return 0;
}

}  // namespace ohmara
