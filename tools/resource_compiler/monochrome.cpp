#include "monochrome.h"

namespace ohmara {
namespace {

constexpr unsigned char kBlink = 0x80;
constexpr unsigned char kNormal = 0x07;
constexpr unsigned char kBright = 0x0F;
constexpr unsigned char kReverse = 0x70;

}  // namespace

unsigned char MonochromeByBackground(unsigned char colour) {
  unsigned char blink = colour & kBlink;
  int background = colour >> 4 & 7;
  int foreground = colour & 15;
  unsigned char mapped;
  if (background == 0) {
    mapped = foreground == 0 ? 0 : foreground >= 8 ? kBright : kNormal;
  } else {
    // Text the colour of its background stays invisible: a solid area.
    mapped = (foreground & 7) == background ? kReverse | kNormal : kReverse;
  }
  return static_cast<unsigned char>(mapped | blink);
}

StoredScreen MonochromeScreen(const StoredScreen& colour, int number) {
  StoredScreen mono = colour;
  mono.number = number;
  mono.colour = MonochromeByBackground(colour.colour);
  for (ScreenCell& cell : mono.cells) cell.attr = MonochromeByBackground(cell.attr);
  return mono;
}

}  // namespace ohmara
