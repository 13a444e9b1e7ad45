#pragma once

#include <string>

namespace ohmara {

// Runs one KIND of the report tool on a worksheet document: 0 with the output filled in, 2 for
// bad input and 3 for an empty cost printer report, with the message in error. On success error
// may hold a note for standard error (a report the job left out).
int RunReportKind(const std::string& kind, const std::string& document, const std::string& date,
                  int passes, std::string& output, std::string& error);

}  // namespace ohmara
