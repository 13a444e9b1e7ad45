#include "reports/report_sink.h"

#include <algorithm>

#include "base/cp437.h"

namespace ohmara {

namespace {

bool IsControl(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code < 32 || code == 127;
}

}  // namespace

void ReportSink::Write(std::string_view text) {
  if (encoding_ == ReportEncoding::File) {
    Append(Cp437ToUtf8(text, Cp437Controls::AsGlyphs));
    return;
  }
  if (std::none_of(text.begin(), text.end(), IsControl)) {
    Append(text);
    return;
  }
  std::string copy(text);
  std::replace_if(copy.begin(), copy.end(), IsControl, ' ');
  Append(copy);
}

}  // namespace ohmara
