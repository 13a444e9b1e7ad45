#include "app/disk_room.h"

#include <optional>

#include "app/machine_services.h"
#include "app/run_state.h"
#include "app/screen_attributes.h"
#include "kit/core/kit.h"

namespace ohmara {
namespace {

constexpr int kRows = 10;
constexpr int kColumns = 42;

// The figures are 64-bit: a 32-bit product wraps on today's disks and could read as too small.
void ShowDiskSpaceNotice(const DiskFigures& figures) {
  const int handle = NextFreeWindow();
  OpenWindow(handle, kRows, kColumns, kDesktopAttribute, 2, kShadowRightBelow, 2, kWindowOptions);
  WindowLocate(2, 5);
  WindowPrint("    Insufficient Disk Space");
  WindowLocate(4, 1);
  WindowPrint("    ");
  WindowLocate(5, 1);
  WindowPrint("   Available Diskspace:");
  WindowPrintUsing("############,", static_cast<double>(figures.TotalBytes()));
  WindowLocate(6, 1);
  WindowPrint("   Available Freespace:");
  WindowPrintUsing("############,", static_cast<double>(figures.FreeBytes()));
  ShowWindow(handle, 0, 0, kRows, kColumns);
  WaitForKey(-1, false);
  CloseWindow(handle);
}

}  // namespace

bool EnsureDiskRoom() {
  const std::optional<DiskFigures> figures = DiskFreeSpace(0);
  if (!figures || figures->FreeBytes() >= kLeastFreeBytes) return true;
  ShowDiskSpaceNotice(*figures);
  return false;
}

}  // namespace ohmara
