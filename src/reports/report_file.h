#pragma once

#include <string>
#include <string_view>

namespace ohmara {

// Writes a report file (as a sink with ReportEncoding::File produced it), replacing an old file
// only once the new one is complete. Gives an empty text on success, else what went wrong.
std::string WriteReportFile(const std::string& path, std::string_view report);

}  // namespace ohmara
