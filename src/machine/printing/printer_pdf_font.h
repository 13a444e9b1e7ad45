#pragma once

#include <string>

namespace ohmara {

// The monospace TrueType font PDFs embed, where the system's font package put it (DejaVu Sans
// Mono has every code page 437 glyph); empty when it is not installed, and PDFs then use
// Courier with the nearest ASCII characters.
std::string MonospaceFontFile();

}  // namespace ohmara
