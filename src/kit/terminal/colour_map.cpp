#include "kit/terminal/colour_map.h"

#include <array>

namespace ohmara {
namespace {

// PC colour numbers run blue-green-red in their bits, the terminal's red-green-blue.
constexpr std::array<int, 8> kPcToAnsi = {0, 4, 2, 6, 1, 5, 3, 7};

// The 256-colour palette entries nearest the PC's sixteen colours (brown stays brown there,
// where the ANSI palette has only a dark yellow).
constexpr std::array<int, 16> kPcTo256 = {16,  19, 34, 37, 124, 127, 130, 248,
                                          240, 63, 83, 87, 203, 207, 227, 231};

// Brightness of the PC colours (Rec. 709 luma of their VGA values, 0 to 255), for monochrome.
constexpr std::array<int, 16> kPcLuma = {0,  12, 122, 134, 36,  48,  73,  170,
                                         85, 97, 207, 219, 121, 133, 243, 255};

CellLook MonochromeLook(int foreground, int background, bool blink) {
  CellLook look;
  look.blink = blink;
  // Black on black (dim or not) is the monochrome adapter's invisible attribute.
  if (foreground == background || (background == 0 && (foreground & 7) == 0)) {
    look.hidden = true;
    return look;
  }
  look.bold = (foreground & 8) != 0;
  look.underline = background == 0 && (foreground & 7) == 1;
  look.reverse = kPcLuma[background] > kPcLuma[foreground];
  return look;
}

}  // namespace

ColourDepth ChooseColourDepth(bool hasColours, int colours, int colourPairs, bool noColour) {
  if (noColour || !hasColours || colours < 8) return ColourDepth::Monochrome;
  if (colourPairs > kColourPairsUsed) {
    if (colours >= 256) return ColourDepth::Palette256;
    if (colours >= 16) return ColourDepth::Sixteen;
  }
  // Eight colours need pairs 1 to 63 (see LookOfAttribute).
  if (colourPairs >= 64) return ColourDepth::Eight;
  return ColourDepth::Monochrome;
}

CellLook LookOfAttribute(unsigned char attribute, ColourDepth depth) {
  int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  const bool blink = (attribute & 0x80) != 0;
  if (depth == ColourDepth::Monochrome) return MonochromeLook(foreground, background, blink);

  CellLook look;
  look.blink = blink;
  if (foreground == background) {
    look.hidden = true;
    look.blink = false;
    foreground = background == 0 ? 7 : 0;
  }
  switch (depth) {
    case ColourDepth::Eight:
      // Pair 0 cannot be set, and 8-colour terminals often have no more than 64 pairs: the
      // one combination without a pair, dark grey on black, is shown as dim grey.
      if (foreground == 8 && background == 0) {
        foreground = 7;
        look.dim = true;
      }
      look.foreground = kPcToAnsi[foreground & 7];
      look.background = kPcToAnsi[background];
      look.bold = (foreground & 8) != 0;
      look.pair = background * 8 + (foreground & 7);
      break;
    case ColourDepth::Sixteen:
      look.foreground = kPcToAnsi[foreground & 7] + (foreground & 8);
      look.background = kPcToAnsi[background];
      look.pair = 1 + background * 16 + foreground;
      break;
    default:
      look.foreground = kPcTo256[foreground];
      look.background = kPcTo256[background];
      look.pair = 1 + background * 16 + foreground;
      break;
  }
  return look;
}

}  // namespace ohmara
