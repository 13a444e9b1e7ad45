#include "kit/core/monochrome.h"

#include <array>

namespace ohmara {
namespace {

// Perceived brightness of the 16 PC colours, in thousandths.
constexpr std::array<int, 16> kBrightness = {0,   79,  392, 470, 235, 314, 470, 667,
                                             333, 412, 725, 804, 568, 647, 980, 1000};

}  // namespace

int MonochromeByBrightness(int attribute) {
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  const int blink = attribute & 0x80;
  if (foreground == background) return blink;  // hidden text stays hidden
  if (kBrightness[background] > kBrightness[foreground]) return 0x70 | blink;
  return ((foreground & 0x08) != 0 ? 0x0F : 0x07) | blink;
}

int MakeTextAttribute(int foreground, int background) {
  return ((background & 0x0F) << 4 | (foreground & 0x0F)) & 0xFF;
}

}  // namespace ohmara
