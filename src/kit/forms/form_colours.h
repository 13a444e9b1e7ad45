#pragma once

namespace ohmara {

// The colours a field is drawn in on this display. On a monochrome display the colour
// attributes are mapped as the kit maps every colour, kept readable (never text in the
// background's colour) and kept apart, so the active field still stands out.
struct FieldColours {
  int normal = 7;
  int active = 0x70;
};

FieldColours DisplayFieldColours(int normal, int active, bool monochrome);

// A raised button's shadow: dark on the window's background (grey on a black one); on a
// monochrome display the window's own text colour.
int ButtonShadowColour(int windowColour, bool monochrome);

}  // namespace ohmara
