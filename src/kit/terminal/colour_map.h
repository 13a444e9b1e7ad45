#pragma once

namespace ohmara {

// How many colours the terminal gives us, which decides how a PC attribute is shown.
enum class ColourDepth {
  Monochrome,  // no colours (or NO_COLOR): bold, reverse, underline and blink only
  Eight,       // the bright foregrounds become bold
  Sixteen,     // the bright foregrounds are the terminal's bright colours
  Palette256,  // the exact PC colours from the 256-colour palette
};

// The colour pairs the mapping uses are 1 to kColourPairsUsed.
constexpr int kColourPairsUsed = 128;

ColourDepth ChooseColourDepth(bool hasColours, int colours, int colourPairs, bool noColour);

// What one PC attribute (background x 16 + foreground, + 128 blinking) becomes on the terminal.
struct CellLook {
  int pair = 0;  // colour pair, 0 in monochrome
  int foreground = -1;
  int background = -1;
  bool bold = false;
  bool dim = false;
  bool blink = false;
  bool reverse = false;
  bool underline = false;
  // The character would not show (foreground equal to background, or the monochrome invisible
  // attribute): a blank is drawn, which saves a colour pair on 8-colour terminals.
  bool hidden = false;
  friend bool operator==(const CellLook&, const CellLook&) = default;
};

CellLook LookOfAttribute(unsigned char attribute, ColourDepth depth);

}  // namespace ohmara
