#include "report/report_sink.h"

#include <algorithm>

namespace ohmara {

void ReportSink::Write(std::string_view text) {
  if (text.find('\0') == std::string_view::npos) {
    Append(text);
    return;
  }
  std::string copy(text);
  std::replace(copy.begin(), copy.end(), '\0', ' ');
  Append(copy);
}

}  // namespace ohmara
