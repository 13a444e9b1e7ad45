#include "reports/report_file.h"

#include "base/file_replace.h"

namespace ohmara {

std::string WriteReportFile(const std::string& path, std::string_view report) {
  return ReplaceFile(path, report);
}

}  // namespace ohmara
