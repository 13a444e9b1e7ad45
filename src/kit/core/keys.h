#pragma once

// The PC keys by name, as GetEvent and the backends report them: a character is its code page
// 437 byte, an extended key kExtendedKey + its scan code (see backend.h). Name keys from here
// instead of writing ExtendedKey(N) or 13 and 27 again.

#include <string_view>

#include "kit/core/backend.h"

namespace ohmara::keys {

constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kSpace = 32;
constexpr int CtrlLetter(char letter) { return letter - 'A' + 1; }  // Ctrl+A 1 .. Ctrl+Z 26
constexpr int kCtrlC = CtrlLetter('C');

constexpr int kShiftTab = ExtendedKey(15);
constexpr int kHome = ExtendedKey(71);
constexpr int kUp = ExtendedKey(72);
constexpr int kPageUp = ExtendedKey(73);
constexpr int kLeft = ExtendedKey(75);
constexpr int kRight = ExtendedKey(77);
constexpr int kEnd = ExtendedKey(79);
constexpr int kDown = ExtendedKey(80);
constexpr int kPageDown = ExtendedKey(81);
constexpr int kInsert = ExtendedKey(82);
constexpr int kDelete = ExtendedKey(83);
constexpr int kCtrlLeft = ExtendedKey(115);
constexpr int kCtrlRight = ExtendedKey(116);
constexpr int kCtrlEnd = ExtendedKey(117);
constexpr int kCtrlPageDown = ExtendedKey(118);
constexpr int kCtrlHome = ExtendedKey(119);
constexpr int kCtrlPageUp = ExtendedKey(132);

// F1 .. F10, and the same with Shift, Ctrl and Alt; F11 and F12 have scan codes of their own.
constexpr int F(int n) { return n <= 10 ? ExtendedKey(58 + n) : ExtendedKey(133 + n - 11); }
constexpr int ShiftF(int n) { return n <= 10 ? ExtendedKey(83 + n) : ExtendedKey(135 + n - 11); }
constexpr int CtrlF(int n) { return n <= 10 ? ExtendedKey(93 + n) : ExtendedKey(137 + n - 11); }
constexpr int AltF(int n) { return n <= 10 ? ExtendedKey(103 + n) : ExtendedKey(139 + n - 11); }
constexpr int kF1 = F(1), kF2 = F(2), kF3 = F(3), kF4 = F(4), kF5 = F(5), kF6 = F(6);
constexpr int kF7 = F(7), kF8 = F(8), kF9 = F(9), kF10 = F(10), kF11 = F(11), kF12 = F(12);

// Alt+letter: the letter's scan code on the PC keyboard (Alt+Q 16 .. Alt+M 50); 0 for a
// character that is no letter.
constexpr int AltLetter(char letter) {
  constexpr std::string_view kRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  constexpr int kFirstScan[] = {16, 30, 44};
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  for (int row = 0; row < 3; ++row) {
    const auto at = kRows[row].find(letter);
    if (at != std::string_view::npos) return ExtendedKey(kFirstScan[row] + static_cast<int>(at));
  }
  return 0;
}
// Alt+1 .. Alt+9, Alt+0
constexpr int AltDigit(char digit) { return ExtendedKey(digit == '0' ? 129 : 120 + (digit - '1')); }
// The other way: the letter (a capital) or digit of an Alt key, 0 for any other key.
constexpr char AltKeyCharacter(int key) {
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (AltLetter(letter) == key) return letter;
  }
  for (char digit = '0'; digit <= '9'; ++digit) {
    if (AltDigit(digit) == key) return digit;
  }
  return 0;
}

static_assert(kF10 == ExtendedKey(68) && ShiftF(1) == ExtendedKey(84) &&
              AltF(1) == ExtendedKey(104));
static_assert(AltLetter('m') == ExtendedKey(50) && AltLetter('A') == ExtendedKey(30));
static_assert(AltKeyCharacter(ExtendedKey(50)) == 'M' && AltKeyCharacter(AltDigit('0')) == '0' &&
              AltKeyCharacter('m') == 0);

}  // namespace ohmara::keys
