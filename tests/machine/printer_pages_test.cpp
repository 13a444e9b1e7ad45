#include "machine/printing/printer_pages.h"

#include <gtest/gtest.h>

#include "machine/printing/printer.h"
#include "machine/printing/printer_courier.h"
#include "printer_test_support.h"

namespace ohmara {
namespace {

TEST(LayOutPages, SixtySixLinesMakeAPage) {
  struct Case {
    std::string job;
    std::size_t pages;
    const char* what;
  };
  const Case cases[] = {
      {"", 0, "empty job"},
      {"\r", 0, "nothing printed"},
      {"A", 1, "one line without its end"},
      {test::NumberedLines(66), 1, "a full page"},
      {test::NumberedLines(67), 2, "one line more"},
      {test::NumberedLines(132), 2, "two full pages"},
      {std::string(66, '\n'), 1, "a page of empty lines still feeds the sheet"},
      {"A\r\n\f", 1, "form feed at the end of a page"},
      {"A\r\n\fB\r\n", 2, "form feed moves to the next page"},
      {test::NumberedLines(66) + "\f", 1, "form feed at the top of a page adds none"},
  };
  for (const Case& c : cases) EXPECT_EQ(LayOutPages(c.job).size(), c.pages) << c.what;
}

TEST(LayOutPages, PlacesLinesAsALinePrinter) {
  const auto pages = LayOutPages(test::NumberedLines(67) + "AAAA\rBB\r\n\tT  \x01\r\n");
  ASSERT_EQ(pages.size(), 2u);
  ASSERT_EQ(pages[0].size(), static_cast<std::size_t>(kPrinterPageLines));
  EXPECT_EQ(pages[0][0], "LINE 1");
  EXPECT_EQ(pages[0][65], "LINE 66");
  EXPECT_EQ(pages[1][0], "LINE 67");
  EXPECT_EQ(pages[1][1], "BBAA");       // carriage return overprints
  EXPECT_EQ(pages[1][2], "        T");  // tab to column 9, trailing blanks and controls gone
  EXPECT_EQ(pages[1][3], "");
}

TEST(CourierText, KeepsWhatCourierShowsAndApproximatesTheRest) {
  EXPECT_EQ(CourierText("Watts 100"), "Watts 100");
  EXPECT_EQ(CourierText("\xC9\xCD\xBB\xBA\xC4\xB3\xC5\xB0\xDB"), "+=+|-|+##");
  // Latin letters become their WinAnsi bytes: e acute, u diaeresis, sharp s, degree, one half.
  EXPECT_EQ(CourierText("\x82\x81\xE1\xF8\xAB"), "\xE9\xFC\xDF\xB0\xBD");
  EXPECT_EQ(CourierText("\xE3\xF2\xFB"), "p>v");  // pi, greater or equal, square root
}

}  // namespace
}  // namespace ohmara
