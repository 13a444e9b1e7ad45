// RunHelpViewer: the help page on top of the window stack, scrolled by the keys until the user
// closes it with Enter, Escape, F1 or "< Ok >".
#include <algorithm>

#include "kit/core/help_viewer_footer.h"
#include "kit/core/window_kit.h"

namespace ohmara {

void WindowKit::RunHelpViewer() {
  const int handle = TopWindow();
  if (handle == 0 || !windows_[handle].helpPage) return;
  const int previous = current_;
  {
    KitWindow& w = windows_[handle];
    if ((w.options & kOptionFooter) != 0) {
      w.options |= kOptionScrollKeys;
      w.footerShown = true;
    }
  }
  RedrawWindow(handle);
  const bool cursorWas = cursorVisible_;
  cursorVisible_ = false;
  BeginModal();
  bool armed = false;
  for (bool done = false; !done;) {
    const KitWindow& w = windows_[handle];
    ScreenRect ok{0, 0, -1, -1};
    if (w.footerShown) {
      ScreenCells scratch = screen_;
      ok = DrawViewerFooter(scratch, w);
    }
    const std::optional<InputEvent> input = NextInput(false);
    if (!input) continue;
    if (input->kind == InputEvent::Kind::Mouse) {
      if (input->button != MouseButton::Left) continue;
      const bool onOk = ok.Contains(mouseRow_, mouseColumn_);
      if (input->action == MouseAction::Press) armed = onOk;
      if (input->action == MouseAction::Release) {
        done = armed && onOk;
        armed = false;
      }
      continue;
    }
    if (input->kind != InputEvent::Kind::Key) continue;
    const int key = input->key;
    if (key == 13 || key == 27 || key == ExtendedKey(59)) break;
    if ((w.options & kOptionScrollKeys) == 0) continue;
    const int page = std::max(1, w.InsideRect().Rows() - (w.footerShown ? 2 : 0));
    int row = w.scrollRow, column = w.scrollColumn;
    switch (key) {
      case ExtendedKey(72):
        --row;
        break;
      case ExtendedKey(80):
        ++row;
        break;
      case ExtendedKey(73):
        row -= page;
        break;
      case ExtendedKey(81):
        row += page;
        break;
      case ExtendedKey(75):
        --column;
        break;
      case ExtendedKey(77):
        ++column;
        break;
      case ExtendedKey(71):
      case ExtendedKey(119):
        row = column = 0;
        break;
      case ExtendedKey(79):
      case ExtendedKey(117):
        row = w.MaxScrollRow();
        column = 0;
        break;
      default:
        continue;
    }
    ScrollWindow(handle, row, column);
  }
  EndModal();
  CloseWindow(handle);
  SetCurrentWindow(previous);
  cursorVisible_ = cursorWas;
}

}  // namespace ohmara
