#pragma once

#include "resources/help_file.h"

namespace ohmara {

// The attribute a monochrome display shows for a colour one: light on black stays light or
// bright on black, anything on a coloured background becomes reverse video, blinking stays.
unsigned char MonochromeAttribute(unsigned char colour);

// A copy of a colour screen under another number with every colour mapped.
StoredScreen MonochromeScreen(const StoredScreen& colour, int number);

}  // namespace ohmara
