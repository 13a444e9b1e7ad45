// ShowDialog: a centred box of 7 rows with the prompt on row 2, a line on row 4 and up to three
// buttons on row 5; picked by Enter, a hot letter or the mouse, left with Escape.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "kit/core/window_kit.h"

namespace ohmara {
namespace {

struct Button {
  std::string text;
  char hot = 0;
  int number = 0;  // the result it gives
  ScreenRect rect;
};

std::string Label(const Button& b) { return "< " + b.text + " >"; }

bool SameLetter(int key, char hot) {
  return hot != 0 && key < 256 &&
         std::toupper(key) == std::toupper(static_cast<unsigned char>(hot));
}

constexpr int kBoxRows = 7;
constexpr int kBorderStyle = 1;

}  // namespace

int WindowKit::ShowDialog(int row, int column, int boxColour, int buttonColour,
                          std::string_view prompt, const std::array<DialogButton, 3>& given) {
  std::vector<Button> buttons;
  if (given[0].text.empty()) {
    buttons.push_back({"OK", 'O', 1, {}});
  } else {
    for (int i = 0; i < 3; ++i) {
      if (!given[i].text.empty()) {
        buttons.push_back({std::string(given[i].text), given[i].hot, i + 1, {}});
      }
    }
  }
  int buttonsWidth = -2;
  for (const Button& b : buttons) buttonsWidth += static_cast<int>(Label(b).size()) + 2;
  // A prompt may carry a second, shorter line after a line feed: it goes on the row below.
  const std::size_t feed = prompt.find('\n');
  const std::string_view detail =
      feed == std::string_view::npos ? std::string_view() : prompt.substr(feed + 1);
  prompt = prompt.substr(0, feed);
  const int promptWidth = static_cast<int>(std::max(prompt.size(), detail.size()));
  const int width = std::min(kScreenColumns, std::max(promptWidth + 4, buttonsWidth + 4));

  KitWindow box = MakeLooseWindow(kBoxRows, width, boxColour, kBorderStyle, kShadowRightBelow);
  const int inside = box.imageColumns;
  auto put = [&](int r, int c, std::string_view text, int attribute) {
    for (char ch : text) {
      if (c >= 1 && c <= inside) {
        box.ImageAt(r - 1, c - 1) = {static_cast<unsigned char>(ch),
                                     static_cast<unsigned char>(attribute)};
      }
      ++c;
    }
  };
  put(1, std::max(1, (inside - static_cast<int>(prompt.size())) / 2 + 1), prompt, boxColour);
  put(2, std::max(1, (inside - static_cast<int>(detail.size())) / 2 + 1), detail, boxColour);
  put(3, 1, std::string(static_cast<std::size_t>(inside), '\xC4'), boxColour);
  ShowLooseWindow(box, row, column);
  // The line meets the sides of the frame.
  screen_[box.frame.top + 2][box.frame.left - 1] = {195, static_cast<unsigned char>(boxColour)};
  screen_[box.frame.top + 2][box.frame.right - 1] = {180, static_cast<unsigned char>(boxColour)};

  const int focusColour = IsMonochrome() ? 0x0F : 0x1F;
  const int hotColour = IsMonochrome() ? (buttonColour | 0x08) : ((buttonColour & 0xF0) | 0x04);
  int c = (inside - buttonsWidth) / 2 + 1;
  for (Button& b : buttons) {
    const int labelWidth = static_cast<int>(Label(b).size());
    b.rect = {box.frame.top + 4, box.frame.left + c, box.frame.top + 4,
              box.frame.left + c + labelWidth - 1};
    c += labelWidth + 2;
  }
  std::size_t focus = 0;
  auto drawButtons = [&] {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const Button& b = buttons[i];
      const int colour = i == focus ? focusColour : buttonColour;
      const std::string label = Label(b);
      bool hotShown = false;
      for (int k = 0; k < static_cast<int>(label.size()); ++k) {
        int attribute = colour;
        if (!hotShown && k >= 2 && SameLetter(static_cast<unsigned char>(label[k]), b.hot)) {
          hotShown = true;
          if (i != focus) attribute = hotColour;
        }
        screen_[b.rect.top - 1][b.rect.left + k - 1] = {static_cast<unsigned char>(label[k]),
                                                        static_cast<unsigned char>(attribute)};
      }
    }
  };

  const bool cursorWas = cursorVisible_;
  cursorVisible_ = false;
  BeginModal();
  int result = -1;
  const Button* pressed = nullptr;
  while (result < 0) {
    drawButtons();
    const std::optional<InputEvent> input = NextInput(false);
    if (!input) continue;
    if (input->kind == InputEvent::Kind::Key) {
      const int key = input->key;
      if (key == 27) {
        result = 0;
      } else if (key == 13) {
        result = buttons[focus].number;
      } else if (key == 9 || key == ExtendedKey(77)) {
        focus = (focus + 1) % buttons.size();
      } else if (key == ExtendedKey(15) || key == ExtendedKey(75)) {
        focus = (focus + buttons.size() - 1) % buttons.size();
      } else {
        for (const Button& b : buttons) {
          if (SameLetter(key, b.hot)) result = b.number;
        }
      }
    } else if (input->kind == InputEvent::Kind::Mouse) {
      const Button* under = nullptr;
      for (const Button& b : buttons) {
        if (b.rect.Contains(mouseRow_, mouseColumn_)) under = &b;
      }
      if (input->button == MouseButton::Right && input->action == MouseAction::Press) {
        result = 0;
      } else if (input->button == MouseButton::Left && input->action == MouseAction::Press) {
        pressed = under;
        if (under != nullptr) focus = static_cast<std::size_t>(under - buttons.data());
      } else if (input->button == MouseButton::Left && input->action == MouseAction::Release) {
        if (under != nullptr && under == pressed) result = under->number;
        pressed = nullptr;
      }
    }
  }
  EndModal();
  HideLooseWindow(box);
  cursorVisible_ = cursorWas;
  return result;
}

}  // namespace ohmara
