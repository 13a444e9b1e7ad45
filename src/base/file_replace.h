#pragma once

#include <string>
#include <string_view>

namespace ohmara {

// Writes the whole file beside the old one and renames it into place only once complete, so a
// full disk or a failed write never leaves half a file and never destroys the old one.
// Gives an empty text on success, else what went wrong.
std::string ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace ohmara
