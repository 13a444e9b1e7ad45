#include "kit/core/window_border.h"

#include <array>

namespace ohmara {
namespace {

constexpr unsigned char kBlank = ' ';

BorderGlyphs Uniform(unsigned char ch) { return {ch, ch, ch, ch, ch, ch}; }

BorderGlyphs Corners(unsigned char corner, unsigned char side, unsigned char line) {
  return {corner, corner, corner, corner, side, line};
}

}  // namespace

BorderGlyphs BorderStyleGlyphs(int style) {
  switch (style) {
    case 1:
      return {218, 191, 192, 217, 179, 196};
    case 2:
      return {201, 187, 200, 188, 186, 205};
    case 3:
      return {214, 183, 211, 189, 186, 196};
    case 4:
      return {213, 184, 212, 190, 179, 205};
    case 5:
      return Uniform(176);
    case 6:
      return Uniform(177);
    case 7:
      return Uniform(178);
    case 8:
      return Uniform(219);
    case 9:
      return {223, 223, kBlank, kBlank, kBlank, 223};
    case 10:
      return {223, 223, 220, 220, kBlank, 223};
    case 11:
      return Corners(196, kBlank, 196);
    case 12:
      return Corners(205, kBlank, 205);
    case 13:
      return Corners(179, 179, kBlank);
    case 14:
      return Corners(186, 186, kBlank);
    case 15:
      return {17, 191, 192, 217, 179, 196};
    case 16:
      return {17, 187, 200, 188, 179, 205};
    case 17:
      return Corners(254, 179, 196);
    case 18:
      return Corners(219, 179, 196);
    case 19:
      return Corners(197, 179, 196);
    default:
      break;
  }
  if (style >= 1001 && style <= 1255) return Uniform(static_cast<unsigned char>(style - 1000));
  return Uniform(kBlank);
}

unsigned char JoinFrame(unsigned char frame, unsigned char inner, FrameEdge edge) {
  constexpr unsigned char kSingleSide = 179, kDoubleSide = 186, kSingleLine = 196,
                          kDoubleLine = 205;
  struct Join {
    unsigned char frame, inner;
    FrameEdge edge;
    unsigned char junction;
  };
  static constexpr Join kJoins[] = {
      {kDoubleSide, kSingleLine, FrameEdge::Left, 199},
      {kDoubleSide, kDoubleLine, FrameEdge::Left, 204},
      {kSingleSide, kSingleLine, FrameEdge::Left, 195},
      {kSingleSide, kDoubleLine, FrameEdge::Left, 198},
      {kDoubleSide, kSingleLine, FrameEdge::Right, 182},
      {kDoubleSide, kDoubleLine, FrameEdge::Right, 185},
      {kSingleSide, kSingleLine, FrameEdge::Right, 180},
      {kSingleSide, kDoubleLine, FrameEdge::Right, 181},
      {kDoubleLine, kSingleSide, FrameEdge::Top, 209},
      {kDoubleLine, kDoubleSide, FrameEdge::Top, 203},
      {kSingleLine, kSingleSide, FrameEdge::Top, 194},
      {kSingleLine, kDoubleSide, FrameEdge::Top, 210},
      {kDoubleLine, kSingleSide, FrameEdge::Bottom, 207},
      {kDoubleLine, kDoubleSide, FrameEdge::Bottom, 202},
      {kSingleLine, kSingleSide, FrameEdge::Bottom, 193},
      {kSingleLine, kDoubleSide, FrameEdge::Bottom, 208},
  };
  for (const Join& j : kJoins) {
    if (j.frame == frame && j.inner == inner && j.edge == edge) return j.junction;
  }
  return frame;
}

}  // namespace ohmara
