#pragma once

#include <string>
#include <string_view>

namespace ohmara {

// Writes the whole file beside the old one and renames it into place only once complete, so a
// full disk or a failed write never leaves half a file and never destroys the old one. An
// existing file keeps its mode; one that is read-only or that the user may not write is
// refused; a symbolic link is followed and its target replaced. Gives an empty text on
// success, else what went wrong.
std::string ReplaceFile(const std::string& path, std::string_view bytes);

// The name part that marks a temporary file of ReplaceFile: NAME.ohmara-saving-PID-XXXXXX.
inline constexpr std::string_view kSavingMark = ".ohmara-saving-";

// Removes from folder the temporary files of saves that were cut short (the program killed
// mid-save): those whose process no longer runs. Gives how many it removed.
int RemoveStaleSaveFiles(const std::string& folder);

}  // namespace ohmara
