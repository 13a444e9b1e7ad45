#pragma once

#include <vector>

#include "entry_origins.h"
#include "resources/screen_definition_writer.h"
#include "source_text.h"

namespace ohmara {

// A .colours source: menu colour sets, one setting a line. Colours are written "yellow on blue"
// (or as attribute numbers); the pop-up settings default to their pull-down counterparts.
//
//   colours 1
//     bar "black on light-grey"          bar-highlight "white on black"   bar-hot "red on
//     light-grey" entry ...  entry-highlight ...  entry-hot ...  separator ...  pointer ... border
//     single                      shadow 2 popup-entry ... popup-highlight ... popup-hot ...
//     popup-separator ... popup-pointer ... popup-border ... popup-shadow ...
void ParseColourSource(const std::vector<SourceLine>& lines, ScreenDefinitions& out,
                       EntryOrigins& origins);

}  // namespace ohmara
