#include "kit/forms/form_colours.h"

#include "kit/core/monochrome.h"

namespace ohmara {
namespace {

constexpr int kNormalText = 0x07;
constexpr int kReverse = 0x70;
constexpr int kBrightText = 0x0F;

int Readable(int attribute) {
  const int blink = attribute & 0x80;
  if ((attribute & 0x7F) == 0) return kNormalText | blink;  // hidden text
  return attribute;
}

}  // namespace

FieldColours DisplayFieldColours(int normal, int active, bool monochrome) {
  if (!monochrome) return {normal & 0xFF, active & 0xFF};
  FieldColours colours{Readable(MonochromeByBrightness(normal & 0xFF)),
                       Readable(MonochromeByBrightness(active & 0xFF))};
  if (colours.active == colours.normal) {
    colours.active = (colours.normal & 0x70) == kReverse ? kBrightText : kReverse;
  }
  return colours;
}

int ButtonShadowColour(int windowColour, bool monochrome) {
  if (monochrome) return Readable(MonochromeByBrightness(windowColour & 0x7F));
  const int background = windowColour & 0x70;
  return background == 0 ? 0x08 : background;
}

}  // namespace ohmara
