#include "report/report_file.h"

#include "platform/cp437.h"
#include "platform/file_replace.h"

namespace ohmara {

std::string WriteReportFile(const std::string& path, std::string_view cp437Report) {
  return ReplaceFile(path, Cp437ToUtf8(cp437Report));
}

}  // namespace ohmara
