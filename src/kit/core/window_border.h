#pragma once

namespace ohmara {

// The characters of a border style: corners, vertical sides and horizontal lines.
struct BorderGlyphs {
  unsigned char topLeft = ' ', topRight = ' ', bottomLeft = ' ', bottomRight = ' ';
  unsigned char side = ' ', line = ' ';
};

// Styles 0 to 20 and 1001 and up (the character style - 1000 everywhere); any other style is
// drawn blank.
BorderGlyphs BorderStyleGlyphs(int style);

}  // namespace ohmara
