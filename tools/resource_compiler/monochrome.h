#pragma once

#include "resources/help_file.h"

namespace ohmara {

// The attribute of a stored monochrome screen for a colour one, judged by the background alone:
// light on black stays light or bright on black, anything on a coloured background becomes
// reverse video, blinking stays. The kit's MonochromeByBrightness, for colour attributes shown
// live on a monochrome display, is a different rule; the compiled screens keep this one.
unsigned char MonochromeByBackground(unsigned char colour);

// A copy of a colour screen under another number with every colour mapped.
StoredScreen MonochromeScreen(const StoredScreen& colour, int number);

}  // namespace ohmara
