#pragma once

#include <vector>

#include "entry_origins.h"
#include "resources/screen_definition_writer.h"
#include "source_text.h"

namespace ohmara {

// A .form source: forms whose fields name the record field they bind; offsets, lengths, edit
// widths and data types come from the record's field table. One field a line, in field-number
// order:
//
//   form 2 AddressRecord
//   defaults colour "black on cyan" active "yellow on blue" help 40
//   edit preparedFor1 at 4 22                    # width, type: from the record
//   edit squareFeet at 3 30 help 41              # numeric: decimals N for a fraction
//   button "OK" hot O at 12 30 group 1           # also framed-button, raised-button
//   checkbox "Automatic" hot A at 14 3 bind automaticMode
//
// A field naming a record field that does not exist, or an edit width that differs from the
// field's input width, fails the build.
void ParseFormSource(const std::vector<SourceLine>& lines, ScreenDefinitions& out,
                     EntryOrigins& origins);

}  // namespace ohmara
