#pragma once

#include <map>
#include <string>

#include "resources/help_file.h"
#include "resources/screen_definition_writer.h"

namespace ohmara {

// One stored screen as a separate-files mode file holds it (and as the help file embeds it).
// Raises ResourceWriteError when the screen cannot be stored: cells not matching the window's
// inside, a title over 255 bytes, a border style, shadow or effect too large for its bits, a
// stream over 65535 bytes.
std::string EncodeStoredScreen(const StoredScreen& screen);

// The whole help file, screens by number from 0 up to the highest. Screen 0 must be there; a
// number without a screen of its own gets screen 0's position in the index, as a number beyond
// the count would.
std::string EncodeHelpFile(const std::map<int, StoredScreen>& screens);

}  // namespace ohmara
