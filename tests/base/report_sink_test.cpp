#include "reports/report_sink.h"

#include <gtest/gtest.h>

#include <string>

namespace ohmara {
namespace {

TEST(ReportSink, PrinterBlanksControlCodesAndFileShowsGlyphs) {
  const std::string text("A\0\x15\x7F\xB3", 5);  // code 0, the section sign, the house, a bar

  StringSink printer;
  printer.Line(text);
  EXPECT_EQ(printer.text(), std::string("A   \xB3\r\n"));

  StringSink file(ReportEncoding::File);
  file.Line(text);
  EXPECT_EQ(file.text(), "A §⌂│\r\n");
}

}  // namespace
}  // namespace ohmara
