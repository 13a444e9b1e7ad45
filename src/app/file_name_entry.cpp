#include "app/file_name_entry.h"

#include <cctype>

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

FileNameEntry EnterFileName() { return EnterFileName({}, FileNameUse::Write); }

FileNameEntry EnterFileName(std::string_view defaultExtension, FileNameUse use) {
  FileNameEntry entry;
  if (use == FileNameUse::Write && !EnsureDiskRoom()) return entry;
  if (!TypeName(entry.name)) {
    entry.name.clear();
    return entry;
  }
  entry.name.erase(entry.name.find_last_not_of(' ') + 1);
  // The default extension may be typed too, though it is longer than the rules allow.
  const auto typedDefault = [&] {
    if (defaultExtension.empty() || entry.name.size() <= defaultExtension.size()) return false;
    const std::string_view tail =
        std::string_view(entry.name).substr(entry.name.size() - defaultExtension.size());
    for (std::size_t i = 0; i < tail.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(tail[i])) != defaultExtension[i]) return false;
    }
    return true;
  };
  if (typedDefault()) entry.name.resize(entry.name.size() - defaultExtension.size());
  if (!IsAcceptableFileName(entry.name)) return entry;
  if (entry.name.find('.') == std::string::npos) entry.name += defaultExtension;
  // Typed as code page 437 bytes; names on disk are UTF-8, like the reports inside them.
  entry.name = Cp437ToUtf8(entry.name);
  entry.valid = true;
  if (use == FileNameUse::Read) return entry;
  if (FileExists(entry.name) != 0) return entry;
  const int answer = ShowDialog(0, 0, kDialogBoxAttribute, kDialogButtonAttribute,
                                "File already EXIST", "Exit", 'E', "Overwrite", 'O');
  entry.abandoned = answer != 2;
  return entry;
}

}  // namespace ohmara
