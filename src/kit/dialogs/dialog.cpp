#include "kit/dialogs/dialog.h"

#include <algorithm>
#include <cctype>

#include "kit/core/keys.h"
#include "kit/core/kit.h"

namespace ohmara {
namespace {

std::string Label(const std::string& text) { return "< " + text + " >"; }

bool SameLetter(int key, char hot) {
  return hot != 0 && key < 256 &&
         std::toupper(key) == std::toupper(static_cast<unsigned char>(hot));
}

constexpr int kBoxRows = 7;
constexpr int kBorderStyle = 1;

}  // namespace

Dialog::Dialog(ModalHost& host, std::string_view prompt, const std::array<DialogButton, 3>& buttons)
    : host_(host), prompt_(prompt) {
  if (buttons[0].text.empty()) {
    buttons_.push_back({"OK", 'O', 1, {}});
    return;
  }
  for (int i = 0; i < 3; ++i) {
    if (!buttons[i].text.empty()) {
      buttons_.push_back({std::string(buttons[i].text), buttons[i].hot, i + 1, {}});
    }
  }
}

int Dialog::Run(int row, int column, int boxColour, int buttonColour) {
  int buttonsWidth = -2;
  for (const Button& b : buttons_) buttonsWidth += static_cast<int>(Label(b.text).size()) + 2;
  // A prompt may carry a second, shorter line after a line feed: it goes on the row below.
  const std::size_t feed = prompt_.find('\n');
  const std::string_view whole = prompt_;
  const std::string_view prompt = whole.substr(0, feed);
  const std::string_view detail =
      feed == std::string_view::npos ? std::string_view() : whole.substr(feed + 1);
  const int promptWidth = static_cast<int>(std::max(prompt.size(), detail.size()));
  const int width = std::min(kScreenColumns, std::max(promptWidth + 4, buttonsWidth + 4));

  KitWindow box = MakeLooseWindow(kBoxRows, width, boxColour, kBorderStyle, kShadowRightBelow);
  const int inside = box.imageColumns;
  auto put = [&](int r, int c, std::string_view text) {
    for (char ch : text) {
      if (c >= 1 && c <= inside) {
        box.ImageAt(r - 1, c - 1) = {static_cast<unsigned char>(ch),
                                     static_cast<unsigned char>(boxColour)};
      }
      ++c;
    }
  };
  put(1, std::max(1, (inside - static_cast<int>(prompt.size())) / 2 + 1), prompt);
  put(2, std::max(1, (inside - static_cast<int>(detail.size())) / 2 + 1), detail);
  put(3, 1, std::string(static_cast<std::size_t>(inside), '\xC4'));
  host_.ShowLooseWindow(box, row, column);
  // The line meets the sides of the frame.
  const auto boxAttribute = static_cast<unsigned char>(boxColour);
  host_.PutCell(box.frame.top + 3, box.frame.left, {195, boxAttribute});
  host_.PutCell(box.frame.top + 3, box.frame.right, {180, boxAttribute});

  buttonColour_ = buttonColour;
  focusColour_ = host_.IsMonochrome() ? 0x0F : 0x1F;
  hotColour_ = host_.IsMonochrome() ? (buttonColour | 0x08) : ((buttonColour & 0xF0) | 0x04);
  int c = (inside - buttonsWidth) / 2 + 1;
  for (Button& b : buttons_) {
    const int labelWidth = static_cast<int>(Label(b.text).size());
    b.rect = {box.frame.top + 4, box.frame.left + c, box.frame.top + 4,
              box.frame.left + c + labelWidth - 1};
    c += labelWidth + 2;
  }
  focus_ = 0;
  pressed_ = nullptr;

  int result = -1;
  {
    ModalScope modal(host_, /*hideCursor=*/true);
    while (result < 0) {
      DrawButtons();
      const std::optional<InputEvent> input = host_.NextInput(false);
      if (!input) continue;
      if (input->kind == InputEvent::Kind::Key) {
        result = OnKey(input->key);
      } else if (input->kind == InputEvent::Kind::Mouse) {
        result = OnMouse(*input);
      }
    }
    host_.HideLooseWindow(box);
  }
  return result;
}

void Dialog::DrawButtons() const {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const Button& b = buttons_[i];
    const int colour = i == focus_ ? focusColour_ : buttonColour_;
    const std::string label = Label(b.text);
    bool hotShown = false;
    for (int k = 0; k < static_cast<int>(label.size()); ++k) {
      int attribute = colour;
      if (!hotShown && k >= 2 && SameLetter(static_cast<unsigned char>(label[k]), b.hot)) {
        hotShown = true;
        if (i != focus_) attribute = hotColour_;
      }
      host_.PutCell(b.rect.top, b.rect.left + k,
                    {static_cast<unsigned char>(label[k]), static_cast<unsigned char>(attribute)});
    }
  }
}

int Dialog::OnKey(int key) {
  if (key == keys::kEscape) return 0;
  if (key == keys::kEnter) return buttons_[focus_].number;
  if (key == keys::kTab || key == keys::kRight) {
    focus_ = (focus_ + 1) % buttons_.size();
  } else if (key == keys::kShiftTab || key == keys::kLeft) {
    focus_ = (focus_ + buttons_.size() - 1) % buttons_.size();
  } else {
    int result = -1;
    for (const Button& b : buttons_) {
      if (SameLetter(key, b.hot)) result = b.number;
    }
    return result;
  }
  return -1;
}

int Dialog::OnMouse(const InputEvent& input) {
  const Button* under = nullptr;
  for (const Button& b : buttons_) {
    if (b.rect.Contains(host_.LastMouseRow(), host_.LastMouseColumn())) under = &b;
  }
  if (input.button == MouseButton::Right && input.action == MouseAction::Press) return 0;
  if (input.button == MouseButton::Left && input.action == MouseAction::Press) {
    pressed_ = under;
    if (under != nullptr) focus_ = static_cast<std::size_t>(under - buttons_.data());
  } else if (input.button == MouseButton::Left && input.action == MouseAction::Release) {
    const bool picked = under != nullptr && under == pressed_;
    pressed_ = nullptr;
    if (picked) return under->number;
  }
  return -1;
}

}  // namespace ohmara
