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

// Where a line inside a window meets its frame, the frame gets a junction: a horizontal line
// (single or double) against a vertical side, a vertical line against the top or bottom. Gives
// the frame character unchanged when the two do not join.
enum class FrameEdge { Left, Right, Top, Bottom };
unsigned char JoinFrame(unsigned char frame, unsigned char inner, FrameEdge edge);

}  // namespace ohmara
