#include "kit/terminal/key_decoder.h"

#define NCURSES_NOMACROS
#include <curses.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "base/cp437.h"

namespace ohmara {
namespace {

// PC scan codes beyond the ones backend.h names.
enum Scan : int {
  kShiftTab = 15,
  kF1 = 59,
  kHome = 71,
  kUp = 72,
  kPgUp = 73,
  kLeft = 75,
  kCentre = 76,
  kRight = 77,
  kEnd = 79,
  kDown = 80,
  kPgDn = 81,
  kInsert = 82,
  kDelete = 83,
  kShiftF1 = 84,
  kCtrlF1 = 94,
  kAltF1 = 104,
  kCtrlLeft = 115,
  kCtrlRight = 116,
  kCtrlEnd = 117,
  kCtrlPgDn = 118,
  kCtrlHome = 119,
  kAlt1 = 120,
  kAltMinus = 130,
  kAltEquals = 131,
  kCtrlPgUp = 132,
  kF11 = 133,
  kShiftF11 = 135,
  kCtrlF11 = 137,
  kAltF11 = 139,
  kCtrlUp = 141,
  kCtrlDown = 145,
  kCtrlInsert = 146,
  kCtrlDelete = 147,
  kAltHome = 151,
  kAltUp = 152,
  kAltPgUp = 153,
  kAltLeft = 155,
  kAltRight = 157,
  kAltEnd = 159,
  kAltDown = 160,
  kAltPgDn = 161,
  kAltInsert = 162,
  kAltDelete = 163,
};

constexpr std::array<NamedKey, 30> kNamedKeys = {{
    {"kHOM5", ExtendedKey(kCtrlHome)},
    {"kEND5", ExtendedKey(kCtrlEnd)},
    {"kLFT5", ExtendedKey(kCtrlLeft)},
    {"kRIT5", ExtendedKey(kCtrlRight)},
    {"kUP5", ExtendedKey(kCtrlUp)},
    {"kDN5", ExtendedKey(kCtrlDown)},
    {"kPRV5", ExtendedKey(kCtrlPgUp)},
    {"kNXT5", ExtendedKey(kCtrlPgDn)},
    {"kIC5", ExtendedKey(kCtrlInsert)},
    {"kDC5", ExtendedKey(kCtrlDelete)},
    {"kHOM3", ExtendedKey(kAltHome)},
    {"kEND3", ExtendedKey(kAltEnd)},
    {"kLFT3", ExtendedKey(kAltLeft)},
    {"kRIT3", ExtendedKey(kAltRight)},
    {"kUP3", ExtendedKey(kAltUp)},
    {"kDN3", ExtendedKey(kAltDown)},
    {"kPRV3", ExtendedKey(kAltPgUp)},
    {"kNXT3", ExtendedKey(kAltPgDn)},
    {"kIC3", ExtendedKey(kAltInsert)},
    {"kDC3", ExtendedKey(kAltDelete)},
    // Shift does not change these keys on a PC.
    {"kUP", ExtendedKey(kUp)},
    {"kDN", ExtendedKey(kDown)},
    {"kHOM2", ExtendedKey(kHome)},
    {"kEND2", ExtendedKey(kEnd)},
    {"kLFT2", ExtendedKey(kLeft)},
    {"kRIT2", ExtendedKey(kRight)},
    {"kPRV2", ExtendedKey(kPgUp)},
    {"kNXT2", ExtendedKey(kPgDn)},
    {"kIC2", ExtendedKey(kInsert)},
    {"kDC2", ExtendedKey(kDelete)},
}};

// Other terminals' forms of the keys, for when the terminal description names another one (a
// multiplexer, a console or an older emulator behind TERM=xterm).
constexpr std::array<FallbackKey, 18> kFallbackKeys = {{
    {"\033[1;5H", ExtendedKey(kCtrlHome)},
    {"\033[1;5F", ExtendedKey(kCtrlEnd)},
    {"\033[7^", ExtendedKey(kCtrlHome)},
    {"\033[8^", ExtendedKey(kCtrlEnd)},
    {"\033[1~", ExtendedKey(kHome)},
    {"\033[4~", ExtendedKey(kEnd)},
    {"\033[7~", ExtendedKey(kHome)},
    {"\033[8~", ExtendedKey(kEnd)},
    {"\033[H", ExtendedKey(kHome)},
    {"\033[F", ExtendedKey(kEnd)},
    {"\033OH", ExtendedKey(kHome)},
    {"\033OF", ExtendedKey(kEnd)},
    {"\033[11~", ExtendedKey(kF1)},
    {"\033[12~", ExtendedKey(kF1 + 1)},
    {"\033[13~", ExtendedKey(kF1 + 2)},
    {"\033[14~", ExtendedKey(kF1 + 3)},
    {"\033[Z", ExtendedKey(kShiftTab)},
    {"\033[2~", ExtendedKey(kInsert)},
}};

struct KeyPair {
  int curses;
  int scan;
};

constexpr std::array<KeyPair, 29> kCursesKeys = {{
    {KEY_UP, kUp},
    {KEY_DOWN, kDown},
    {KEY_LEFT, kLeft},
    {KEY_RIGHT, kRight},
    {KEY_HOME, kHome},
    {KEY_END, kEnd},
    {KEY_PPAGE, kPgUp},
    {KEY_NPAGE, kPgDn},
    {KEY_IC, kInsert},
    {KEY_DC, kDelete},
    {KEY_BTAB, kShiftTab},
    // The keypad's own codes, and the Find and Select keys where Home and End sit.
    {KEY_A1, kHome},
    {KEY_A3, kPgUp},
    {KEY_B2, kCentre},
    {KEY_C1, kEnd},
    {KEY_C3, kPgDn},
    {KEY_FIND, kHome},
    {KEY_SELECT, kEnd},
    // Shifted editing keys: Shift does not change them on a PC.
    {KEY_SR, kUp},
    {KEY_SF, kDown},
    {KEY_SLEFT, kLeft},
    {KEY_SRIGHT, kRight},
    {KEY_SHOME, kHome},
    {KEY_SEND, kEnd},
    {KEY_SPREVIOUS, kPgUp},
    {KEY_SNEXT, kPgDn},
    {KEY_SIC, kInsert},
    {KEY_SDC, kDelete},
    {KEY_LL, kEnd},
}};

// Function keys as xterm numbers them: F1-F12, then with Shift (13-24), Ctrl (25-36),
// Ctrl+Shift (37-48, no PC codes) and Alt (49-60).
std::optional<int> PcFunctionKey(int n) {
  const int group = (n - 1) / 12;
  const int key = (n - 1) % 12;  // 0 = F1
  constexpr std::array<int, 5> kLowBase = {kF1, kShiftF1, kCtrlF1, 0, kAltF1};
  constexpr std::array<int, 5> kHighBase = {kF11, kShiftF11, kCtrlF11, 0, kAltF11};
  if (n < 1 || group > 4 || kLowBase[group] == 0) return std::nullopt;
  return ExtendedKey(key < 10 ? kLowBase[group] + key : kHighBase[group] + key - 10);
}

}  // namespace

std::span<const NamedKey> NamedKeys() { return kNamedKeys; }
std::span<const FallbackKey> FallbackKeys() { return kFallbackKeys; }

std::optional<int> PcKeyFromCursesKey(int code, std::span<const DefinedKey> defined) {
  if (code == KEY_ENTER) return 13;
  if (code == KEY_BACKSPACE) return 8;
  if (code >= KEY_F(1) && code <= KEY_F(60)) return PcFunctionKey(code - KEY_F0);
  for (const KeyPair& pair : kCursesKeys) {
    if (pair.curses == code) return ExtendedKey(pair.scan);
  }
  for (const DefinedKey& key : defined) {
    if (key.cursesCode == code) return key.pcKey;
  }
  return std::nullopt;
}

std::optional<int> PcKeyFromCharacter(char32_t ch) {
  if (ch == 127) return 8;  // terminals send DEL for Backspace
  if (ch == 0) return std::nullopt;
  if (ch < 127) return static_cast<int>(ch);
  // A typed glyph of a control code (a smiling face for 1) is not that control key.
  const auto byte = Cp437FromCodePoint(ch);
  if (!byte || *byte < 128) return std::nullopt;
  return *byte;
}

std::optional<int> PcAltKey(char32_t ch) {
  constexpr std::string_view kRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  constexpr int kRowScan[] = {16, 30, 44};
  if (ch >= 'A' && ch <= 'Z') ch += 'a' - 'A';
  for (int r = 0; r < 3; ++r) {
    const auto at = kRows[r].find(static_cast<char>(ch < 128 ? ch : 0));
    if (ch < 128 && ch != 0 && at != std::string_view::npos) {
      return ExtendedKey(kRowScan[r] + static_cast<int>(at));
    }
  }
  if (ch >= '1' && ch <= '9') return ExtendedKey(kAlt1 + static_cast<int>(ch - '1'));
  if (ch == '0') return ExtendedKey(kAlt1 + 9);
  if (ch == '-') return ExtendedKey(kAltMinus);
  if (ch == '=') return ExtendedKey(kAltEquals);
  // The punctuation keys beside the letters.
  constexpr std::string_view kMarks = "[];'`\\,./";
  constexpr int kMarkScan[] = {26, 27, 39, 40, 41, 43, 51, 52, 53};
  const auto mark =
      ch < 128 && ch != 0 ? kMarks.find(static_cast<char>(ch)) : std::string_view::npos;
  if (mark != std::string_view::npos) return ExtendedKey(kMarkScan[mark]);
  return std::nullopt;
}

std::vector<InputEvent> PcMouseEvents(std::uint32_t state, int y, int x) {
  struct ButtonBits {
    MouseButton button;
    std::uint32_t pressed, released, clicked;
  };
  const ButtonBits kButtons[] = {
      {MouseButton::Left, BUTTON1_PRESSED, BUTTON1_RELEASED, BUTTON1_CLICKED},
      {MouseButton::Middle, BUTTON2_PRESSED, BUTTON2_RELEASED, BUTTON2_CLICKED},
      {MouseButton::Right, BUTTON3_PRESSED, BUTTON3_RELEASED, BUTTON3_CLICKED},
  };
  const bool onScreen = y >= 0 && y < kScreenRows && x >= 0 && x < kScreenColumns;
  InputEvent base;
  base.kind = InputEvent::Kind::Mouse;
  base.row = std::clamp(y, 0, kScreenRows - 1) + 1;
  base.column = std::clamp(x, 0, kScreenColumns - 1) + 1;

  std::vector<InputEvent> events;
  auto add = [&](MouseButton button, MouseAction action) {
    if (!onScreen && action != MouseAction::Release) return;
    InputEvent event = base;
    event.button = button;
    event.action = action;
    events.push_back(event);
  };
  for (const ButtonBits& b : kButtons) {
    if (state & (b.pressed | b.clicked)) add(b.button, MouseAction::Press);
    if (state & (b.released | b.clicked)) add(b.button, MouseAction::Release);
  }
  if (events.empty() && (state & REPORT_MOUSE_POSITION)) add(MouseButton::None, MouseAction::Move);
  return events;
}

}  // namespace ohmara
