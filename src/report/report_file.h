#pragma once

#include <string>
#include <string_view>

namespace ohmara {

// Writes a report file (code page 437 bytes, as the report writers produce them) for people to
// read: as UTF-8, replacing an old file only once the new one is complete. Gives an empty text
// on success, else what went wrong.
std::string WriteReportFile(const std::string& path, std::string_view cp437Report);

}  // namespace ohmara
