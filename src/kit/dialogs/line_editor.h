#pragma once

#include <string>

#include "kit/core/modal_host.h"

namespace ohmara {

// One fixed-width line of text edited in place on the screen: the field is as wide as the text
// (cut at the right edge of the screen). Insert mode pushes nothing off the end of the field;
// unless started, the first character typed replaces the whole text.
class LineEditor {
 public:
  LineEditor(ModalHost& host, int row, int column, int colour);
  // Gives 1 for Enter (text updated), 0 for Escape or the right button (text kept and shown
  // again).
  int Run(std::string& text, bool started);

 private:
  // Gives the result once the editing ends, -1 while it goes on.
  int OnKey(int key);
  void Type(char character);

  ModalHost& host_;
  int row_, column_, colour_;
  int width_ = 0;
  std::string work_;
  int position_ = 0;  // 0 .. width: the cursor may stand just after the last character
  bool insert_ = true;
  bool started_ = false;
};

}  // namespace ohmara
