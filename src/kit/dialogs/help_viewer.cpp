#include "kit/dialogs/help_viewer.h"

#include <algorithm>

#include "kit/core/help_viewer_footer.h"
#include "kit/core/keys.h"
#include "kit/core/kit.h"

namespace ohmara {

void HelpViewer::Run() {
  const int handle = host_.TopWindow();
  if (handle == 0 || !host_.MutableWindow(handle).helpPage) return;
  const int previous = host_.CurrentWindow();
  {
    KitWindow& w = host_.MutableWindow(handle);
    if ((w.options & kOptionFooter) != 0) {
      w.options |= kOptionScrollKeys;
      w.footerShown = true;
    }
  }
  host_.RedrawWindow(handle);
  {
    ModalScope modal(host_, /*hideCursor=*/true);
    bool armed = false;
    for (bool done = false; !done;) {
      const KitWindow& w = host_.MutableWindow(handle);
      ScreenRect ok{0, 0, -1, -1};
      if (w.footerShown) {
        ScreenCells scratch = host_.Screen();
        ok = DrawViewerFooter(scratch, w);
      }
      const std::optional<InputEvent> input = host_.NextInput(false);
      if (!input) continue;
      if (input->kind == InputEvent::Kind::Mouse) {
        if (input->button != MouseButton::Left) continue;
        const bool onOk = ok.Contains(host_.LastMouseRow(), host_.LastMouseColumn());
        if (input->action == MouseAction::Press) armed = onOk;
        if (input->action == MouseAction::Release) {
          done = armed && onOk;
          armed = false;
        }
        continue;
      }
      if (input->kind == InputEvent::Kind::Key) done = !OnKey(handle, input->key);
    }
    host_.CloseWindow(handle);
    host_.SetCurrentWindow(previous);
  }
}

bool HelpViewer::OnKey(int handle, int key) {
  if (key == keys::kEnter || key == keys::kEscape || key == keys::kF1) return false;
  const KitWindow& w = host_.MutableWindow(handle);
  if ((w.options & kOptionScrollKeys) == 0) return true;
  const int page = std::max(1, w.InsideRect().Rows() - (w.footerShown ? 2 : 0));
  int row = w.scrollRow, column = w.scrollColumn;
  switch (key) {
    case keys::kUp:
      --row;
      break;
    case keys::kDown:
      ++row;
      break;
    case keys::kPageUp:
      row -= page;
      break;
    case keys::kPageDown:
      row += page;
      break;
    case keys::kLeft:
      --column;
      break;
    case keys::kRight:
      ++column;
      break;
    case keys::kHome:
    case keys::kCtrlHome:
      row = column = 0;
      break;
    case keys::kEnd:
    case keys::kCtrlEnd:
      row = w.MaxScrollRow();
      column = 0;
      break;
    default:
      return true;
  }
  host_.ScrollWindow(handle, row, column);
  return true;
}

}  // namespace ohmara
