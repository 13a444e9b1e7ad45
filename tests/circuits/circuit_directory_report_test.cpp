#include "reports/circuit_directory_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../shell/golden_printer_job.h"
#include "base/fixed_text.h"
#include "machine/printing/printer_pages.h"

namespace ohmara {
namespace {

constexpr const char* kDate = "12-12-2026";

std::vector<std::string> Lines(const std::string& job) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = job.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(job.substr(start, end - start));
  }
  EXPECT_EQ(start, job.size()) << "text after the last line end";
  return lines;
}

std::string Print(CircuitDirectory& directory, const AddressRecord& address) {
  StringSink sink;
  PrintCircuitDirectory(sink, directory, address, kDate);
  return sink.Take();
}

CircuitDirectory FirstVisit() {
  CircuitDirectoryRun run;
  StoreDefaultsOnFirstVisit(run);
  return run.record;
}

TEST(PrintCircuitDirectory, FirstVisitPrintsTwentyEmptyRows) {
  CircuitDirectory directory = FirstVisit();
  const AddressRecord noConfig{};
  const std::string job = Print(directory, noConfig);
  ExpectPrinterJobMatchesGolden(job, "circuits/first-visit.prn");
  // One whole page: a second schedule printed after it starts at the top of the next.
  const std::vector<PrintedPage> pages = LayOutPages(job + job);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0], pages[1]);
  const std::vector<std::string> lines = Lines(job);
  ASSERT_EQ(lines.size(), 66u);
  EXPECT_EQ(lines[17], "  1." + std::string(20, ' ') + "2." + std::string(18, ' '));
  EXPECT_EQ(lines[36], "  39." + std::string(19, ' ') + "40." + std::string(17, ' '));
  for (std::size_t i = 37; i < 66; ++i) EXPECT_EQ(lines[i], "") << "line " << i + 1;
  // The code-0 descriptions are stored back as blanks.
  EXPECT_EQ(TextOf(directory.circuitDescription[0]), std::string(15, ' '));
}

TEST(PrintCircuitDirectory, FilledSchedule) {
  AddressRecord address{};
  StoreText(address.preparedFor1, "Jane Doe");
  StoreText(address.preparedFor2, "12 Elm Street, Springfield");  // cut to 20 on paper
  StoreText(address.comments, "Service upgrade, new main breaker");
  StoreText(address.preparedBy1, "North Side Electric");
  StoreText(address.preparedBy3, "License 4471");
  CircuitDirectory directory = FirstVisit();
  StoreText(directory.panelName, "Garage Sub");
  StoreText(directory.amps, "100");
  StoreText(directory.volts, "240");
  directory.circuitCount = 22;
  StoreText(directory.circuitDescription[0], "Kitchen");
  StoreText(directory.circuitDescription[1], "   Bath GFCI");
  StoreText(directory.circuitDescription[2], "Dryer");
  StoreText(directory.circuitDescription[22], "Porch lights");
  StoreText(directory.circuitDescription[23], "Sump pump");
  StoreText(directory.circuitDescription[24], "Not printed");
  ExpectPrinterJobMatchesGolden(Print(directory, address), "circuits/filled.prn");
}

// The rows come in groups; a count inside a group prints the whole group, and the first row
// prints whatever the count.
TEST(PrintCircuitDirectory, RowsByCircuitCount) {
  struct Case {
    std::int16_t count;
    int circuits;
  } cases[] = {{-32768, 2}, {-1, 2},  {0, 2},   {2, 2},   {3, 4},   {4, 4},   {9, 10},    {10, 10},
               {11, 16},    {12, 16}, {16, 16}, {17, 18}, {20, 20}, {21, 24}, {22, 24},   {25, 30},
               {31, 36},    {36, 36}, {37, 40}, {40, 40}, {41, 40}, {99, 40}, {32767, 40}};
  const AddressRecord address{};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(PrintedCircuits(c.count), c.circuits);
    CircuitDirectory directory = FirstVisit();
    directory.circuitCount = c.count;
    for (int n = 0; n < CircuitDirectory::kCircuitCount; ++n) {
      StoreText(directory.circuitDescription[n], "Circuit " + std::to_string(n + 1));
    }
    const std::vector<std::string> lines = Lines(Print(directory, address));
    ASSERT_EQ(lines.size(), 66u);
    // Line 17 is the column heading's empty line; the rows follow it.
    const std::size_t lastRow = 16 + static_cast<std::size_t>(c.circuits / 2);
    const std::string first = std::to_string(c.circuits - 1), second = std::to_string(c.circuits);
    EXPECT_TRUE(lines[lastRow].starts_with("  " + first + ".")) << lines[lastRow];
    EXPECT_NE(lines[lastRow].find("Circuit " + second + " "), std::string::npos) << lines[lastRow];
    EXPECT_EQ(lines[lastRow + 1], "");
  }
}

TEST(PrintCircuitDirectory, DescriptionsAreStoredLeftAligned) {
  struct Case {
    std::string typed, stored;
  } cases[] = {
      {"   Kitchen", "Kitchen        "},
      {"Kitchen", "Kitchen        "},
      {"               ", "               "},
      {std::string(15, '\0'), "               "},
      {"\x01Range", "               "},
      {"  \x02Range", "               "},
      {"  \x80-Caf\x82", "\x80-Caf\x82         "},  // code page 437 letters are kept
  };
  const AddressRecord address{};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    CircuitDirectory directory = FirstVisit();
    directory.circuitCount = 2;
    StoreText(directory.circuitDescription[1], c.typed);
    const std::vector<std::string> lines = Lines(Print(directory, address));
    EXPECT_EQ(TextOf(directory.circuitDescription[1]), c.stored);
    EXPECT_EQ(lines[17].substr(28, 15), c.stored);
  }
}

}  // namespace
}  // namespace ohmara
