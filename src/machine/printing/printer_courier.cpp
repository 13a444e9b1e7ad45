#include "machine/printing/printer_courier.h"

#include <array>
#include <utility>

#include "base/cp437.h"

namespace ohmara {
namespace {

char NearestAscii(char32_t glyph) {
  if (glyph == U'─' || glyph == U'┄' || glyph == U'┈' || glyph == U'⌐') return '-';
  if (glyph == U'═') return '=';
  if (glyph == U'│' || glyph == U'║' || glyph == U'⌠' || glyph == U'⌡') return '|';
  if (glyph >= 0x2500 && glyph <= 0x257F) return '+';                     // corners, tees, crosses
  if ((glyph >= 0x2580 && glyph <= 0x259F) || glyph == U'■') return '#';  // blocks, shading
  static constexpr std::array<std::pair<char32_t, char>, 22> kLookAlikes{{
      {U'α', 'a'}, {U'Γ', 'G'}, {U'π', 'p'}, {U'Σ', 'S'}, {U'σ', 's'}, {U'τ', 't'},
      {U'Φ', 'F'}, {U'Θ', 'O'}, {U'Ω', 'O'}, {U'δ', 'd'}, {U'∞', '8'}, {U'φ', 'f'},
      {U'ε', 'e'}, {U'∩', 'n'}, {U'≡', '='}, {U'≥', '>'}, {U'≤', '<'}, {U'≈', '~'},
      {U'∙', '.'}, {U'√', 'v'}, {U'ⁿ', 'n'}, {U'₧', 'P'},
  }};
  for (const auto& [from, to] : kLookAlikes) {
    if (from == glyph) return to;
  }
  return '?';
}

char CourierCharacter(unsigned char byte) {
  if (byte >= 32 && byte < 127) return static_cast<char>(byte);
  const char32_t glyph = Cp437Glyph(byte);
  // WinAnsi holds Latin-1 from 0xA0 up, and the florin sign at 0x83.
  if (glyph >= 0xA0 && glyph <= 0xFF) return static_cast<char>(glyph);
  if (glyph == U'ƒ') return static_cast<char>(0x83);
  return NearestAscii(glyph);
}

}  // namespace

std::string CourierText(std::string_view cp437Line) {
  std::string text;
  text.reserve(cp437Line.size());
  for (const char c : cp437Line) text.push_back(CourierCharacter(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace ohmara
