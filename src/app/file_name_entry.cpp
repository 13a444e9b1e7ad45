#include "app/file_name_entry.h"

#include "app/disk_room.h"
#include "app/run_state.h"
#include "app/screen_attributes.h"
#include "base/cp437.h"
#include "kit/core/kit.h"
#include "machine/system/files.h"

namespace ohmara {
namespace {

constexpr int kBoxRows = 10;
constexpr int kBoxColumns = 25;
constexpr std::size_t kNameWidth = 12;

// The entry box with the editor inside it; nothing when the user leaves with Escape.
bool TypeName(std::string& name) {
  const int handle = NextFreeWindow();
  OpenWindow(handle, kBoxRows, kBoxColumns, kDesktopAttribute, 2, kShadowRightBelow, 2,
             kWindowOptions);
  WindowLocate(2, 5);
  WindowPrint("Enter File Name");
  ShowWindow(handle, 0, 0, kBoxRows, kBoxColumns);
  name.assign(kNameWidth, ' ');
  const int result = EditLine(13, 35, kEntryAttribute, name, false);
  CloseWindow(handle);
  return result == 1;
}

}  // namespace

FileNameEntry EnterFileName() {
  FileNameEntry entry;
  if (!EnsureDiskRoom()) return entry;
  if (!TypeName(entry.name)) {
    entry.name.clear();
    return entry;
  }
  entry.name.erase(entry.name.find_last_not_of(' ') + 1);
  if (!IsAcceptableFileName(entry.name)) return entry;
  // Typed as code page 437 bytes; names on disk are UTF-8, like the reports inside them.
  entry.name = Cp437ToUtf8(entry.name);
  entry.valid = true;
  if (FileExists(entry.name) != 0) return entry;
  const int answer = ShowDialog(0, 0, kDialogBoxAttribute, kDialogButtonAttribute,
                                "File already EXIST", "Exit", 'E', "Overwrite", 'O');
  entry.abandoned = answer != 2;
  return entry;
}

}  // namespace ohmara
