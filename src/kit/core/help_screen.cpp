// ShowHelpScreen: a stored screen of the help file opened as a window and shown as the display
// mode says.
#include <algorithm>

#include "base/fatal.h"
#include "kit/core/monochrome.h"
#include "kit/core/window_kit.h"
#include "resources/help_file.h"

namespace ohmara {

void WindowKit::ShowHelpScreen(int screen, const HelpFileRecord& record) {
  Loaded<StoredScreen> loaded;
  try {
    loaded = LoadStoredScreen(record, screen);
  } catch (const FatalError&) {
    // Start-up found the file sound; damaged since, the screen is missing rather than the end
    // of the run and the user's work.
    loaded.status = ohmara::LoadStatus::EntryNotFound;
  }
  loadStatus_ = static_cast<int>(loaded.status);
  if (loaded.status != ohmara::LoadStatus::Ok) return;
  ShowStoredScreen(loaded.entry, record.displayMode);
}

void WindowKit::ShowStoredScreen(const StoredScreen& stored, int displayMode) {
  const bool monochrome = IsMonochrome();
  auto colourOf = [monochrome](int attribute) {
    return monochrome ? MonochromeByBrightness(attribute) : attribute;
  };
  const int previous = current_;
  const int handle = NextFreeWindow();
  OpenWindow(handle, stored.windowRows, stored.windowColumns, colourOf(stored.colour),
             stored.borderStyle, stored.shadowPosition, stored.openingEffect, stored.options);
  KitWindow& w = windows_[handle];
  if (stored.titlePosition != TitlePosition::None) {
    const auto room = static_cast<std::size_t>(std::max(0, w.columns - 3));
    w.title = stored.title.substr(0, room);
    w.titlePosition = static_cast<int>(stored.titlePosition);
  }
  const int rows = std::min(w.imageRows, stored.InsideRows());
  const int columns = std::min(w.imageColumns, stored.InsideColumns());
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const ScreenCell& cell = stored.At(r, c);
      w.ImageAt(r, c) = {cell.ch, static_cast<unsigned char>(colourOf(cell.attr))};
    }
  }
  ShowWindow(handle, stored.row, stored.column, stored.rowsShown, stored.columnsShown);
  switch (displayMode) {
    case 0:
      // The picture stays; the window is forgotten and the caller's window stays current.
      DropWindow(handle);
      SetCurrentWindow(previous);
      break;
    case 2:
      if (stored.helpPage) {
        windows_[handle].helpPage = true;
        SetCurrentWindow(previous);
      }
      break;
    default:
      break;
  }
}

}  // namespace ohmara
