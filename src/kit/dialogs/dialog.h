#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "kit/core/modal_host.h"

namespace ohmara {

struct DialogButton {
  std::string_view text;
  char hot = 0;
};

// The question box: 7 rows with the prompt on row 2, a line on row 4 and up to three buttons on
// row 5; a button is picked by Enter, its hot letter (either case) or the mouse, Escape leaves.
class Dialog {
 public:
  // Buttons with empty texts are not shown; an empty first one gives a lone "OK".
  Dialog(ModalHost& host, std::string_view prompt, const std::array<DialogButton, 3>& buttons);
  // Row or column 0 centres the box. Gives the number (1 to 3) of the button picked, 0 when left.
  int Run(int row, int column, int boxColour, int buttonColour);

 private:
  struct Button {
    std::string text;
    char hot = 0;
    int number = 0;  // the result it gives
    ScreenRect rect;
  };

  void DrawButtons() const;
  // Each gives the result once the box is answered, -1 while it is not.
  int OnKey(int key);
  int OnMouse(const InputEvent& input);

  ModalHost& host_;
  std::string prompt_;
  std::vector<Button> buttons_;
  std::size_t focus_ = 0;
  const Button* pressed_ = nullptr;
  int buttonColour_ = 0, focusColour_ = 0, hotColour_ = 0;
};

}  // namespace ohmara
