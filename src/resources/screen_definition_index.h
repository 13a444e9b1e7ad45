#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "resources/screen_definition_file.h"

namespace ohmara {

// Offsets and sizes of the screen-definition file's header.
constexpr std::size_t kSectionCountOffset = 84;
constexpr std::size_t kSectionCountsOffset = 86;

// "form 3", "menu bar 1", ...: how messages name an entry.
std::string EntryName(ScreenDefinitionSection section, int number);

// The offset where entry `number` of `section` starts, or nothing when the entry does not
// exist. Number 0 is the whole file holding one entry: offset 0. A malformed header or index
// ends the program through Fatal.
std::optional<std::size_t> FindScreenDefinitionEntry(std::string_view file,
                                                     std::string_view fileName,
                                                     ScreenDefinitionSection section, int number);

}  // namespace ohmara
