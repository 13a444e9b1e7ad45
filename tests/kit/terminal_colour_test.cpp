#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "kit/terminal/colour_map.h"

namespace ohmara {
namespace {

TEST(TerminalColourDepth, FollowsWhatTheTerminalOffers) {
  struct Case {
    bool hasColours;
    int colours, pairs;
    bool noColour;
    ColourDepth expected;
  };
  const Case cases[] = {
      {true, 256, 65536, false, ColourDepth::Palette256},
      {true, 256, 65536, true, ColourDepth::Monochrome},  // NO_COLOR
      {false, -1, -1, false, ColourDepth::Monochrome},
      {true, 16, 256, false, ColourDepth::Sixteen},
      {true, 256, 64, false, ColourDepth::Eight},  // too few pairs for sixteen foregrounds
      {true, 8, 64, false, ColourDepth::Eight},
      {true, 8, 32, false, ColourDepth::Monochrome},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseColourDepth(c.hasColours, c.colours, c.pairs, c.noColour), c.expected)
        << c.colours << " colours, " << c.pairs << " pairs";
  }
}

CellLook Colours(int pair, int foreground, int background) {
  CellLook look;
  look.pair = pair;
  look.foreground = foreground;
  look.background = background;
  return look;
}

CellLook With(CellLook look, bool CellLook::*flag) {
  look.*flag = true;
  return look;
}

TEST(TerminalColourMap, MapsPcAttributesForEachDepth) {
  struct Case {
    ColourDepth depth;
    unsigned char attribute;
    CellLook expected;
  };
  const Case cases[] = {
      // The PC palette's own entries, brown included.
      {ColourDepth::Palette256, 0x1F, Colours(32, 231, 19)},
      {ColourDepth::Palette256, 0x70, Colours(113, 16, 248)},
      {ColourDepth::Palette256, 0x06, Colours(7, 130, 16)},
      {ColourDepth::Palette256, 0x9E, With(Colours(31, 227, 19), &CellLook::blink)},
      // Blue and red swap places; bright foregrounds are the terminal's bright colours.
      {ColourDepth::Sixteen, 0x1F, Colours(32, 15, 4)},
      {ColourDepth::Sixteen, 0x4E, Colours(79, 11, 1)},
      {ColourDepth::Sixteen, 0x3F, Colours(64, 15, 6)},
      // Eight colours: bright is bold, dark grey on black is dim grey (pair 0 is not ours).
      {ColourDepth::Eight, 0x1F, With(Colours(15, 7, 4), &CellLook::bold)},
      {ColourDepth::Eight, 0x7F, With(Colours(63, 7, 7), &CellLook::bold)},
      {ColourDepth::Eight, 0x08, With(Colours(7, 7, 0), &CellLook::dim)},
      // Equal colours show no character: a blank in another pair of the same background.
      {ColourDepth::Eight, 0x77, With(Colours(56, 0, 7), &CellLook::hidden)},
      {ColourDepth::Palette256, 0x00, With(Colours(8, 248, 16), &CellLook::hidden)},
      // Monochrome: the monochrome adapter's attributes, and lighter backgrounds reversed.
      {ColourDepth::Monochrome, 0x07, CellLook{}},
      {ColourDepth::Monochrome, 0x0F, With(CellLook{}, &CellLook::bold)},
      {ColourDepth::Monochrome, 0x70, With(CellLook{}, &CellLook::reverse)},
      {ColourDepth::Monochrome, 0x01, With(CellLook{}, &CellLook::underline)},
      {ColourDepth::Monochrome, 0x00, With(CellLook{}, &CellLook::hidden)},
      {ColourDepth::Monochrome, 0x87, With(CellLook{}, &CellLook::blink)},
      {ColourDepth::Monochrome, 0x30, With(CellLook{}, &CellLook::reverse)},
      {ColourDepth::Monochrome, 0x3F, With(CellLook{}, &CellLook::bold)},
  };
  for (const Case& c : cases) {
    const CellLook look = LookOfAttribute(c.attribute, c.depth);
    EXPECT_EQ(look, c.expected) << "attribute " << int{c.attribute} << " depth "
                                << static_cast<int>(c.depth) << ": pair " << look.pair << " fg "
                                << look.foreground << " bg " << look.background;
  }
}

TEST(TerminalColourMap, EveryPairStandsForOneColourCombination) {
  for (ColourDepth depth : {ColourDepth::Eight, ColourDepth::Sixteen, ColourDepth::Palette256}) {
    const int highest = depth == ColourDepth::Eight ? 63 : kColourPairsUsed;
    std::map<int, std::pair<int, int>> coloursOfPair;
    for (int attribute = 0; attribute < 256; ++attribute) {
      const CellLook look = LookOfAttribute(static_cast<unsigned char>(attribute), depth);
      ASSERT_GE(look.pair, 1) << attribute;
      ASSERT_LE(look.pair, highest) << attribute;
      const auto [it, added] =
          coloursOfPair.emplace(look.pair, std::pair(look.foreground, look.background));
      EXPECT_EQ(it->second, std::pair(look.foreground, look.background))
          << "pair " << look.pair << " reused by attribute " << attribute;
    }
  }
}

}  // namespace
}  // namespace ohmara
