#pragma once

#include <string>
#include <string_view>

namespace ohmara {

// Reads every entry that the index of a support file lists, through the readers themselves, so
// that damage is found before the program starts rather than when the entry is first needed.
// Gives an empty text for a sound file (or one that cannot be opened: finding it is the
// caller's business), else the reader's message naming the file and the entry.
std::string CheckScreenDefinitionFile(const std::string& path);
std::string CheckHelpFile(const std::string& path);

// The same over the bytes of a whole file; fileName only names it in messages.
std::string CheckScreenDefinitionBytes(std::string_view file, std::string_view fileName);
std::string CheckHelpFileBytes(std::string_view file, std::string_view fileName);

}  // namespace ohmara
