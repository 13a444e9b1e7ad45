#include <gtest/gtest.h>

#include <vector>

#include "kit/terminal/key_decoder.h"

#define NCURSES_NOMACROS
#include <curses.h>

namespace ohmara {
namespace {

TEST(TerminalKeys, FunctionAndEditingKeysBecomePcScanCodes) {
  const std::vector<DefinedKey> defined = {{KEY_MAX + 7, ExtendedKey(119)}};
  struct Case {
    int curses;
    int pc;
  };
  const Case cases[] = {
      {KEY_F(1), ExtendedKey(59)},
      {KEY_F(10), ExtendedKey(68)},
      {KEY_F(11), ExtendedKey(133)},
      {KEY_F(12), ExtendedKey(134)},
      {KEY_F(13), ExtendedKey(84)},  // Shift+F1 as xterm numbers it
      {KEY_F(22), ExtendedKey(93)},
      {KEY_F(25), ExtendedKey(94)},   // Ctrl+F1
      {KEY_F(49), ExtendedKey(104)},  // Alt+F1
      {KEY_UP, ExtendedKey(72)},
      {KEY_DOWN, ExtendedKey(80)},
      {KEY_LEFT, ExtendedKey(75)},
      {KEY_RIGHT, ExtendedKey(77)},
      {KEY_HOME, ExtendedKey(71)},
      {KEY_END, ExtendedKey(79)},
      {KEY_PPAGE, ExtendedKey(73)},
      {KEY_NPAGE, ExtendedKey(81)},
      {KEY_IC, ExtendedKey(82)},
      {KEY_DC, ExtendedKey(83)},
      {KEY_BTAB, ExtendedKey(15)},
      {KEY_SHOME, ExtendedKey(71)},
      {KEY_ENTER, 13},
      {KEY_BACKSPACE, 8},
      {KEY_MAX + 7, ExtendedKey(119)},  // Ctrl+Home, found in the terminal description
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PcKeyFromCursesKey(c.curses, defined), c.pc) << "curses key " << c.curses;
  }
  for (int unknown : {KEY_F(37), KEY_F(61), KEY_MAX + 8, KEY_PRINT}) {
    EXPECT_FALSE(PcKeyFromCursesKey(unknown, defined)) << "curses key " << unknown;
  }
}

TEST(TerminalKeys, TypedCharactersBecomeCodePage437Bytes) {
  struct Case {
    char32_t typed;
    std::optional<int> pc;
  };
  const Case cases[] = {
      {U'a', 'a'},
      {U'~', '~'},
      {13, 13},
      {27, 27},
      {9, 9},
      {127, 8},  // Backspace sent as DEL
      {U'é', 0x82},
      {U'░', 0xB0},
      {U'\u00A0', 0xFF},
      {U'€', std::nullopt},  // not in the code page
      {U'☺', std::nullopt},  // the glyph of a control code is not that control key
      {0, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PcKeyFromCharacter(c.typed), c.pc) << "U+" << std::hex << int(c.typed);
  }
}

TEST(TerminalKeys, EscapeFollowedByAKeyIsAlt) {
  struct Case {
    char32_t next;
    std::optional<int> pc;
  };
  const Case cases[] = {
      {U'q', ExtendedKey(16)},  {U'P', ExtendedKey(25)},  {U'a', ExtendedKey(30)},
      {U'l', ExtendedKey(38)},  {U'z', ExtendedKey(44)},  {U'm', ExtendedKey(50)},
      {U'1', ExtendedKey(120)}, {U'0', ExtendedKey(129)}, {U'=', ExtendedKey(131)},
      {U'[', ExtendedKey(26)},  {U'/', ExtendedKey(53)},  {U'!', std::nullopt},
      {U'é', std::nullopt},     {27, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PcAltKey(c.next), c.pc) << "U+" << std::hex << int(c.next);
  }
}

InputEvent Mouse(MouseButton button, MouseAction action, int row, int column) {
  InputEvent event;
  event.kind = InputEvent::Kind::Mouse;
  event.button = button;
  event.action = action;
  event.row = row;
  event.column = column;
  return event;
}

void ExpectEvents(const std::vector<InputEvent>& actual, const std::vector<InputEvent>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_EQ(actual[i].button, expected[i].button) << i;
    EXPECT_EQ(actual[i].action, expected[i].action) << i;
    EXPECT_EQ(actual[i].row, expected[i].row) << i;
    EXPECT_EQ(actual[i].column, expected[i].column) << i;
  }
}

TEST(TerminalKeys, MouseReportsCountFromOneOnTheScreen) {
  using enum MouseButton;
  using enum MouseAction;
  ExpectEvents(PcMouseEvents(BUTTON1_PRESSED, 4, 9), {Mouse(Left, Press, 5, 10)});
  ExpectEvents(PcMouseEvents(BUTTON3_RELEASED, 24, 79), {Mouse(Right, Release, 25, 80)});
  ExpectEvents(PcMouseEvents(BUTTON2_PRESSED, 0, 0), {Mouse(Middle, Press, 1, 1)});
  ExpectEvents(PcMouseEvents(BUTTON1_CLICKED, 2, 3),
               {Mouse(Left, Press, 3, 4), Mouse(Left, Release, 3, 4)});
  ExpectEvents(PcMouseEvents(REPORT_MOUSE_POSITION, 1, 1), {Mouse(None, Move, 2, 2)});
  ExpectEvents(PcMouseEvents(BUTTON4_PRESSED, 1, 1), {});  // the wheel
  // Off the 80 x 25 screen of a larger terminal: presses dropped, releases kept at the edge.
  ExpectEvents(PcMouseEvents(BUTTON1_PRESSED, 30, 10), {});
  ExpectEvents(PcMouseEvents(BUTTON1_RELEASED, 30, 90), {Mouse(Left, Release, 25, 80)});
}

}  // namespace
}  // namespace ohmara
