#include "report/report_sink.h"

#include <algorithm>

namespace ohmara {

namespace {

// Codes below 32 in a text (code 0 of a line never typed into, a stray carriage return) would
// be control characters to a printer and break a file's lines; they go out as blanks.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 32; }

}  // namespace

void ReportSink::Write(std::string_view text) {
  if (std::none_of(text.begin(), text.end(), IsControl)) {
    Append(text);
    return;
  }
  std::string copy(text);
  std::replace_if(copy.begin(), copy.end(), IsControl, ' ');
  Append(copy);
}

}  // namespace ohmara
