#pragma once

namespace ohmara {

// The attribute a monochrome display shows for a colour attribute: normal, bright, reverse or
// hidden text, blinking kept. Lighter text than background reads as normal or bright text,
// darker text as reverse video.
int MonochromeAttribute(int attribute);

// Foreground 0-15 and background 0-7 (+8 blinks) as one text attribute.
int MakeTextAttribute(int foreground, int background);

}  // namespace ohmara
