#pragma once

#include <map>
#include <vector>

#include "entry_origins.h"
#include "resources/help_file.h"
#include "source_text.h"

namespace ohmara {

// A .screen source: stored screens drawn as text. Settings first, then the picture (the inside
// of the window, one "|" row per screen row, UTF-8 mapped to code page 437) and an optional
// colour layer of the same shape whose characters are painted with colours named by "paint";
// a blank in the layer, or a cell beyond it, has the window colour.
//
//   screen 3
//     mono 53                            # also a monochrome copy as screen 53
//     size 12 50   at 7 16               # outer rows and columns, top-left corner
//     shown 12 50                        # visible part; the whole window when not given
//     border single   shadow 2   effect 0  # border none: a window without one (option 0x80)
//     colour "black on light-grey"
//     title "Help" top-centre
//     help-page   footer   scroll        # option 0x400, 0x2000; options N adds other bits
//     paint h "red on light-grey"
//   picture
//   |Press F1 for help.
//   colours
//   |      hh
void ParseScreenSource(const std::vector<SourceLine>& lines, std::map<int, StoredScreen>& out,
                       EntryOrigins& origins);

}  // namespace ohmara
