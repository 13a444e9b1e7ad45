#include "kit/dialogs/calculator.h"

#include <array>
#include <cctype>
#include <string>

#include "kit/core/keys.h"
#include "kit/core/kit.h"

namespace ohmara {
namespace {

constexpr int kRows = 10;
constexpr int kColumns = 24;
constexpr int kDisplayWidth = 20;

struct Pad {
  const char* label;
  char key;
};

// Four rows of five keys, each key four columns wide from inside column 2.
constexpr std::array<std::array<Pad, 5>, 4> kPad = {{
    {{{"7", '7'}, {"8", '8'}, {"9", '9'}, {"/", '/'}, {"C", 'C'}}},
    {{{"4", '4'}, {"5", '5'}, {"6", '6'}, {"*", '*'}, {"CE", 'E'}}},
    {{{"1", '1'}, {"2", '2'}, {"3", '3'}, {"-", '-'}, {"%", '%'}}},
    {{{"0", '0'}, {".", '.'}, {"+/-", 'S'}, {"+", '+'}, {"=", '='}}},
}};
constexpr int kPadTop = 3;  // inside row of the first pad row
constexpr int kPadLeft = 2;
constexpr int kButtonRow = 8;
constexpr char kPaste = 'P';
constexpr char kExit = 'X';

// The engine's key for a keyboard key, or 0.
char EngineKey(int key) {
  if (key >= '0' && key <= '9') return static_cast<char>(key);
  switch (key) {
    case '.':
    case ',':
      return '.';
    case '+':
    case '-':
    case '*':
    case '/':
    case '%':
    case '=':
      return static_cast<char>(key);
    case 'x':
    case 'X':
      return '*';
    case keys::kEnter:
      return '=';
    case keys::kBackspace:
      return '\b';
    case 'c':
    case 'C':
      return 'C';
    case 'e':
    case 'E':
    case keys::kDelete:
      return 'E';
    case 's':
    case 'S':
    case 241:  // the plus-minus sign
      return 'S';
    case 'p':
    case 'P':
      return kPaste;
    default:
      return 0;
  }
}

}  // namespace

Calculator::Calculator(ModalHost& host, double start) : host_(host), engine_(start) {}

int Calculator::Run(int row, int column, int colour, int displayColour, double& value) {
  KitWindow box = MakeLooseWindow(kRows, kColumns, colour, 2, kShadowRightBelow);
  box.title = " Calculator ";
  box.titlePosition = kTitleTopCentre;
  auto put = [&](int r, int c, std::string_view text, int attribute) {
    for (char ch : text) {
      if (c >= 1 && c <= box.imageColumns) {
        box.ImageAt(r - 1, c - 1) = {static_cast<unsigned char>(ch),
                                     static_cast<unsigned char>(attribute)};
      }
      ++c;
    }
  };
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 5; ++c) put(kPadTop + r, kPadLeft + 4 * c, kPad[r][c].label, colour);
  }
  put(kButtonRow, 2, "< Paste >", colour);
  put(kButtonRow, 14, "< Exit >", colour);  // a column clear of the frame, as Paste
  host_.ShowLooseWindow(box, row, column);

  ModalScope modal(host_, /*hideCursor=*/true);
  int result = -1;
  char pressed = 0;
  while (result < 0) {
    const std::string text = engine_.Display().substr(0, kDisplayWidth - 1);
    put(1, 2, std::string(kDisplayWidth - 1 - text.size(), ' ') + text + " ", displayColour);
    host_.DrawLooseWindow(box);
    std::optional<InputEvent> input = host_.NextInput(false);
    if (!input) continue;
    char key = 0;
    if (input->kind == InputEvent::Kind::Key) {
      if (input->key == keys::kEscape) {
        result = 0;
        continue;
      }
      key = EngineKey(input->key);
    } else if (input->kind == InputEvent::Kind::Mouse) {
      if (input->button == MouseButton::Right && input->action == MouseAction::Press) {
        result = 0;
        continue;
      }
      if (input->button != MouseButton::Left) continue;
      const char under = KeyAt(box, host_.LastMouseRow(), host_.LastMouseColumn());
      if (input->action == MouseAction::Press) pressed = under;
      if (input->action != MouseAction::Release) continue;
      key = under == pressed ? pressed : 0;
      pressed = 0;
    }
    if (key == kExit) {
      result = 0;
    } else if (key == kPaste) {
      if (const std::optional<double> r = engine_.Result()) {
        value = *r;
        result = 1;
      }
    } else if (key != 0) {
      engine_.Press(key);
    }
  }
  host_.HideLooseWindow(box);
  return result;
}

char Calculator::KeyAt(const KitWindow& box, int screenRow, int screenColumn) {
  const int r = screenRow - box.frame.top;
  const int c = screenColumn - box.frame.left;
  if (r >= kPadTop && r < kPadTop + 4 && c >= kPadLeft && c < kPadLeft + 20) {
    const Pad& pad = kPad[r - kPadTop][(c - kPadLeft) / 4];
    if ((c - kPadLeft) % 4 < static_cast<int>(std::char_traits<char>::length(pad.label))) {
      return pad.key;
    }
  }
  if (r == kButtonRow && c >= 2 && c <= 10) return kPaste;
  if (r == kButtonRow && c >= 14 && c <= 21) return kExit;
  return 0;
}

}  // namespace ohmara
