#include "reports/single_rate_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/fixed_text.h"
#include "golden.h"
#include "reports/single_rate_calculation.h"
#include "sample_address.h"
#include "stored_value.h"

namespace ohmara {
namespace {

struct SingleRateReport : testing::Test {
  SingleRateWorksheet sheet{};
  SingleRateRunState state;
  AddressRecord address = SampleAddress();

  SingleRateReport() { SetCostDefaults(sheet, state); }
  SingleRateRow& row(int n) { return sheet.rows[n - 1]; }
  void Unit(int n, const char* name, std::int32_t watts, double hoursOnPerDay) {
    if (name != nullptr) StoreText(row(n).unitName, name);
    row(n).watts = watts;
    row(n).hoursOnPerDay = hoursOnPerDay;
  }

  // Every kind of row: leading blanks, a name too long for the report, a name never typed, a
  // row without cost, the largest unit, one of a few cents.
  void FillWorksheet() {
    sheet.centsPerKwh = {85000};  // 8.5 cents
    sheet.billingDays = 30;
    Unit(1, "   Heater", 1500, 4);
    StoreText(row(2).unitName, "Refrigerator freezer unit");
    row(2).amps = 6.5;
    row(2).hoursOnPerDay = 10;
    StoreText(row(3).unitName, "Well pump");
    row(3).volts = 240;
    row(3).amps = 9.8;
    row(3).hoursOnPerMonth = 45;
    Unit(4, nullptr, 60, 24);
    Unit(5, "  Lights", 300, 5.25);
    Unit(6, "  Spare", 0, 3);
    Unit(7, "Kiln", 48000, 24);
    StoreText(row(8).unitName, "Clock radio");
    row(8).amps = 0.05;
    row(8).hoursOnPerDay = 2;
    CalculateSingleRate(sheet, state, nullptr);
  }

  std::string Printed() {
    StringSink sink;
    EXPECT_EQ(PrintSingleRateReport(sheet, address, kSampleDate, sink), PrintOutcome::Printed);
    return sink.Take();
  }
  std::string Filed() {
    StringSink sink;
    FileSingleRateReport(sheet, address, kSampleDate, sink);
    return sink.Take();
  }
};

TEST_F(SingleRateReport, FullWorksheetOnPaper) {
  FillWorksheet();
  const std::string report = Printed();
  EXPECT_EQ(CountLines(report), 66);
  ExpectMatchesGolden(report, "single_rate_printer.txt");
  // Every name is cleaned up, also those of rows left out.
  EXPECT_EQ(TextOf(row(1).unitName), "Heater              ");
  EXPECT_EQ(TextOf(row(4).unitName), std::string(20, ' '));
  EXPECT_EQ(TextOf(row(6).unitName), "Spare               ");
}

TEST_F(SingleRateReport, FullWorksheetOnDisk) {
  FillWorksheet();
  ExpectMatchesGolden(Filed(), "single_rate_file.txt");
  // Only the rows written are cleaned up.
  EXPECT_EQ(TextOf(row(1).unitName), "Heater              ");
  EXPECT_EQ(TextOf(row(6).unitName), "  Spare             ");
}

TEST_F(SingleRateReport, EmptyWorksheetPrintsNothingButFilesTheFixedLines) {
  Unit(1, "   Heater", 0, 4);
  CalculateSingleRate(sheet, state, nullptr);
  StringSink sink;
  EXPECT_EQ(PrintSingleRateReport(sheet, address, kSampleDate, sink), PrintOutcome::EmptyReport);
  EXPECT_EQ(sink.text(), "");
  EXPECT_EQ(TextOf(row(1).unitName), "   Heater           ");  // the record is not changed

  const std::string file = Filed();
  EXPECT_EQ(CountLines(file), 38);  // the fixed lines only
  EXPECT_EQ(file.find("Heater"), std::string::npos);
}

// A cent exactly is not enough for a row, but is for the report: it prints without rows.
TEST_F(SingleRateReport, OneCentRowIsLeftOut) {
  sheet.centsPerKwh = {100000};  // 10 cents
  Unit(1, "Night light", 1, 4);
  row(1).daysOnPerMonth = 25;  // 100 hours, 0.1 kWh, $0.01
  CalculateSingleRate(sheet, state, nullptr);
  ASSERT_EQ(Stored(row(1).cost), Currency{100});
  const std::string report = Printed();
  EXPECT_EQ(CountLines(report), 66);
  EXPECT_EQ(report.find("Night light"), std::string::npos);
  EXPECT_NE(report.find("Total Cost of Energy:        $0.01"), std::string::npos);
}

TEST_F(SingleRateReport, WritesTheNamedFileOrSaysWhyNot) {
  FillWorksheet();
  const std::filesystem::path dir =
      std::filesystem::path(OHMARA_BUILD_DIR) / "single_rate_report_test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "COST.RPT").string();
  SingleRateWorksheet copy = sheet;
  EXPECT_EQ(WriteSingleRateReportFile(path, sheet, address, kSampleDate), "");
  std::ifstream in(path, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  StringSink expected;
  FileSingleRateReport(copy, address, kSampleDate, expected);
  EXPECT_EQ(written, expected.text());

  const std::string error = WriteSingleRateReportFile((dir / "missing" / "COST.RPT").string(),
                                                      sheet, address, kSampleDate);
  EXPECT_NE(error, "");
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ohmara
