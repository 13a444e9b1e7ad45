#pragma once

#include "kit/core/modal_host.h"

namespace ohmara {

// The help page on top of the window stack, scrolled by the keys (when the page takes them)
// until the user closes it with Enter, Escape, F1 or "< Ok >"; the page is then closed and the
// window current before made current again. Does nothing when the top window is no help page.
class HelpViewer {
 public:
  explicit HelpViewer(ModalHost& host) : host_(host) {}
  void Run();

 private:
  // Gives false when the key closes the page.
  bool OnKey(int handle, int key);

  ModalHost& host_;
};

}  // namespace ohmara
