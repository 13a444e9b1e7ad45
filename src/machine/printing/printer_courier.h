#pragma once

#include <string>
#include <string_view>

namespace ohmara {

// The text of a printed line as the Courier font of a PDF page shows it (WinAnsi encoding):
// letters that font has keep their look, the rest (box drawing, shading, Greek) become the
// nearest ASCII character.
std::string CourierText(std::string_view cp437Line);

}  // namespace ohmara
