#pragma once

namespace ohmara {

// The attribute a monochrome display shows for a colour attribute, judged by the brightness of
// text against background: lighter text reads as normal or bright text, darker text as reverse
// video, text the colour of its background stays hidden; blinking kept. (The resource compiler's
// stored monochrome screens follow a rule of their own, MonochromeByBackground.)
int MonochromeByBrightness(int attribute);

// Foreground 0-15 and background 0-7 (+8 blinks) as one text attribute.
int MakeTextAttribute(int foreground, int background);

}  // namespace ohmara
