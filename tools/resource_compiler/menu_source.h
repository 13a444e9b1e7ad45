#pragma once

#include <vector>

#include "entry_origins.h"
#include "resources/screen_definition_writer.h"
#include "source_text.h"

namespace ohmara {

// A .menu source: menu bars with their menus, single menus and section 4 words.
//
//   bar 1
//     menu "Demand" hot D help 100
//       entry 101 "Dwelling demand worksheet" hot W help 101
//       separator                       # also: shaded, blank
//       entry 102 "Print blank form" hot P help 102 disabled   # or: checked
//   menu 2 "Units" hot U                # a single menu; its entries carry no code
//     entry "Metric" hot M checked
//   word 1 0
//
// An entry of a bar states its command code, menu x 100 + entry, and the build checks it.
void ParseMenuSource(const std::vector<SourceLine>& lines, ScreenDefinitions& out,
                     EntryOrigins& origins);

}  // namespace ohmara
